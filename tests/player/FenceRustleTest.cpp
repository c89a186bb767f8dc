/*
 * Checks that a fence trigger rustles for bodies on certain layers and stays quiet for a second
 * after a rustle. The fixture builds a pooled audio emitter, and brush moves a short-lived body
 * into the fence and removes it again. The pools must exist before the first brush, since the
 * sound is expected through them.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/FenceRustle.h"
#include "weapons/PoolFixture.h"
#include "weapons/TempAudioTimer.h"

using namespace engine;

namespace {

class FenceRustleTest : public PoolFixture {
  protected:
    ObjectTemplate emitter{"FX/AudioSource", true, [](GameObject& root) {
                               auto& s = root.addComponent<AudioSource>();
                               s.setPlayOnAwake(false);
                               root.addComponent<TempAudioTimer>().aSource = &s;
                           }};
    AudioClip& rustle = AudioClip::create("fence_rustle", 0.3f);
    AudioMixer& mixer = engine.module<AudioMixer>();

    // Something on a layer walking through the fence and out again.
    void brush(int layer, FenceRustle& fence) {
        // The body starts 3 m away and gets one step there, so the next move is a real entry into
        // the trigger. It is kinematic, so the transform alone decides where it is.
        GameObject& walker = engine.createObject("Walker");
        walker.setLayer(layer);
        walker.transform().setPosition(fence.transform().position() + Vector3(0.0f, 0.0f, -3.0f));
        walker.addComponent<SphereCollider>().setRadius(0.3f);
        auto& body = walker.addComponent<Rigidbody>();
        body.setIsKinematic(true);
        engine.step();
        walker.transform().setPosition(fence.transform().position());
        engine.runFrames(2);
        engine::destroy(walker);
        engine.step();
    }
};

}  // namespace

TEST_F(FenceRustleTest, ThePlayerOrADinosaurRustlesItAtMostOnceASecond) {
    makePools({entry(&emitter, 4)});
    GameObject& go = engine.createObject("Fence");
    go.addComponent<BoxCollider>().setIsTrigger(true);
    auto& fence = go.addComponent<FenceRustle>();
    fence.fenceRustles = {&rustle};
    fence.rustleVol = 0.6f;
    engine.runFor(0.5);

    brush(11, fence);
    EXPECT_EQ(mixer.count(AudioAction::Play, "fence_rustle"), 1);
    EXPECT_FLOAT_EQ(mixer.last(AudioAction::Play)->volume, 0.6f);
    brush(13, fence);  // within the second
    EXPECT_EQ(mixer.count(AudioAction::Play, "fence_rustle"), 1);
    // With this second gone the same layer that was just silent rustles again, which shows that
    // time and not the layer held it back.
    engine.runFor(1.0);
    brush(13, fence);
    EXPECT_EQ(mixer.count(AudioAction::Play, "fence_rustle"), 2);
    // Waiting past the quiet second first leaves the layer as the sole reason for the silence that
    // follows.
    engine.runFor(1.1);
    brush(10, fence);  // the ground layer does not rustle it
    EXPECT_EQ(mixer.count(AudioAction::Play, "fence_rustle"), 2);
}
