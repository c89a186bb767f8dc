// Contact and trigger events: enter, stay and exit, their order, and the rules that silence them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Writes "<object>:<event>:<other object>" for every physics event it hears.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::vector<Collision> collisions;
    void note(const char* what, Collider& other) {
        if (log) log->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
    void OnTriggerEnter(Collider& o) override { note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("Enter", *c.collider());
    }
    void OnCollisionStay(const Collision& c) override { note("Stay", *c.collider()); }
    void OnCollisionExit(const Collision& c) override { note("Exit", *c.collider()); }
};

struct Events : ::testing::Test {
    Engine e{EngineOptions::atFrameTime(kStep)};
    std::vector<std::string> log;

    GameObject& object(const std::string& name, const Vector3& pos, int layer = 0) {
        GameObject& g = e.createObject(name);
        g.setLayer(layer);
        g.transform().setPosition(pos);
        g.addComponent<Recorder>().log = &log;
        return g;
    }
    BoxCollider& staticBox(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0,
                           bool trigger = false) {
        auto& c = object(name, pos, layer).addComponent<BoxCollider>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return c;
    }
    Rigidbody& ball(const std::string& name, const Vector3& pos, int layer = 0) {
        GameObject& g = object(name, pos, layer);
        auto& rb = g.addComponent<Rigidbody>();
        g.addComponent<SphereCollider>().setRadius(0.5f);
        return rb;
    }
    Rigidbody& kinematicBox(const std::string& name, const Vector3& pos, int layer = 0) {
        GameObject& g = object(name, pos, layer);
        auto& rb = g.addComponent<Rigidbody>();
        rb.setIsKinematic(true);
        g.addComponent<BoxCollider>();
        return rb;
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    std::vector<std::string> take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

}  // namespace

TEST_F(Events, CollisionEnterStayExitWithContactsFacingTheReceiver) {
    staticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& b = ball("ball", {0, 1.0f, 0});
    b.setVelocity({0, -3, 0});
    e.runFrames(20);
    EXPECT_EQ(count("ball:Enter:ground"), 1);
    EXPECT_EQ(count("ground:Enter:ball"), 1);
    EXPECT_GT(count("ball:Stay:ground"), 5);
    EXPECT_EQ(count("ball:Stay:ground"), count("ground:Stay:ball"));

    auto& ballRec = *b.getComponent<Recorder>();
    ASSERT_EQ(ballRec.collisions.size(), 1u);
    const Collision& c = ballRec.collisions[0];
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // away from the ground, toward the ball
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(c.contacts[0].thisCollider(), b.getComponent<Collider>());
    EXPECT_EQ(c.rigidbody(), nullptr);
    EXPECT_GT(c.relativeVelocity.y, 2.0f);  // the ground rises toward the falling ball
    auto& groundRec = *e.findObject("ground")->getComponent<Recorder>();
    ASSERT_EQ(groundRec.collisions.size(), 1u);
    EXPECT_NEAR(groundRec.collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundRec.collisions[0].rigidbody(), &b);

    // Lifted away: one exit each, then silence.
    take();
    b.setIsKinematic(true);
    b.transform().setPosition({0, 5, 0});
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"ground:Exit:ball", "ball:Exit:ground"}));
    e.runFrames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, TriggerEnterStayExitOnBothSides) {
    staticBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    Rigidbody& mover = kinematicBox("mover", {-3, 0, 0});
    e.step();
    EXPECT_TRUE(log.empty());
    mover.transform().setPosition({0, 0, 0});
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone:TriggerEnter:mover", "mover:TriggerEnter:zone"}));
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone:TriggerStay:mover", "mover:TriggerStay:zone"}));
    mover.transform().setPosition({3, 0, 0});
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone:TriggerExit:mover", "mover:TriggerExit:zone"}));
}

TEST_F(Events, PairsWithoutABodyReportNothing) {
    staticBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    staticBox("rock", {0.5f, 0, 0}, {1, 1, 1});
    staticBox("rock2", {-0.5f, 0, 0}, {1, 1, 1});
    e.runFrames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, OrderIsExitsFirstThenPairsInCreationOrder) {
    BoxCollider& a = staticBox("a", {0, 0, 0}, {1, 1, 1}, 0, true);
    staticBox("b", {10, 0, 0}, {1, 1, 4}, 0, true);
    Rigidbody& m = kinematicBox("m", {0, 0, 0});
    Rigidbody& n = kinematicBox("n", {10, 0, 0});
    e.step();
    // Pair (a, m) was made before (b, n): a and its partner first, each pair's first collider first.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:TriggerEnter:m", "m:TriggerEnter:a", "b:TriggerEnter:n",
                                                "n:TriggerEnter:b"}));
    // m leaves a and enters b in the same step: the exit comes before every enter and stay.
    m.transform().setPosition({10, 0, 1.2f});  // inside b, clear of n
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"a:TriggerExit:m", "m:TriggerExit:a", "b:TriggerEnter:m",
                                                "m:TriggerEnter:b", "b:TriggerStay:n", "n:TriggerStay:b"}));
    (void)a;
    (void)n;
}

TEST_F(Events, LayerMatrixFiltersBothWays) {
    // Layers 8 and 9 ignore each other; 10 collides with both. A ball on either side of the ignored pair
    // falls through; the filter must hold whichever party is tested first.
    Physics::ignoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
    struct Case {
        int ballLayer, groundLayer;
        bool lands;
    } cases[] = {{8, 9, false}, {9, 8, false}, {8, 10, true}, {10, 9, true}, {8, 8, true}};
    float x = 0;
    for (const Case& c : cases) {
        const std::string g = "ground" + std::to_string(c.ballLayer) + "_" + std::to_string(c.groundLayer);
        const std::string b = "ball" + std::to_string(c.ballLayer) + "_" + std::to_string(c.groundLayer);
        staticBox(g, {x, -0.5f, 0}, {2, 1, 2}, c.groundLayer);
        ball(b, {x, 0.6f, 0}, c.ballLayer);
        x += 5;
    }
    e.runFrames(30);
    for (const Case& c : cases) {
        const std::string b = "ball" + std::to_string(c.ballLayer) + "_" + std::to_string(c.groundLayer);
        const float y = e.findObject(b)->transform().position().y;
        EXPECT_EQ(y > 0.4f, c.lands) << b << " at " << y;
        EXPECT_EQ(
            count(b + ":Enter:ground" + std::to_string(c.ballLayer) + "_" + std::to_string(c.groundLayer)),
            c.lands ? 1 : 0)
            << b;
    }
    // Collisions come back when the pair is allowed again.
    Physics::ignoreLayerCollision(8, 9, false);
    e.findObject("ball8_9")->transform().setPosition({0, 0.6f, 0});
    e.findObject("ball8_9")->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    e.runFrames(30);
    EXPECT_NEAR(e.findObject("ball8_9")->transform().position().y, 0.5f, 0.05f);
}

TEST_F(Events, IgnoredColliderPairsNeitherCollideNorTrigger) {
    BoxCollider& ground = staticBox("ground", {0, -0.5f, 0}, {4, 1, 4});
    BoxCollider& zone = staticBox("zone", {0, 2, 0}, {2, 2, 2}, 0, true);
    Rigidbody& b = ball("ball", {0, 2, 0});
    Collider& ballCol = *b.getComponent<Collider>();
    Physics::ignoreCollision(ballCol, zone);
    Physics::ignoreCollision(ballCol, ground);
    EXPECT_TRUE(Physics::getIgnoreCollision(zone, ballCol));
    e.runFrames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(b.transform().position().y, -2.0f);  // fell through the ground
    // Restored: it lands on the ground next time.
    Physics::ignoreCollision(ballCol, ground, false);
    b.transform().setPosition({0, 0.6f, 0});
    b.setVelocity({0, 0, 0});
    e.runFrames(20);
    EXPECT_EQ(count("ball:Enter:ground"), 1);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Events, DisabledOrDestroyedPartiesGetNoExit) {
    BoxCollider& zone = staticBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    Rigidbody& m = kinematicBox("m", {0, 0, 0});
    e.step();
    take();
    zone.setEnabled(false);
    e.runFrames(2);
    EXPECT_TRUE(log.empty());
    zone.setEnabled(true);
    e.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone:TriggerEnter:m", "m:TriggerEnter:zone"}));
    e.destroy(m.gameObject());
    e.runFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, EventsReachTheBodysObjectForChildColliders) {
    staticBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    GameObject& player = object("player", {-5, 0, 0});
    auto& rb = player.addComponent<Rigidbody>();
    rb.setIsKinematic(true);
    GameObject& foot = object("foot", {0, 0, 0});
    foot.transform().setParent(&player.transform(), false);
    foot.addComponent<SphereCollider>().setRadius(0.3f);
    e.step();
    player.transform().setPosition({0, 0, 0});
    e.step();
    // The zone hears the foot; the foot's object and the body's object both hear the zone.
    EXPECT_EQ(take(), (std::vector<std::string>{"zone:TriggerEnter:foot", "foot:TriggerEnter:zone",
                                                "player:TriggerEnter:zone"}));
}

TEST_F(Events, NoStepsAtTimeScaleZeroAndTheStepFollowsTheClock) {
    staticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& b = ball("ball", {0, 3, 0});
    Time::setTimeScale(0.0f);
    e.runFrames(10);
    EXPECT_EQ(b.transform().position().y, 3.0f);
    Time::setTimeScale(1.0f);
    Time::setFixedDeltaTime(0.01f);  // two steps per 0.02 s frame
    e.step();
    EXPECT_NEAR(b.velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST_F(Events, AKinematicCrowdOnALayerThatIgnoresItselfMeetsOnlyWhatItMay) {
    // Kinematic bodies piled on one spot, on a layer that never meets itself: each touches the floor and
    // the zone, never its neighbours; a ball on the default layer still lands on them; one moved away
    // leaves, one moved to another layer starts meeting the others.
    Physics::ignoreLayerCollision(12, 12);
    staticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    staticBox("zone", {0, 0.5f, 0}, {3, 1, 3}, 0, true);
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back(&kinematicBox("k" + std::to_string(i), {0.1f * static_cast<float>(i), 0.4f, 0}, 12));
    }
    e.step();
    for (int i = 0; i < 6; ++i) {
        const std::string k = "k" + std::to_string(i);
        EXPECT_EQ(count(k + ":Enter:floor"), 1) << k;
        EXPECT_EQ(count(k + ":TriggerEnter:zone"), 1) << k;
        for (int j = 0; j < 6; ++j) EXPECT_EQ(count(k + ":Enter:k" + std::to_string(j)), 0) << k << j;
    }
    ball("ball", {0, 1.5f, 0});
    e.runFrames(30);
    EXPECT_NEAR(e.findObject("ball")->transform().position().y, 1.4f, 0.05f);  // resting on the crowd's tops
    take();

    crowd[0]->transform().setPosition({8, 0.4f, 8});
    e.step();
    EXPECT_EQ(count("k0:TriggerExit:zone"), 1);
    EXPECT_EQ(count("k0:Stay:floor"), 1);  // still on the floor, far from the others
    crowd[1]->gameObject().setLayer(0);
    e.runFrames(2);
    EXPECT_EQ(count("k1:Enter:k2"), 1);
    EXPECT_EQ(count("k1:Enter:floor"), 0);  // it met the floor before and still does: the pair goes on
    EXPECT_EQ(count("k0:Enter:k1"), 0);
}
