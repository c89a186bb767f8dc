/*
 * Places a leafy trigger in the gameplay scene, teleports the player into it and expects a clip
 * from the player's own Footsteps list to sound.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/physics/Collider.h"
#include "player/FoliageRustle.h"
#include "player/GamePlayFixture.h"

using namespace engine;

TEST_F(GamePlayFixture, FoliageRustlesWithThePlayersSoundsWhenThePlayerWalksIn) {
    settle();
    Footsteps* steps = engine.findObjectOfType<Footsteps>();
    ASSERT_NE(steps, nullptr);
    AudioClip& leaves = AudioClip::create("step/foliage_test", 0.4f);
    // The bush is given no clips itself, so hearing this one shows that it takes its sounds from
    // the player.
    steps->foliageRustles = {&leaves};
    const Vector3 start = player->position();
    GameObject& bush = engine.createObject("Bush");
    bush.setLayer(9);
    bush.transform().setPosition(start + Vector3(15.0f, 0.5f, 0.0f));
    auto& box = bush.addComponent<BoxCollider>();
    box.setSize({2.0f, 2.0f, 2.0f});
    box.setIsTrigger(true);
    auto& foliage = bush.addComponent<FoliageRustle>();
    // This step runs with the bush 15 m away, so its source can be checked before the player
    // enters.
    engine.step();
    ASSERT_TRUE(foliage.rustleFx);
    EXPECT_FLOAT_EQ(foliage.rustleFx->maxDistance(), 10.0f);
    teleport(start + Vector3(15.0f, 0.0f, 0.0f));
    engine.runFor(0.1);
    // Each of the player's colliders on the player layer (body, foot, lean) that enters rustles it.
    EXPECT_GE(engine.module<AudioMixer>().count(AudioAction::PlayOneShot, "step/foliage_test"), 1);
}
