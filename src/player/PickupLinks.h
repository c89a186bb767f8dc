#pragma once
// What every pickup shares: the player and the arsenal found through the main camera's rig, walking
// through the pickup, its sound, and giving back what stuck to it before it goes.

#include <functional>
#include <string_view>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class FPSPlayer;
class PlayerWeapons;
class WeaponBehavior;

namespace PickupLinks {

FPSPlayer* player();
PlayerWeapons* arsenal();
// The arsenal's weapon whose weaponNumber is that number, or null.
WeaponBehavior* weaponNumbered(PlayerWeapons* weapons, int weaponNumber);
// The weapon a full arsenal gives up for a new one: the one in hand when it may be dropped, else the first
// owned droppable weapon above it, then from slot 0; null when none may go.
WeaponBehavior* weaponToGiveUp(PlayerWeapons& weapons);
// Gives a weapon that is not owned: a full arsenal first gives one up (thrown down as its pickup when the
// new weapon's pickup goes away on use, else only no longer owned); then the new weapon is owned, selected
// and counted.
void giveWeapon(PlayerWeapons& weapons, WeaponBehavior& weapon, bool removeOnUse);
// The pickup's colliders stop colliding with the player's body, so the player walks through it.
void ignorePlayer(engine::GameObject& pickup);
// Plays a pickup sound at the pickup (positional, pitch 1, heard from 1 to 500 m).
void playSound(engine::AudioClip* clip, engine::Vector3 at, float volume);
// Arrows stuck in the pickup drop; bullet marks stuck to it go back to their pools.
void FreePooledObjects(engine::GameObject& pickup);
// Heals by amount, capped at what is missing to the maximum, with the carried health bonus.
void restoreHealth(FPSPlayer& player, float amount);
// Gives back what stuck to the pickup, then destroys it.
void removePickup(engine::GameObject& pickup);
// Answers the message "PickUpItem" (its argument, when there is one, is the user object).
void answerPickUp(engine::Component& pickup, std::function<void(engine::GameObject* user)> handler);

}  // namespace PickupLinks
