/*
 * Takes each hit off the health and, once that is used up, runs the blast a single time: effect,
 * sounds, wreck, removal. Start links the weapon effects through the player, and BlastHali does
 * nothing until that link is set.
 */
#include "enemies/HaliDestroyed.h"

#include "foundation/DataBaseStrings.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"
#include "weapons/WeaponEffects.h"

namespace {
constexpr float kRemoveDelay = 0.1f;
}

void HaliDestroyed::Start() {
    if (FPSPlayer* player = PickupLinks::player()) WeaponEffectsComponent = player->WeaponEffectsComponent;
    aSource = getComponent<engine::AudioSource>();
}

void HaliDestroyed::applyDemage(float demage) {
    // The object outlives its blast by kRemoveDelay, so hits can still arrive here.
    if (blasted_) return;
    health -= demage;
    // From 50, three hits of 20 leave -10 and set off the blast.
    if (health <= 0.0f) BlastHali();
}

void HaliDestroyed::BlastHali() {
    if (!WeaponEffectsComponent || blasted_) return;
    blasted_ = true;
    const engine::Vector3 at = transform().position();
    // Mode 0 creates BlastObject and plays the sound on the player, whose audio source stays when
    // the helicopter goes; other modes use the explosion effect.
    if (engine::SettingsStore::current().getInt(DataBaseStrings::Mode, 0) != 0) {
        WeaponEffectsComponent->ExplosionEffect(at);
    } else {
        if (BlastObject) engine::instantiate(*BlastObject, at, engine::Quaternion::identity());
        if (FPSPlayer* player = PickupLinks::player())
            if (auto* source = player->getComponent<engine::AudioSource>(); source && blastSound)
                source->playOneShot(blastSound);
    }
    if (aSource) aSource->play();
    // Without hali the component's own object is the one replaced and removed.
    engine::GameObject& heli = hali ? *hali : gameObject();
    if (const engine::ObjectTemplate* wreck = engine::Resources::load("Assets/HeliDest"))
        engine::instantiate(*wreck, heli.transform().position(), engine::Quaternion::identity());
    engine::destroy(heli, kRemoveDelay);
}
