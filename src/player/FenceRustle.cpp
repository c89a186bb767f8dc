/*
 * Plays one random clip at the fence's position when a collider on either accepted layer enters,
 * then ignores further contacts until more than one second has passed.
 */
#include "player/FenceRustle.h"

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "weapons/PlayAudioAtPos.h"

namespace {
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
}  // namespace

void FenceRustle::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject().layer();
    if (layer != kPlayerLayer && layer != kCharacterLayer) return;
    // The stamp starts at -100, so a contact at time 0 already passes: 0 - (-100) = 100.
    if (fenceRustles.empty() || engine::Time::time() - lastRustleTime <= 1.0f) return;
    engine::AudioClip* clip = fenceRustles[std::size_t(engine::Random::range(0, int(fenceRustles.size())))];
    PlayAudioAtPos::PlayClipAt(clip, transform().position(), rustleVol, 1.0f, 1.0f, 1.0f, 500.0f);
    lastRustleTime = engine::Time::time();
}
