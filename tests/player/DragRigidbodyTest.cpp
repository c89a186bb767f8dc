// Carrying physics objects with the use control in the real gameplay scene: grabbing after a hold,
// carrying along the aim, dropping, throwing, and what cannot be grabbed.

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "player/DragRigidbody.h"
#include "player/GamePlayFixture.h"
#include "weapons/WeaponBehavior.h"

using namespace engine;

namespace {

// Places crates on the player's aim and works the use control through the same input handlers as
// the game. Each test sets up a crate, holds use, steps the engine and reads what DragRigidbody
// and the walker made of it.
class DragRigidbodyTest : public GamePlayFixture {
  protected:
    void SetUp() override {
        settle();
        // The aim is read from the live view, so the view has to be still before a crate is placed
        // on it.
        engine.runFor(2.0);
    }
    DragRigidbody& drag() const { return *player->gameObject().getComponent<DragRigidbody>(); }
    const Transform& view() const { return Camera::main()->transform(); }
    // The point that many metres along the view's forward direction, worked out anew on each call.
    Vector3 aimed(float ahead) const { return view().position() + view().forward() * ahead; }
    // A 1 kg crate resting on a stand, its centre on the aim 1.5 m ahead.
    Rigidbody& crate(float mass = 1.0f) {
        // The stand is 0.5 high and centred 0.45 below the aim, so its top is 0.2 below. The crate
        // is 0.4 high, so its underside is there too and it rests without dropping.
        GameObject& stand = engine.createObject("Stand");
        stand.transform().setPosition(aimed(1.5f) - Vector3(0, 0.45f, 0));
        stand.addComponent<BoxCollider>().setSize({1.0f, 0.5f, 1.0f});
        GameObject& box = engine.createObject("Crate");
        box.transform().setPosition(aimed(1.5f));
        box.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});
        auto& body = box.addComponent<Rigidbody>();
        body.setMass(mass);
        body.setDrag(0.1f);
        engine.runFor(0.2);
        return body;
    }
    // Use stays down afterwards, so two calls without a release add up.
    void holdUse(double seconds) {
        input().PixckUpObject();
        engine.runFor(seconds);
    }
    void releaseUse() {
        input().pickUpObjectUsed();
        // The release takes effect in a frame, so one is run before the test looks at the result.
        engine.step();
    }
};

}  // namespace

TEST_F(DragRigidbodyTest, HoldingUseGrabsABodyInReachAndCarriesItAlongTheAim) {
    Rigidbody& body = crate();
    holdUse(0.25);
    EXPECT_FALSE(drag().heldBody) << "a tap is a use, not a grab";
    // 0.25 s was too short and 0.45 s in all is enough: the second call continues the hold and
    // does not start a new one.
    holdUse(0.2);
    ASSERT_EQ(drag().heldBody.get(), &body);
    EXPECT_TRUE(walker().holdingObject);
    // While carried, the body has heavy drag in place of its own 0.1, which the release has to put
    // back.
    EXPECT_FLOAT_EQ(body.drag(), 10.0f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 5.0f);

    // The stand goes: the body hangs from the aim instead of falling.
    engine::destroy(*engine.findObject("Stand"));
    engine.runFor(1.5);
    // Measured against the aim at the component's own grab distance. The slack is there because
    // the body is pulled after the aim and not fixed to it.
    EXPECT_LT((body.position() - aimed(drag().grabDistance)).magnitude(), 0.6f);
    EXPECT_TRUE(walker().hideWeapon) << "the weapon is lowered while carrying";

    // Taken before the release, so the drop time can be checked as not older than it.
    const float released = Time::time();
    releaseUse();
    EXPECT_FALSE(drag().heldBody);
    EXPECT_FALSE(walker().holdingObject);
    EXPECT_GE(walker().dropTime, released);
    EXPECT_FLOAT_EQ(body.drag(), 0.1f) << "its own drag comes back";
    const float height = body.position().y;
    engine.runFor(0.5);
    EXPECT_LT(body.position().y, height - 0.5f) << "let go, it falls";
}

TEST_F(DragRigidbodyTest, AFirePressThrowsTheBodyAlongTheAim) {
    // The expected speed is impulse / mass. At 2 kg that is throwForce itself, 7. At 0.5 kg the
    // impulse is 7 x 0.5 = 3.5, so again 7. At 0.25 kg the impulse is still 3.5, which gives 14.
    struct Case {
        float mass;
        float speed;     // impulse throwForce x mass, or x 0.5 below 1 kg
        bool hudButton;  // the on-screen fire button, else the "Fire" input
    } cases[] = {{2.0f, 7.0f, false}, {0.5f, 7.0f, true}, {0.25f, 14.0f, false}};
    for (const Case& c : cases) {
        Rigidbody& body = crate(c.mass);
        holdUse(0.5);
        ASSERT_EQ(drag().heldBody.get(), &body) << c.mass;
        if (c.hudButton) {
            input().FirepressDown();
        } else {
            Input::setButton("Fire", true);
        }
        engine.step();
        // Both ways of firing are let go whichever was used, so no press is left over for the next
        // case. Use stays down for the check that follows.
        input().FirepressUp();
        Input::setButton("Fire", false);
        EXPECT_FALSE(drag().heldBody) << c.mass;
        EXPECT_FALSE(walker().holdingObject);
        EXPECT_NEAR(state().WeaponBehaviorComponent->shootStartTime, Time::time(), 0.05f);
        engine.step();
        // Only the speed along the aim counts, and the tolerance leaves room for what gravity and
        // drag change.
        EXPECT_NEAR(Vector3::dot(body.velocity(), view().forward()), c.speed, 0.6f) << c.mass;
        engine.runFor(0.3);
        EXPECT_FALSE(drag().heldBody) << "use is still down, but the thrown body is not caught again";
        releaseUse();
        // The next case builds a new crate and stand in the same place, and stands are looked up
        // by name, so the old pair has to be gone first.
        engine::destroy(body.gameObject());
        engine::destroy(*engine.findObject("Stand"));
        engine.step();
    }
}

TEST_F(DragRigidbodyTest, WhatCannotBeGrabbed) {
    // Each case alters one thing about a crate that could otherwise be grabbed: its body, its
    // layer or the player's aim.
    struct Case {
        const char* what;
        bool kinematic;
        int layer;
        bool zoomed;
    } cases[] = {{"a kinematic body", true, 0, false},
                 {"a body on another layer", false, 13, false},
                 {"anything while aiming down the sights", false, 0, true}};
    for (const Case& c : cases) {
        Rigidbody& body = crate();
        body.setIsKinematic(c.kinematic);
        body.gameObject().setLayer(c.layer);
        // Set in each case, false included, so one case's aiming does not carry over.
        drag().FPSPlayerComponent->zoomed = c.zoomed;
        // Longer than the 0.45 s that is enough for a grab, so a refusal cannot be due to a short
        // hold.
        holdUse(0.5);
        EXPECT_FALSE(drag().heldBody) << c.what;
        releaseUse();
        engine::destroy(body.gameObject());
        engine::destroy(*engine.findObject("Stand"));
        engine.step();
    }
}

TEST_F(DragRigidbodyTest, AHangingPropComesDownWithItsSoundAndLeavingReachDropsIt) {
    Rigidbody& body = crate();
    // Without gravity the crate stands for a prop that hangs until it is touched. Grabbing it has
    // to switch gravity on and play its clip once.
    body.setUseGravity(false);
    AudioSource& sound = body.gameObject().addComponent<AudioSource>();
    sound.setClip(&AudioClip::create("prop/creak", 0.5f));
    holdUse(0.5);
    ASSERT_TRUE(drag().heldBody);
    EXPECT_TRUE(body.useGravity());
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "prop/creak"), 1);

    // The limit is 1.4 x 2.5 = 3.5 m, so 4 m is clearly past it, and a single step must be enough
    // to notice.
    body.setPosition(aimed(4.0f));  // knocked out of the hands: beyond 1.4 x the 2.5 m reach
    engine.step();
    EXPECT_FALSE(drag().heldBody);
    EXPECT_FALSE(walker().holdingObject);
}
