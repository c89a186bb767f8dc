/*
 * Keeps the player's weapon slots and moves the player between them. Start loads ownership, the
 * chosen slot and the grenade count from the settings store, caches the player's components and
 * raises the first weapon; from then on Update turns input into switches, drops and off-hand
 * grenade throws. Switches run through the SelectWeapon routine, which checks the slot, lowers the
 * old weapon and hands the new one to the sights, the player and the camera rig. The switch time
 * and the off-hand throw flags are shared state that decides what Update accepts next.
 */
#include "weapons/PlayerWeapons.h"

#include <string>

#include "foundation/DataBaseStrings.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "missions/GamePlayManager.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/WeaponBehavior.h"

using engine::Time;

// Provides a current weapon before Start has run, without raising its model. If one is already
// set, both it and currentWeapon are left alone.
void PlayerWeapons::Awake() {
    if (CurrentWeaponBehaviorComponent) return;
    if (WeaponBehavior* first = record(firstWeapon, false)) CurrentWeaponBehaviorComponent = first;
    currentWeapon = firstWeapon;
}

// Returns null for an index outside weaponOrder, an empty entry or an object without a
// WeaponBehavior. Callers pass stored and computed indexes straight in and rely on that null, so
// the range test has to stay ahead of the element access. With logMissing false the same cases
// give null without an error line, which suits loops where a gap is normal.
WeaponBehavior* PlayerWeapons::record(int slot, bool logMissing) const {
    if (slot < 0 || slot >= static_cast<int>(weaponOrder.size()) ||
        !weaponOrder[static_cast<std::size_t>(slot)]) {
        if (logMissing)
            engine::Log::error(
                "PlayerWeapons: weaponOrder index out of range or null at {0} (weaponOrder len {1})", slot,
                static_cast<int>(weaponOrder.size()));
        return nullptr;
    }
    WeaponBehavior* weapon = weaponOrder[static_cast<std::size_t>(slot)]->getComponent<WeaponBehavior>();
    if (!weapon && logMissing)
        engine::Log::error("PlayerWeapons: WeaponBehavior missing on weaponOrder[{0}]", slot);
    return weapon;
}

bool PlayerWeapons::owned(int slot) const {
    const WeaponBehavior* weapon = record(slot, false);
    return weapon && weapon->haveWeapon;
}

// Copies the stored count into two records: the slot at GrenadeIndex, whose ownership follows the
// count here, and the first entry of grenadeOrder, which off-hand throws use. In Start it runs
// after the slots are numbered, because grenadeWeapon is taken from weaponNumber.
void PlayerWeapons::UpdateGrenadeCount() {
    totalGrenade = engine::Engine::get().store().getInt(DataBaseStrings::GrenadeCount, 0);
    if (WeaponBehavior* grenades = record(GrenadeIndex, false)) {
        grenades->haveWeapon = totalGrenade > 0;
        grenades->ammo = totalGrenade;
    }
    currentGrenade = 0;
    if (!grenadeOrder.empty() && grenadeOrder.front()) {
        GrenadeWeaponBehaviorComponent = grenadeOrder.front()->getComponent<WeaponBehavior>();
        if (WeaponBehavior* g = GrenadeWeaponBehaviorComponent.get()) {
            grenadeWeapon = g->weaponNumber;
            g->ammo = totalGrenade;
        }
    }
}

// Counts owned weapons from slot 1 on, leaving out those that do not add to the total: slots 1, 3
// and a backup weapon give 2. The result is cached, so a change to haveWeapon shows in it only
// after the next call.
void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    for (int slot = 1; slot < static_cast<int>(weaponOrder.size()); ++slot) {
        const WeaponBehavior* weapon = record(slot, false);
        if (weapon && weapon->haveWeapon && weapon->addsToTotalWeaps) ++totalWeapons;
    }
}

// The search includes inactive objects, since weapons that are not in hand are switched off.
void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    for (WeaponBehavior* weapon : gameObject().getComponentsInChildren<WeaponBehavior>(true)) {
        weapon->haveWeapon = true;
        weapon->ammo = weapon->maxAmmo;
    }
    UpdateTotalWeapons();
}

// The order matters here: stored ownership is read first and the trial and sniper overrides come
// after it, otherwise the loop could take the lent weapon away again. The first weapon is raised
// at the end, when the component references and ownership it depends on are in place.
void PlayerWeapons::Start() {
    engine::SettingsStore& store = engine::Engine::get().store();
    // The stored selection counts from 0 and the weapons from slot 1, so a stored 2 means slot 3.
    firstWeapon = store.getInt(DataBaseStrings::WeaponSelected, 0) + 1;
    for (int slot = 0; slot < static_cast<int>(weaponOrder.size()); ++slot) {
        if (WeaponBehavior* weapon = record(slot, false)) weapon->weaponNumber = slot;
    }
    UpdateGrenadeCount();
    // Entry i belongs to slot i + 1. A missing key reads as 0 and leaves the weapon unowned.
    for (std::size_t i = 0; i < weaponPlayerPrefsStrings.size(); ++i) {
        if (WeaponBehavior* weapon = record(static_cast<int>(i) + 1))
            weapon->haveWeapon = store.getInt(weaponPlayerPrefsStrings[i], 0) > 0;
    }
    // The weapon is lent in memory only: its stored ownership is not written, and the flag is
    // cleared at once so that the next Start does not lend it again.
    if (store.getInt("isTryGunForFree", 0) == 1) {
        firstWeapon = store.getInt(DataBaseStrings::TryGunForFree, 0) + 1;
        if (WeaponBehavior* lent = record(firstWeapon)) lent->haveWeapon = true;
        store.setInt("isTryGunForFree", 0);
    }
    const bool sniperMode = store.getInt(DataBaseStrings::Mode, 0) == kSniperMode;
    // Comes after the stored selection and the trial, so that it wins over both.
    if (sniperMode) {
        firstWeapon = kSniperModeSlot;
        if (WeaponBehavior* sniper = record(firstWeapon)) sniper->haveWeapon = true;
    }

    if (engine::Camera* cam = engine::Camera::main()) {
        CameraControlComponent = cam->gameObject().getComponent<CameraControl>();
        if (engine::Transform* parent = cam->transform().parent()) cameraObj = &parent->gameObject();
    }
    // The player is found through the camera rig. If neither the rig nor an earlier assignment
    // supplies one, the component lookups below are skipped.
    if (CameraControl* rig = CameraControlComponent.get()) playerObj = rig->playerObj;
    if (engine::GameObject* player = playerObj.get()) {
        InputComponent = player->getComponent<InputControl>();
        FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
        FPSPlayerComponent = player->getComponent<FPSPlayer>();
        IronsightsComponent = player->getComponent<Ironsights>();
        aSource = PlayAudioAtPos::AddFlatSource(*player);
        if (sniperMode) {
            if (InputControl* input = InputComponent.get()) {
                if (engine::GameObject* change = input->GunChangeButton.get()) change->setActive(false);
                input->isManualShoot = true;
            }
        }
    }

    GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>();
    showGrenadeCount(totalGrenade);

    // An edited or corrupted stored index falls back to the unarmed slot.
    WeaponBehavior* first = record(firstWeapon);
    if (!first) {
        engine::Log::error("PlayerWeapons: firstWeapon index {0} out of range for weaponOrder", firstWeapon);
        firstWeapon = kUnarmedSlot;
        first = record(firstWeapon);
    }
    if (first) {
        CurrentWeaponBehaviorComponent = first;
        first->damage = sniperMode ? kSniperDamage : static_cast<float>(ValuesSaver::DamageValue);
        if (sniperMode && manager) {
            if (engine::Toggle* toggle = manager->autoFire.get()) {
                toggle->setIsOn(false);
                toggle->gameObject().setActive(false);
            }
        }
        // All three counts grow together so that their relation holds: with 30 rounds in a
        // 30-round clip and a ClipValue of 10, the weapon has 40 of 40 and reloads 40.
        // SelectWeapon compares bulletsToReload with bulletsPerClip, so raising just one of them
        // would make a whole-clip reload look like a shell-by-shell one.
        first->bulletsToReload += ValuesSaver::ClipValue;
        first->bulletsLeft += ValuesSaver::ClipValue;
        first->bulletsPerClip += ValuesSaver::ClipValue;
    }
    aSources.clear();
    for (engine::AudioSource* source : gameObject().getComponents<engine::AudioSource>())
        aSources.emplace_back(source);
    weaponBehaviors.clear();
    for (WeaponBehavior* w : gameObject().getComponentsInChildren<WeaponBehavior>(true))
        weaponBehaviors.emplace_back(w);
    if (WeaponBehavior* zero = record(kUnarmedSlot, false)) zero->haveWeapon = true;
    // Has to precede the count below. As the backup weapon is left out of the total, losing the
    // last ordinary weapon brings it to 0, which is what makes DropWeapon look for a fallback.
    if (WeaponBehavior* backup = record(backupWeapon, false)) {
        backup->droppable = false;
        backup->addsToTotalWeaps = false;
    }
    UpdateTotalWeapons();
    // An object that is already assigned is kept; otherwise the first active directional light is
    // taken.
    if (!sunLightObj) {
        for (engine::Light* light : engine::Light::getLights(engine::LightType::Directional)) {
            if (light->gameObject().activeInHierarchy()) {
                sunLightObj = &light->gameObject();
                break;
            }
        }
    }
    // SelectWeapon refuses a weapon that is not owned and would leave nothing raised, so the
    // unarmed slot is put in its place beforehand.
    startRoutine(SelectWeapon(owned(firstWeapon) ? firstWeapon : kUnarmedSlot));
}

// Applies the part of SelectWeapon's test that depends on the slot alone. The unarmed slot passes
// without ownership because SelectWeapon takes that away whenever another weapon is chosen. A true
// result is no promise: hidden weapons or a pulled grenade can still refuse the switch.
bool PlayerWeapons::selectable(int slot) const {
    const WeaponBehavior* weapon = record(slot, false);
    return weapon && (weapon->haveWeapon || slot == kUnarmedSlot) && weapon->cycleSelect;
}

// Ownership is granted just for the time of use; AfterInjection takes it back and returns to the
// slot kept in WeaponInjectionIndex.
void PlayerWeapons::injectionSwitchWeapon() {
    WeaponBehavior* injection = record(injectionIndex);
    if (!injection) return;
    injection->haveWeapon = true;
    startRoutine(SelectWeapon(injectionIndex));
}

void PlayerWeapons::AfterInjection() {
    // A return slot that would be refused (no longer owned) gives the weapon held before the injection,
    // else the backup weapon, else the unarmed slot: the player never stays on the injection.
    int back = WeaponInjectionIndex;
    if (!selectable(back)) {
        // Still the weapon from before the injection, because SelectWeapon's injection branch
        // changes currentWeapon but not this reference.
        const WeaponBehavior* before = CurrentWeaponBehaviorComponent.get();
        if (before && selectable(before->weaponNumber)) {
            back = before->weaponNumber;
        } else if (selectable(backupWeapon)) {
            back = backupWeapon;
        } else {
            back = kUnarmedSlot;
            if (WeaponBehavior* zero = record(kUnarmedSlot, false)) zero->haveWeapon = true;
        }
    }
    if (WeaponBehavior* injection = record(injectionIndex, false)) injection->haveWeapon = false;
    startRoutine(SelectWeapon(back));
}

void PlayerWeapons::showGrenadeCount(int count) const {
    GamePlayManager* manager = GamePlayManager::_GamePlayManager.get();
    if (!manager) manager = engine::Engine::get().findObjectOfType<GamePlayManager>();
    if (engine::Text* text = manager ? manager->GrenadesCount.get() : nullptr)
        text->setText(std::to_string(count));
}

// Saves the slot to return to before SelectWeapon overwrites currentWeapon. SelectWeapon refuses a
// switch while pullGrenadeState is set, so that flag goes up after the routine is started, whereas
// offhandThrowActive is set before it to keep the switch sound and camera motion out.
void PlayerWeapons::startOffhandThrow(WeaponBehavior& grenade) {
    if (WeaponBehavior* current = CurrentWeaponBehaviorComponent.get()) current->CancelWeaponPull(false);
    offhandThrowActive = true;
    prevWepToGrenIndex = currentWeapon;
    grenadeWeapon = grenade.weaponNumber;
    startRoutine(SelectWeapon(grenadeWeapon, true, false));
    // While an earlier throw waits to be stored, the record already counts it: it is not raised back.
    if (!grenadeStorePending_ || grenade.ammo > totalGrenade) grenade.ammo = totalGrenade;
    // Lets one store routine run at a time. The flag stays down until UpdateGrenades or OnDestroy
    // raises it, so further throws within the delay share the pending store.
    if (currentSceneChangeDetails::AddOneGrenadeInCount) {
        currentSceneChangeDetails::AddOneGrenadeInCount = false;
        startRoutine(UpdateGrenades(kGrenadeStoreDelay));
    }
    // Shows what will be left after this throw although the record still includes the grenade in
    // hand: an ammo of 5 shows 4.
    showGrenadeCount(grenade.ammo - 1);
    pullGrenadeState = true;
    grenadeThrownState = false;
}

// Writes the grenade record to the store after a delay, so several throws can share one write: if
// 5 were stored and the record is down to 3 when the wait ends, 3 is saved once. While a throw is
// still active it starts itself again and leaves the pending flag set, which keeps the chain
// single.
engine::Routine PlayerWeapons::UpdateGrenades(float time) {
    grenadeStorePending_ = true;
    co_await engine::WaitForSeconds(time);
    // What the record holds is what was really thrown: a throw that was cancelled lowers nothing.
    const WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get();
    if (grenade) {
        engine::Engine::get().store().setInt(DataBaseStrings::GrenadeCount, grenade->ammo);
        totalGrenade = grenade->ammo;
        showGrenadeCount(offhandThrowActive ? totalGrenade - 1 : totalGrenade);
    }
    // A grenade still in hand is stored by the next turn, so that every thrown one counts once.
    if (grenade && offhandThrowActive) {
        startRoutine(UpdateGrenades(time));
        co_return;
    }
    grenadeStorePending_ = false;
    currentSceneChangeDetails::AddOneGrenadeInCount = true;
}

void PlayerWeapons::SwitchPreviousWeapon() {
    startRoutine(SelectWeapon(prevWepToGrenIndex, false, true));
}

// Makes the same return as SwitchPreviousWeapon one second later. The slot is read after the wait,
// so a throw begun in the meantime decides where it goes.
engine::Routine PlayerWeapons::DisplayGrenadeSwitch() {
    co_await engine::WaitForSeconds(1.0f);
    startRoutine(SelectWeapon(prevWepToGrenIndex, false, true));
}

// Writes a count that is still waiting for its delay, as it would otherwise be lost with this
// object. AddOneGrenadeInCount outlives the object; left false, it would keep later throws from
// starting a store.
void PlayerWeapons::OnDestroy() {
    if (!grenadeStorePending_) return;
    grenadeStorePending_ = false;
    if (const WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get())
        engine::Engine::get().store().setInt(DataBaseStrings::GrenadeCount, grenade->ammo);
    currentSceneChangeDetails::AddOneGrenadeInCount = true;
}

// Works in two stages around a wait: first the slot is checked and the old weapon starts to lower,
// then the models are exchanged and the new weapon is initialised. A refusal gives the caller no
// sign, and currentWeapon changes in the second stage, so do not count on the switch right after
// starting the routine. isOffhandThrow admits a weapon that is left out of cycling;
// endOffhandThrow marks the return from a throw.
engine::Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    // The injection takes a short path that leaves WeaponInjectionIndex and
    // CurrentWeaponBehaviorComponent as they are, since AfterInjection needs both to find the way
    // back.
    if (index == injectionIndex) {
        if (engine::GameObject* injection = weaponOrder[static_cast<std::size_t>(index)].get()) {
            injection->setActive(true);
            // Without the index test, choosing the injection while it is in hand would switch off
            // the object just activated.
            if (const WeaponBehavior* current = record(currentWeapon, false);
                current && currentWeapon != index)
                current->gameObject().setActive(false);
            currentWeapon = index;
            Time::setTimeScale(kInjectionTimeScale);
        }
        co_return;
    }
    // Set before the checks, so it holds the last slot asked for even if that is refused below;
    // AfterInjection therefore tests it again.
    WeaponInjectionIndex = index;
    // This switch answers an earlier drop. Left set, the flag would have Update call selectNext
    // again.
    dropWeapon = false;
    WeaponBehavior* target = record(index);
    if (!target) co_return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if ((!target->haveWeapon && index != kUnarmedSlot) || (!target->cycleSelect && !isOffhandThrow) ||
        (walker && walker->hideWeapon) || pullGrenadeState)
        co_return;
    // Without ownership the unarmed slot is passed over by selectNext and selectPrevious. It can
    // still be chosen directly, as the check above lets it through unowned.
    if (index != kUnarmedSlot) {
        if (WeaponBehavior* zero = record(kUnarmedSlot, false)) zero->haveWeapon = false;
    }
    if (FPSPlayer* player = FPSPlayerComponent.get()) player->zoomed = false;
    // The weapon left puts its flashlight out, and a shell-by-shell reload under way goes back to rest.
    WeaponBehavior* left = CurrentWeaponBehaviorComponent.get();
    if (left && left->useLight) left->switchLight(false);
    Ironsights* sights = IronsightsComponent.get();
    // Unequal counts mark the shell-by-shell case: 1 to reload in a clip of 8 gets the reset, 30
    // in a clip of 30 does not.
    if (left && sights && sights->reloading && left->bulletsToReload != left->bulletsPerClip) {
        if (engine::Animator* anim = left->AnimatorComponent.get()) anim->setTrigger("Neutral");
        left->bulletsReloaded = 0;
    }
    if (sights) sights->reloading = false;
    if (left) left->stopRoutine("Reload");
    // Starts the lockout that Update derives as switching. It is taken before the wait, so the
    // lowering counts towards it.
    switchTime = Time::time();
    // A selection made in the level's first second, such as the one from Start, stays silent, and
    // so does an off-hand throw.
    if (Time::timeSinceLevelLoad() > 1.0f && !offhandThrowActive && !displayingGrenade) {
        if (engine::AudioSource* source = aSource.get(); source && changesnd)
            source->playOneShot(changesnd, 1.0f);
        if (engine::Camera* cam = engine::Camera::main()) {
            if (engine::Animator* camera = cam->gameObject().getComponent<engine::Animator>()) {
                camera->speed = 1.0f;
                camera->setTrigger("CamSwitch");
            }
        }
    }
    // The weapon going away lowers: running (or crawling) it drops as from a sprint.
    const bool onTheMove = walker && (walker->canRun || walker->proneMove);
    if (left && left->gameObject().activeSelf()) {
        if (engine::Animator* anim = left->AnimatorComponent.get())
            anim->setTrigger(onTheMove ? "SprintBack" : "Switch");
        if (onTheMove) left->sprintAnimState = true;
    }
    // Gives the lowering animation time before its model is switched off. In the level's first two
    // seconds there is no wait, so the first weapon appears at once.
    if (Time::timeSinceLevelLoad() > 2.0f) co_await engine::WaitForSeconds(0.2f);

    // Goes over each slot rather than just the weapon left, because after an injection the object
    // in hand is not the one CurrentWeaponBehaviorComponent names.
    for (int slot = 0; slot < static_cast<int>(weaponOrder.size()); ++slot) {
        engine::GameObject* object = weaponOrder[static_cast<std::size_t>(slot)].get();
        if (!object || slot == index) continue;
        object->transform().setPosition(transform().position());
        if (object->activeSelf()) {
            if (engine::Animator* anim = object->getComponent<engine::Animator>())
                anim->setTrigger("SprintBack");
            if (WeaponBehavior* current = CurrentWeaponBehaviorComponent.get())
                current->sprintAnimState = true;
        }
        if (WeaponBehavior* other = object->getComponent<WeaponBehavior>()) other->sprintState = true;
        object->setActive(false);
    }
    engine::GameObject& chosen = target->gameObject();
    // The sights, the player and the camera rig each keep their own reference to the weapon. They
    // are set before the model is activated and initialised, so code run by those steps finds the
    // new weapon.
    if (Ironsights* sights = IronsightsComponent.get()) {
        sights->gun = &chosen;
        sights->gunObj = &chosen;
        sights->WeaponBehaviorComponent = target;
    }
    if (FPSPlayer* player = FPSPlayerComponent.get()) player->WeaponBehaviorComponent = target;
    if (CameraControl* rig = CameraControlComponent.get()) rig->gun = &chosen;
    CurrentWeaponBehaviorComponent = target;
    chosen.setActive(true);
    if (endOffhandThrow) {
        // Back from an off-hand throw: the weapon was only lowered, so it is ready sooner.
        target->isOffhandThrow = true;
        // Shortens the lockout: a return begun at 10.0 gets here at about 10.2 and stores 9.7, so
        // switching ends some 0.3 seconds sooner than with the time set above.
        switchTime = Time::time() - 0.5f;
    }
    target->InitializeWeapon();
    currentWeapon = index;
    const engine::Vector3 local = chosen.transform().localPosition();
    // For heights under 0.3 this gives a lower starting point: a local y of 0.1 becomes 0.2 - 0.3
    // = -0.1.
    chosen.transform().setLocalPosition({local.x, 2.0f * local.y - 0.3f, local.z});
    // The weapon coming in rises: from a sprint while running or crawling, else from below.
    engine::Animator* anim = target->AnimatorComponent.get();
    if (Time::timeSinceLevelLoad() > 2.0f) {
        if (Ironsights* sights = IronsightsComponent.get()) sights->switchMove = 0.0f;
        // onTheMove dates from before the wait, so lowering and raising match even if the player
        // stops in between.
        if (anim) anim->setTrigger(onTheMove ? "SprintBack" : "SwitchReverse");
        if (onTheMove) target->sprintAnimState = true;
    } else if (anim) {
        anim->setTrigger("IdleForward");
    }
}

// Tries each other slot once, wrapping at the end: with 10 slots and slot 8 in hand the order is
// 9, 0, 1 and so on up to 7. After a drop the backup weapon is passed over, so the automatic
// switch lands on another weapon. If no slot qualifies, nothing changes.
void PlayerWeapons::selectNext() {
    const int count = static_cast<int>(weaponOrder.size());
    for (int step = 1; step < count; ++step) {
        const int slot = (currentWeapon + step) % count;
        const WeaponBehavior* weapon = record(slot, false);
        if (weapon && weapon->haveWeapon && weapon->cycleSelect && !(dropWeapon && slot == backupWeapon)) {
            startRoutine(SelectWeapon(slot));
            return;
        }
    }
}

void PlayerWeapons::selectPrevious() {
    const int count = static_cast<int>(weaponOrder.size());
    for (int step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: from slot
        // 1 of 10, step 3 gives -2, then 8.
        const int slot = ((currentWeapon - step) % count + count) % count;
        const WeaponBehavior* weapon = record(slot, false);
        if (weapon && weapon->haveWeapon && weapon->cycleSelect) {
            startRoutine(SelectWeapon(slot));
            return;
        }
    }
}

// Returns the slot asked for, or -1 for none. Holstering wins over the numbers and a lower number
// over a higher one; a list of 5 entries accepts 1 to 4. Ownership is left to SelectWeapon.
// InputComponent must be set, which Update tests before calling.
int PlayerWeapons::numberSelection() const {
    const InputControl& input = *InputComponent;
    if (input.holsterPress) return kUnarmedSlot;
    const bool presses[] = {input.selectWeap1Press, input.selectWeap2Press, input.selectWeap3Press,
                            input.selectWeap4Press, input.selectWeap5Press, input.selectWeap6Press,
                            input.selectWeap7Press, input.selectWeap8Press, input.selectWeap9Press};
    for (int n = 1; n <= 9; ++n) {
        if (presses[n - 1] && static_cast<int>(weaponOrder.size()) > n) return n;
    }
    return -1;
}

// Ownership ends first, whether or not a pickup can be created. While other counted weapons
// remain, the dropWeapon flag makes Update call selectNext; the fallback at the end covers the
// case where none do.
void PlayerWeapons::DropWeapon(int slot) {
    WeaponBehavior* weapon = record(slot);
    if (!weapon || !weapon->haveWeapon) return;
    weapon->haveWeapon = false;
    std::vector<engine::AudioSource*> sources = gameObject().getComponents<engine::AudioSource>();
    // The second source is the one Update pauses for reload and ready sounds, so such a sound ends
    // with the weapon.
    if (sources.size() > 1) sources[1]->stop();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const float strength = !walker                 ? 4.0f
                           : walker->inputY > 0.0f ? 8.0f
                           : walker->inputY < 0.0f ? 2.0f
                                                   : 4.0f;
    if (currentWeapon != kUnarmedSlot && currentWeapon != backupWeapon) dropWeapon = true;
    // Must follow the change to haveWeapon, because the test below and Update both read the new
    // total.
    UpdateTotalWeapons();
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* player = playerObj.get();
    if (weapon->weaponDropObj && cam && player) {
        const engine::Transform& body = player->transform();
        const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
        const engine::Vector3 from = thirdPerson ? body.position() : cam->transform().position();
        engine::GameObject* dropped = engine::instantiate(
            *weapon->weaponDropObj, from + body.forward() * 0.25f - engine::Vector3::up() * 0.25f,
            cam->transform().rotation());
        if (engine::Rigidbody* rb = dropped ? dropped->getComponent<engine::Rigidbody>() : nullptr) {
            rb->addForce(body.forward() * strength, engine::ForceMode::Impulse);
            const auto spin = [] { return engine::Random::value() < 0.5f ? -kDropTorque : kDropTorque; };
            rb->addRelativeTorque(engine::Vector3::up() * spin(), engine::ForceMode::Impulse);
            rb->addRelativeTorque(engine::Vector3::right() * spin(), engine::ForceMode::Impulse);
        }
    }
    // With a total of 0 Update makes no automatic switch, so the choice falls here: the backup
    // weapon if it is owned and the player has more than 1 hit point, otherwise the unarmed slot.
    if (totalWeapons == 0 && currentWeapon != kUnarmedSlot && currentWeapon != backupWeapon) {
        const FPSPlayer* state = FPSPlayerComponent.get();
        const bool backup = owned(backupWeapon) && state && state->hitPoints > 1.0f;
        startRoutine(SelectWeapon(backup ? backupWeapon : kUnarmedSlot));
    }
}

void PlayerWeapons::Update() {
    const float now = Time::time();
    const InputControl* input = InputComponent.get();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (grenadeThrownState) {
        // The grenade has left the hand: back to the weapon held before.
        SwitchPreviousWeapon();
        pullGrenadeState = grenadeThrownState = offhandThrowActive = false;
    }
    // Firing blocks this input unless hit points are below 1, so a trigger still held at that
    // point does not lock the weapon. The first two seconds are left to the initial selection.
    if (input && walker && Time::timeSinceLevelLoad() > 2.0f && Time::timeScale() > 0.0f &&
        (walker->grounded || !walker->sprintActive) && !switching && !input->toggleCameraHold &&
        (!(current && current->shooting) || (player && player->hitPoints < 1.0f)) && !walker->holdingObject) {
        const bool rotating = CameraControlComponent && CameraControlComponent->rotating;
        // The grenade input throws off-hand, not while the injection is in hand (its return would be lost)
        // nor while the walker keeps the weapons down (the grenade could not come up).
        WeaponBehavior* grenade = !grenadeOrder.empty() && grenadeOrder.front()
                                      ? grenadeOrder.front()->getComponent<WeaponBehavior>()
                                      : nullptr;
        if (grenade && currentWeapon != grenade->weaponNumber && currentWeapon != injectionIndex &&
            grenade->ammo > 0 && input->grenadeHold && !pullGrenadeState && !rotating && !walker->hideWeapon)
            startOffhandThrow(*grenade);
    }
    // Tested afresh because a throw started just above sets offhandThrowActive, which has to keep
    // drops and selections out in this same frame.
    if (input && walker && Time::timeSinceLevelLoad() > 2.0f && Time::timeScale() > 0.0f &&
        (walker->grounded || !walker->sprintActive) && !switching && !input->toggleCameraHold &&
        (!(current && current->shooting) || (player && player->hitPoints < 1.0f)) && !walker->holdingObject &&
        !sprintSwitching && !offhandThrowActive) {
        const bool rotating = CameraControlComponent && CameraControlComponent->rotating;
        if (WeaponBehavior* held = CurrentWeaponBehaviorComponent.get()) {
            if ((input->dropPress || input->xboxDpadDownPress) && currentWeapon != kUnarmedSlot &&
                !pullGrenadeState && !walker->canRun && held->droppable && !held->dropWillDupe)
                DropWeapon(currentWeapon);
            if (player && player->hitPoints < 1.0f) held->droppable = true;
        }
        // At most one selection is made per frame, with previous ahead of next and next ahead of
        // the numbers. A pending drop acts like a press of next until SelectWeapon clears it.
        if ((input->mouseWheel < 0.0f && !rotating) || input->selectPrevPress || input->xboxDpadLeftPress) {
            selectPrevious();
        } else if ((input->mouseWheel > 0.0f && !rotating) || input->selectNextPress ||
                   input->xboxDpadRightPress || (dropWeapon && totalWeapons > 0)) {
            selectNext();
        } else if (const int slot = numberSelection(); slot >= 0 && slot != currentWeapon) {
            startRoutine(SelectWeapon(slot));
        }
    }
    // Computed after the input is handled, so a switch begun in this frame closes the input from
    // the next one on.
    switching = now < switchTime + kSwitchTime;
    sprintSwitching = now < sprintSwitchTime + 0.44f;
    // A reload or ready sound holds while the game is paused and goes on from there afterwards.
    if (engine::AudioSource* other = aSources.size() > 1 ? aSources[1].get() : nullptr) {
        if (Time::timeScale() <= 0.0f && other->isPlaying()) {
            other->pause();
            audioPaused = true;
        } else if (Time::timeScale() > 0.0f && audioPaused) {
            other->unPause();
            audioPaused = false;
        }
    }
}
