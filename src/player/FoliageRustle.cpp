/*
 * Plays a random rustle clip through an audio source of its own when a collider on either accepted
 * layer enters. Start must run first: it finds the Footsteps that owns the clips and adds the
 * source, and OnTriggerEnter stays silent while either is missing.
 */
#include "player/FoliageRustle.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "player/Footsteps.h"

namespace {
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
}  // namespace

void FoliageRustle::Start() {
    // The player's step sounds sit on the camera's parent.
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* pivot = cam ? cam->transform().parent() : nullptr;
    if (pivot) FootstepsComponent = pivot->gameObject().getComponent<Footsteps>();
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setSpatialBlend(1.0f);
    // Copied once, so a later change to foliageRustleVol does not reach this source.
    source.setVolume(FootstepsComponent ? FootstepsComponent->foliageRustleVol : 1.0f);
    source.setPitch(1.0f);
    source.setDopplerLevel(0.0f);
    source.setMaxDistance(10.0f);
    source.setRolloffMode(engine::AudioRolloffMode::Linear);
    rustleFx = &source;
}

void FoliageRustle::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject().layer();
    if (layer != kPlayerLayer && layer != kCharacterLayer) return;
    if (!FootstepsComponent || FootstepsComponent->foliageRustles.empty() || !rustleFx) return;
    const auto& clips = FootstepsComponent->foliageRustles;
    // There is no time gate here: two entries in quick succession each start a clip.
    rustleFx->playOneShot(clips[std::size_t(engine::Random::range(0, int(clips.size())))]);
}
