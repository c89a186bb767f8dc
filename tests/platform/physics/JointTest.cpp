// Hinge and character joints on Bullet's constraints: a hinged door within its limits, and a ragdoll
// chain that falls and settles in one piece with its joints inside their cones.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

GameObject& block(Engine& e, const char* name, const Vector3& at, const Vector3& size, float mass = 1.0f) {
    GameObject& g = e.createObject(name);
    g.transform().setPosition(at);
    g.addComponent<BoxCollider>().setSize(size);
    g.addComponent<Rigidbody>().setMass(mass);
    return g;
}

float angleBetween(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(Vector3::dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

TEST(HingeJoint, ADoorTurnsAboutItsHingeWithinItsLimits) {
    Engine e{EngineOptions::atFrameTime(0.02)};
    Log::setConsoleEnabled(false);
    // A 2 m wide door hinged to the world along its left edge (x = 0), free of gravity.
    GameObject& door = block(e, "door", {1, 1, 0}, {2, 2, 0.1f});
    auto& body = *door.getComponent<Rigidbody>();
    body.setUseGravity(false);
    auto& hinge = door.addComponent<HingeJoint>();
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 1, 0};
    hinge.useLimits = true;
    hinge.limits = {-10, 45};
    e.step();
    EXPECT_TRUE(hinge.active());
    EXPECT_NEAR(hinge.angle(), 0.0f, 0.5f);

    // Pushed at its free edge, it swings open about the hinge (turning about +y) and stops at the limit;
    // the hinge edge stays where it was, give or take the constraint's softness.
    float widest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        body.addForceAtPosition({0, 0, -20}, door.transform().transformPoint({1, 0, 0}));
        e.step();
        widest = std::max(widest, std::fabs(hinge.angle()));
        EXPECT_LT(Vector3::distance(door.transform().transformPoint({-1, 0, 0}), {0, 1, 0}), 0.06f) << i;
    }
    EXPECT_GT(widest, 40.0f);
    EXPECT_LT(widest, 55.0f);  // the limit gives a little under a push held against it
    const float opened = angleBetween(door.transform().right(), {1, 0, 0});
    EXPECT_NEAR(opened, 45.0f, 3.0f);
    // It turned about y only.
    EXPECT_NEAR(door.transform().up().y, 1.0f, 1e-3f);

    // Destroying the joint frees the door.
    e.destroy(hinge);
    e.step();
    for (int i = 0; i < 50; ++i) {
        body.addForce({50, 0, 0});
        e.step();
    }
    EXPECT_GT(door.transform().position().x, 3.0f);
}

TEST(CharacterJoint, ARagdollChainFallsAndSettlesInOnePiece) {
    Engine e{EngineOptions::atFrameTime(0.02)};
    Log::setConsoleEnabled(false);
    GameObject& ground = e.createObject("ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({40, 1, 40});
    // Pelvis, chest and head in a row along x, 2 m up, each held to the one before at their touching faces.
    GameObject& pelvis = block(e, "pelvis", {0, 2, 0}, {0.6f, 0.4f, 0.4f}, 4.0f);
    GameObject& chest = block(e, "chest", {0.7f, 2, 0}, {0.8f, 0.4f, 0.4f}, 3.0f);
    GameObject& head = block(e, "head", {1.4f, 2, 0}, {0.6f, 0.3f, 0.3f}, 1.0f);
    struct Link {
        GameObject* part;
        GameObject* to;
        Vector3 anchor;    // on the part
        Vector3 anchorTo;  // the same point on the other body
    } links[] = {{&chest, &pelvis, {-0.4f, 0, 0}, {0.3f, 0, 0}},
                 {&head, &chest, {-0.3f, 0, 0}, {0.4f, 0, 0}}};
    std::vector<CharacterJoint*> joints;
    for (const Link& l : links) {
        auto& j = l.part->addComponent<CharacterJoint>();
        j.connectedBody.reset(l.to->getComponent<Rigidbody>());
        j.anchor = l.anchor;
        j.axis = {1, 0, 0};
        j.swing1Limit = 30;
        j.swing2Limit = 30;
        joints.push_back(&j);
    }
    // A shove on the head as the corpse drops.
    head.getComponent<Rigidbody>()->addForce({0, 0, 300});
    float worstSwing = 0.0f;
    for (int i = 0; i < 200; ++i) {
        e.step();
        for (const Link& l : links) {
            // The joint's two anchors stay together...
            const Vector3 onPart = l.part->transform().transformPoint(l.anchor);
            const Vector3 onTo = l.to->transform().transformPoint(l.anchorTo);
            EXPECT_LT(Vector3::distance(onPart, onTo), 0.05f) << "step " << i;
            // ...and the part's axis stays within the swing cone around the other's.
            worstSwing =
                std::max(worstSwing, angleBetween(l.part->transform().right(), l.to->transform().right()));
        }
    }
    for (CharacterJoint* j : joints) EXPECT_TRUE(j->active());
    EXPECT_LT(worstSwing, 36.0f);
    // Down on the ground, at rest.
    for (GameObject* g : {&pelvis, &chest, &head}) {
        EXPECT_LT(g->transform().position().y, 0.4f) << g->name();
        EXPECT_LT(g->getComponent<Rigidbody>()->velocity().magnitude(), 0.2f) << g->name();
    }
}

TEST(HingeJoint, AJointPulledHarderThanItsBreakForceBreaksForGood) {
    Engine e{EngineOptions::atFrameTime(0.02)};
    Log::setConsoleEnabled(false);
    for (const float breakForce : {5.0f, 1000.0f}) {
        // A 1 kg block hanging from a hinge at its top: gravity pulls it with about 10 N.
        GameObject& g = block(e, "lamp", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
        auto& hinge = g.addComponent<HingeJoint>();
        hinge.anchor = {0, 0.25f, 0};
        hinge.breakForce = breakForce;
        e.runFor(1.0);
        const bool weak = breakForce < 10.0f;
        EXPECT_EQ(hinge.broken(), weak) << breakForce;
        EXPECT_EQ(hinge.active(), !weak) << breakForce;
        EXPECT_EQ(g.transform().position().y < 2.0f, weak) << breakForce;
    }
}
