/*
 * Answers a pick-up request by lowering the player's hunger, restoring some health and, if set so,
 * removing the food. Start caches a player for requests whose user carries no FPSPlayer.
 */
#include "player/FoodPickup.h"

#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"

void FoodPickup::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject* user) { PickUpItem(user); });
}

void FoodPickup::Start() {
    myTransform = &transform();
    FPSPlayerComponent = PickupLinks::player();
    if (FPSPlayerComponent) playerObj = &FPSPlayerComponent->gameObject();
    PickupLinks::ignorePlayer(gameObject());
}

void FoodPickup::PickUpItem(engine::GameObject* user) {
    FPSPlayer* player = user ? user->getComponent<FPSPlayer>() : nullptr;
    if (!player) player = FPSPlayerComponent.get();
    if (!player) return;
    // Refused food is left in place, and its health is not given either.
    if (!player->usePlayerHunger || player->hungerPoints <= 0.0f) {
        PickupLinks::playSound(fullSound, transform().position(), 0.75f);
        return;
    }
    // The argument is a change, so 15 is passed as -15.
    player->UpdateHunger(-float(hungerToRemove));
    PickupLinks::restoreHealth(*player, float(healthToRestore));
    PickupLinks::playSound(pickupSound, transform().position(), 0.75f);
    if (removeOnUse) PickupLinks::removePickup(gameObject());
}
