/*
 * Lowers the user's thirst and restores some health when the pickup is used, then removes itself
 * if removeOnUse is set.
 */
#include "player/DrinkPickup.h"

#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"

void DrinkPickup::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject* user) { PickUpItem(user); });
}

void DrinkPickup::Start() {
    myTransform = &transform();
    FPSPlayerComponent = PickupLinks::player();
    if (FPSPlayerComponent) playerObj = &FPSPlayerComponent->gameObject();
    PickupLinks::ignorePlayer(gameObject());
}

// The player found at start stands in when the user is null or carries no FPSPlayer.
void DrinkPickup::PickUpItem(engine::GameObject* user) {
    FPSPlayer* player = user ? user->getComponent<FPSPlayer>() : nullptr;
    if (!player) player = FPSPlayerComponent.get();
    if (!player) return;
    // Without thirst to quench the drink is refused with a sound and stays in place.
    if (!player->usePlayerThirst || player->thirstPoints <= 0.0f) {
        PickupLinks::playSound(fullSound, transform().position(), 0.75f);
        return;
    }
    // Negative because UpdateThirst adds its argument; it clamps the result at 0.
    player->UpdateThirst(-float(thirstToRemove));
    PickupLinks::restoreHealth(*player, float(healthToRestore));
    PickupLinks::playSound(pickupSound, transform().position(), 0.75f);
    if (removeOnUse) PickupLinks::removePickup(gameObject());
}
