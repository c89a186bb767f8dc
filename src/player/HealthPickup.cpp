/*
 * Handles the pick-up of gems and healing items. A gem is counted in the running mission and in
 * the saved settings, and needs no player. A healing item needs a player below maximum health; it
 * heals, plays its sound, shows the effect and is then removed if removeOnUse is set.
 */
#include "player/HealthPickup.h"

#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/store/SettingsStore.h"
#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"
#include "weapons/PlayerWeapons.h"

namespace {

// The Ref is taken by value so that the waiting routine keeps its own copy after the pickup that
// passed it is gone.
engine::Routine hideAfter(engine::Ref<engine::GameObject> effect, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up again after the wait, because the effect object may have been destroyed meanwhile.
    if (engine::GameObject* go = effect.get()) go->setActive(false);
}

}  // namespace

void HealthPickup::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject* user) { PickUpItem(user); });
}

void HealthPickup::Start() {
    myTransform = &transform();
    FPSPlayerComponent = PickupLinks::player();
    PickupLinks::ignorePlayer(gameObject());
}

void HealthPickup::PickUpItem(engine::GameObject* user) {
    GamePlayManager* manager = GamePlayManager::_GamePlayManager.get();
    if (isgem) {
        if (manager) ++manager->TotalGemsCollected;
        auto& store = engine::SettingsStore::current();
        // A missing entry counts as 0, so the first gem stores 1.
        store.setInt(DataBaseStrings::Gems, store.getInt(DataBaseStrings::Gems, 0) + 1);
        store.save();
        PickupLinks::playSound(pickupSound, transform().position(), 1.0f);
        remove();
        return;
    }
    FPSPlayer* player = user ? user->getComponent<FPSPlayer>() : nullptr;
    if (!player) player = FPSPlayerComponent.get();
    if (!player) return;
    // At full health the item is kept and only the notice appears; at 99 of 100 the item is used
    // up.
    if (player->hitPoints >= player->maximumHitPoints) {
        if (manager && manager->CanNotHeal) manager->CanNotHeal->setActive(true);
        return;
    }
    player->HealPlayer(healthToAdd, false, false);
    if (isInjection) {
        // The heal above has already happened, so a missing arsenal costs only the weapon switch.
        if (PlayerWeapons* weapons = PickupLinks::arsenal()) weapons->injectionSwitchWeapon();
        PickupLinks::playSound(injectionSound, transform().position(), 1.0f);
    } else {
        PickupLinks::playSound(fullSound, transform().position(), 1.0f);
    }
    if (engine::GameObject* effect = HealthEffect.get()) {
        // The pack goes at once; the player, who stays, puts its effect away again.
        effect->setActive(true);
        player->startRoutine(hideAfter(HealthEffect, FPSPlayer::kHealEffectTime));
    }
    if (manager) manager->AddHealEffect();
    remove();
}

void HealthPickup::remove() {
    // Without removeOnUse the object stays and can be taken again.
    if (removeOnUse) PickupLinks::removePickup(gameObject());
}
