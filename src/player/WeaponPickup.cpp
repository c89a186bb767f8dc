/*
 * Hands an arsenal weapon, or a clip of its ammunition, to the player when a pick-up message
 * arrives, and tells the crosshair beforehand what taking it would do. Awake registers the
 * handler, Start resolves weaponNumber to the arsenal's object, and weapon() reads that reference
 * for the later decisions. PickUpItem and cannotBeTaken test the same ammunition condition, so a
 * change to one must be made in the other.
 */
#include "player/WeaponPickup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "player/PickupLinks.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

void WeaponPickup::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject*) { PickUpItem(); });
}

void WeaponPickup::Start() {
    myTransform = &transform();
    WeaponBehavior* w = PickupLinks::weaponNumbered(PickupLinks::arsenal(), weaponNumber);
    // Stays empty when the arsenal has no weapon with this number; PickUpItem then logs once and
    // gives nothing.
    weaponObj = w ? &w->gameObject() : nullptr;
    PickupLinks::ignorePlayer(gameObject());
}

WeaponBehavior* WeaponPickup::weapon() const {
    engine::GameObject* go = weaponObj.get();
    return go ? go->getComponent<WeaponBehavior>() : nullptr;
}

bool WeaponPickup::cannotBeTaken() const {
    const WeaponBehavior* w = weapon();
    if (!w || !PickupLinks::arsenal()) return true;
    // An owned weapon still accepts ammunition below its maximum: with maxAmmo 90, ammo 89 makes
    // this false and 90 makes it true. A non-zero meleeSwingDelay or a pickup that stays after use
    // rules the refill out.
    return w->haveWeapon && !(w->ammo < w->maxAmmo && removeOnUse && w->meleeSwingDelay == 0.0f);
}

WeaponBehavior* WeaponPickup::weaponItReplaces() const {
    const WeaponBehavior* w = weapon();
    PlayerWeapons* weapons = PickupLinks::arsenal();
    // Room is needed only for a weapon that is not owned and counts toward the total, and only
    // when the total equals maxWeapons exactly.
    if (!w || !weapons || w->haveWeapon || !w->addsToTotalWeaps ||
        weapons->totalWeapons != weapons->maxWeapons)
        return nullptr;
    return PickupLinks::weaponToGiveUp(*weapons);
}

bool WeaponPickup::replacesCurrent() const {
    const WeaponBehavior* given = weaponItReplaces();
    const PlayerWeapons* weapons = PickupLinks::arsenal();
    return given && weapons && given == weapons->CurrentWeaponBehaviorComponent.get();
}

void WeaponPickup::PickUpItem() {
    PlayerWeapons* weapons = PickupLinks::arsenal();
    WeaponBehavior* w = weapon();
    if (!weapons || !w) {
        // The aim ray sends the message every frame while the pickup is looked at: one line is enough.
        if (!missingLogged_)
            engine::Log::error("WeaponPickup on {0}: no arsenal weapon numbered {1}; it cannot be taken",
                               gameObject().name(), weaponNumber);
        missingLogged_ = true;
        return;
    }
    if (w->haveWeapon) {
        if (w->ammo < w->maxAmmo && removeOnUse && w->meleeSwingDelay == 0.0f) {
            // The sum is capped: 75 rounds plus a clip of 30 with a maximum of 90 gives 90, not
            // 105.
            w->ammo = std::min(w->ammo + w->bulletsPerClip, w->maxAmmo);
            RemovePickup();
        } else {
            PickupLinks::playSound(fullSound, transform().position(), 0.75f);
        }
        return;
    }
    PickupLinks::giveWeapon(*weapons, *w, removeOnUse);
    RemovePickup();
}

void WeaponPickup::RemovePickup() {
    // The sound comes first because its position is read from the object that the next step may
    // remove.
    PickupLinks::playSound(pickupSound, transform().position(), 0.75f);
    if (removeOnUse) PickupLinks::removePickup(gameObject());
}

engine::Routine WeaponPickup::DestroyWeapon(float waitTime) {
    removeTime = waitTime;
    startTime = engine::Time::time();
    co_await engine::WaitForSeconds(waitTime);
    PickupLinks::removePickup(gameObject());
}
