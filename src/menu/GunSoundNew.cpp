/*
 * Plays the gun merge sound through the referenced controller, or nothing when the reference check
 * yields null.
 */
#include "menu/GunSoundNew.h"

#include "menu/RefChecks.h"

void GunSoundNew::GunSound() {
    if (MenuSoundController* sounds =
            refchecks::required(menuSoundController, "GunSoundNew", "menuSoundController")) {
        sounds->PLaySound(MenuSoundController::SoundType::GunMergeSnd);
    }
}
