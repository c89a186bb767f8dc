/*
 * Turns the player's state into log lines by comparing each frame with what was last seen. Start
 * finds the objects once and takes the first readings. Update then compares and remembers, so a
 * line appears when something has changed, while the position line runs on a clock. The three
 * report helpers run from Update after the landing check and keep their own last-seen values. The
 * game objects are read here, not changed.
 */
#include "content/rig/PlayerRunReport.h"

#include "enemies/CharacterDamage.h"
#include "missions/GamePlayManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

bool PlayerRunReport::enabled = false;

void PlayerRunReport::Start() {
    engine::Engine& e = engine::Engine::get();
    player_ = e.findObjectOfType<FPSPlayer>();
    walker_ = e.findObjectOfType<FPSRigidBodyWalker>();
    look_ = e.findObjectOfType<SmoothMouseLook>();
    weapons_ = e.findObjectOfType<PlayerWeapons>();
    // The list is fixed here, with the hit points of this moment as the baseline; a character
    // created later gets no hit lines.
    for (CharacterDamage* target : e.findObjectsOfType<CharacterDamage>())
        targets_.emplace_back(target, target->hitPoints);
    // Due at once, so the first Update that has a player and a walker prints a position line.
    nextReport_ = engine::Time::timeSinceLevelLoad();
}

void PlayerRunReport::Update() {
    const FPSPlayer* player = player_.get();
    const FPSRigidBodyWalker* walker = walker_.get();
    // Without both, the whole frame is skipped, weapon and hit lines included, and the last-seen
    // values stay as they were.
    if (!player || !walker) return;
    const engine::Vector3 p = walker->transform().position();

    // Hit points are taken as the fall starts, so the landing line gives the net loss over the
    // whole fall: 100 at the start and 88 on landing print 12.0.
    if (walker->falling && !wasFalling_) {
        fallStart_ = walker->fallStartLevel;
        hitPointsBeforeLanding_ = player->hitPoints;
    } else if (!walker->falling && wasFalling_) {
        const float fall = fallStart_ - p.y;
        if (fall > 0.5f) {
            engine::Log::info("Player landed after a fall of {0:F2} m: damage {1:F1}", fall,
                              hitPointsBeforeLanding_ - player->hitPoints);
        }
    }
    wasFalling_ = walker->falling;
    reportWeapon();
    reportGrenadesAndInjection();
    reportHits();

    // Step and landing sounds, as the mixer heard them.
    const auto& records = engine::Engine::get().module<engine::AudioMixer>().records();
    // A list shorter than the count already read has been cut back, so reading starts again at the
    // front.
    if (recordsSeen_ > records.size()) recordsSeen_ = 0;
    for (std::size_t i = recordsSeen_; i < records.size(); ++i) {
        const engine::AudioRecord& r = records[i];
        if (r.clip.starts_with("step/") && r.action == engine::AudioAction::PlayOneShot) {
            engine::Log::info("Footstep: {0}", r.clip);
        } else if (r.clip.starts_with("land/") && r.action == engine::AudioAction::Play) {
            engine::Log::info("Landing sound: {0}", r.clip);
        }
    }
    recordsSeen_ = records.size();

    const float now = engine::Time::timeSinceLevelLoad();
    // The small tolerance lets a frame at 0.99995 s count for a report due at 1 s.
    if (now + 1e-4f < nextReport_) return;
    // Stepping from the due time, not from `now`, keeps the reports from drifting by a frame each
    // time.
    nextReport_ += interval;
    const SmoothMouseLook* look = look_.get();
    engine::Log::info(
        "Player at ({0:F2}, {1:F2}, {2:F2}), {3:F0} hit points, {4}, stamina {5:F1} s, looking {6:F0} / "
        "{7:F0} deg",
        p.x, p.y, p.z, player->hitPoints, walker->grounded ? "grounded" : "airborne",
        walker->staminaForSprintAmt, look ? look->rotationX : 0.0f, look ? look->rotationY : 0.0f);
}

void PlayerRunReport::reportWeapon() {
    const PlayerWeapons* weapons = weapons_.get();
    WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
    if (!weapon) return;
    if (weapon != weapon_.get()) {
        weapon_ = weapon;
        engine::Log::info("Weapon in hand: {0} (slot {1}), clip {2}, reserve {3}", weapon->weaponName,
                          weapon->weaponNumber, weapon->bulletsLeft, weapon->ammo);
        // Taking the new weapon's clip as the baseline keeps a switch from a clip of 5 to one of
        // 30 from printing as a reload.
        clipSeen_ = weapon->bulletsLeft;
    }
    if (weapon->bulletsLeft > clipSeen_)
        engine::Log::info("{0} reloaded: clip {1}, reserve {2}", weapon->weaponName, weapon->bulletsLeft,
                          weapon->ammo);
    else if (weapon->bulletsLeft == 0 && clipSeen_ > 0)
        engine::Log::info("{0}: clip empty, reserve {1}", weapon->weaponName, weapon->ammo);
    clipSeen_ = weapon->bulletsLeft;
}

void PlayerRunReport::reportGrenadesAndInjection() {
    const GamePlayManager* manager = GamePlayManager::_GamePlayManager.get();
    if (const engine::Text* count = manager ? manager->GrenadesCount.get() : nullptr;
        count && count->text() != grenadesShown_) {
        grenadesShown_ = count->text();
        engine::Log::info("Grenades: {0}", grenadesShown_);
    }
    const PlayerWeapons* weapons = weapons_.get();
    const FPSPlayer* player = player_.get();
    if (!weapons || !player) return;
    const bool injecting = weapons->currentWeapon == weapons->injectionIndex;
    if (injecting != injecting_) {
        injecting_ = injecting;
        engine::Log::info("Injection {0}: time scale {1:F2}, {2:F0} hit points", injecting ? "taken" : "over",
                          engine::Time::timeScale(), player->hitPoints);
    }
}

void PlayerRunReport::reportHits() {
    for (auto& [target, seen] : targets_) {
        const CharacterDamage* t = target.get();
        // A healed character also differs from `seen` and prints a negative damage.
        if (!t || t->hitPoints == seen) continue;
        engine::Log::info("Hit {0}: {1:F0} damage, {2:F0} hit points left", t->gameObject().name(),
                          seen - t->hitPoints, t->hitPoints);
        seen = t->hitPoints;
    }
}
