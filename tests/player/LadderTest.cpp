/*
 * Checks that ladder and edge volumes switch the walker's climbing on when the player enters and
 * off on leaving. Volumes are placed 20 m from the start so that the start lies outside them, and
 * teleports followed by short runs cause the entries and exits. An edge works with a partner
 * volume that makes it usable again.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "player/EdgeClimbTrigger.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/GamePlayFixture.h"
#include "player/Ladder.h"

using namespace engine;

namespace {

// Ladder and edge volumes around the player in the real gameplay scene.
class LadderTest : public GamePlayFixture {
  protected:
    template <class T>
    T& volume(const char* name, Vector3 at) {
        GameObject& go = engine.createObject(name);
        go.transform().setPosition(at);
        auto& box = go.addComponent<BoxCollider>();
        box.setSize({2.0f, 4.0f, 2.0f});
        box.setIsTrigger(true);
        return go.addComponent<T>();
    }
};

}  // namespace

TEST_F(LadderTest, TheWalkerClimbsInALadderAndItsStepsPauseAfterLeaving) {
    settle();
    const Vector3 start = player->position();
    volume<Ladder>("Ladder", start + Vector3(20.0f, 0.0f, 0.0f)).playClimbingAudio = false;
    teleport(start + Vector3(20.0f, 0.0f, 0.0f));
    engine.runFor(0.1);
    EXPECT_TRUE(walker().climbing);
    // The walker's flag is the reverse of playClimbingAudio, and leaving the ladder resets it.
    EXPECT_TRUE(walker().noClimbingSfx);
    teleport(start);
    engine.runFor(0.05);
    EXPECT_FALSE(walker().climbing);
    EXPECT_FALSE(walker().noClimbingSfx);
    EXPECT_FALSE(walker().jumpBtn);
    // The landing time is set ahead of the present, which holds footsteps back for a moment after
    // the ladder.
    EXPECT_GT(walker().landStartTime, Time::time());
}

TEST_F(LadderTest, AnEdgeFiresOnceUntilItsActivatorIsEnteredAgain) {
    settle();
    const Vector3 start = player->position();
    auto& edge = volume<EdgeClimbTrigger>("Edge", start + Vector3(20.0f, 0.0f, 0.0f));
    auto& activator = volume<EdgeClimbTriggerActivate>("EdgeActivator", start + Vector3(-20.0f, 0.0f, 0.0f));
    // The activator points at the edge's collider, because that collider is what leaving the edge
    // switches off.
    activator.triggerToActivate = edge.getComponent<BoxCollider>();
    teleport(start + Vector3(20.0f, 0.0f, 0.0f));
    engine.runFor(0.05);
    EXPECT_TRUE(walker().climbing);
    // The edge supplies full upward input itself; no button is pressed in this test.
    EXPECT_FLOAT_EQ(walker().inputY, 1.0f);
    teleport(start);
    engine.runFor(0.05);
    EXPECT_FALSE(walker().climbing);
    EXPECT_FALSE(edge.getComponent<BoxCollider>()->enabled());
    teleport(start + Vector3(20.0f, 0.0f, 0.0f));
    engine.runFor(0.05);
    EXPECT_FALSE(walker().climbing);  // switched off
    teleport(start + Vector3(-20.0f, 0.0f, 0.0f));
    engine.runFor(0.05);
    EXPECT_TRUE(edge.getComponent<BoxCollider>()->enabled());
}
