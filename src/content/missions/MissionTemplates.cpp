/*
 * Registers one template per mission folder and number, each with a callback that builds the
 * mission's object tree under a given root. The callback runs buildMission, which adds the
 * LevelControl, sets its ranges, sounds and start point, and then builds either numbered waves or
 * the free-play spawners before it places pickups and extras. The builders share that one
 * LevelControl by reference, so it has to be created first. Positions are worked out from the
 * mode's start point, which keeps the spawn arc, markers and pickups in line with each other.
 */
#include "content/missions/MissionTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/data/Missions.h"
#include "content/environments/Environments.h"
#include "content/menu/MenuWidgets.h"
#include "enemies/CustomEnemySpawner.h"
#include "missions/LevelControl.h"
#include "missions/StartPosRainy.h"
#include "missions/StartPosition.h"
#include "missions/StartingCutsceneManager.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace mission_content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Degrees in one radian: dividing by it turns degrees into radians for sin and cos, multiplying
// turns the result of atan2 back into degrees.
constexpr float kDegrees = 57.29578f;
constexpr float kFreePlayMarkerAhead = 12.0f;

// What a template's callback needs to know. It owns its path string, so a copy stays valid after
// registration has finished. The folder only names the path, while mode selects the tables;
// kFolderMode links the two.
struct MissionSpec {
    int folder;  // 0..3: the template folder "Mode<folder + 1>"
    int mode;    // the mode whose tables the folder uses
    int n;       // 1..21
    std::string path;
};

// The position and heading are local to the parent, so objects move with the mission root. The yaw
// turns about the vertical axis only.
GameObject& child(GameObject& parent, std::string name, const Vector3& position, float yawDegrees = 0.0f) {
    GameObject& o = engine::Engine::get().createObject(std::move(name), &parent.transform());
    o.transform().setLocalPosition(position);
    o.transform().setLocalRotation(engine::Quaternion::euler(0.0f, yawDegrees, 0.0f));
    return o;
}

// The sniper mode has a start of its own and the others share one. Take the start from here, so
// that spawners and pickups follow the same point.
Vector3 startOf(int mode) {
    return mode == Missions::kSniper ? environment_content::kSniperStart : environment_content::kStart;
}

// Point i of `count` of wave `wave` on the mode's spawn arc ahead of the start, on the ground, with the
// heading that faces the start. Near and far points alternate; each wave has rings of its own (the
// first two waves between the first wave's two), and every second wave's points lie half a gap aside: a
// dinosaur never comes out where one of an earlier wave may lie dead.
Vector3 arcPoint(int mode, int i, int count, int wave, float& yaw) {
    const Missions::SpawnArc& arc = mode == Missions::kSniper ? Missions::kSniperArc : Missions::kArc;
    const Vector3 start = startOf(mode);
    const float shift = wave % 2 == 1 ? 0.5f : 0.0f;
    // The extra 0.5 in the divisor leaves room for the shift, so t stays within 0 and 1. With five
    // points, an even wave runs from 0 to 4 / 4.5 = 0.89 and an odd one from 0.5 / 4.5 = 0.11 to
    // 1. A single point gets 0.5, straight ahead, and avoids the spread altogether.
    const float t =
        count > 1 ? (static_cast<float>(i) + shift) / (static_cast<float>(count - 1) + 0.5f) : 0.5f;
    const float angle = (-arc.halfAngleDegrees + 2.0f * arc.halfAngleDegrees * t) / kDegrees;
    // Waves after the fourth reuse the last row of rings, because the index is held between 0 and
    // 3.
    const auto& ranks = Missions::kWaveRings[static_cast<std::size_t>(std::clamp(wave, 0, 3))];
    const float ringStep = (arc.farDistance - arc.nearDistance) / Missions::kWaveRingsPerGap;
    const float distance = arc.nearDistance + ringStep * static_cast<float>(ranks[i % 2 == 0 ? 0 : 1]);
    const float x = start.x + distance * std::sin(angle);
    const float z = start.z + distance * std::cos(angle);
    // The x difference goes first because a heading of 0 looks along +z. A point straight ahead of
    // the start gives atan2(0, negative), which is 180 degrees: it looks back at the start.
    yaw = std::atan2(start.x - x, start.z - z) * kDegrees;
    const std::string_view environment = Missions::kModes[static_cast<std::size_t>(mode)].environment;
    return {x, environment_content::groundHeight(environment, x, z), z};
}

CustomEnemySpawner& spawner(GameObject& parent, LevelControl& control, std::string name,
                            std::string_view species, bool coward, const Vector3& position, float yaw,
                            bool active) {
    GameObject& o = child(parent, std::move(name), position, yaw);
    // Set before the component is added, so with active false the spawner gets its species and its
    // control while the object is still off.
    o.setActive(active);
    CustomEnemySpawner& s = o.addComponent<CustomEnemySpawner>();
    s.EnemyNameToInstantiate = std::string(species);
    s.isEnemyCoward = coward;
    s.levelControl = &control;
    return s;
}

void buildWaves(GameObject& root, LevelControl& control, const MissionSpec& m) {
    const Missions::ModeTable& mode = Missions::kModes[static_cast<std::size_t>(m.mode)];
    const int waves = Missions::wavesFor(m.n);
    for (int w = 0; w < waves; ++w) {
        GameObject& node = child(root, "Wave_" + std::to_string(w), Vector3::zero());
        LevelControl::EnemyWave wave;
        wave.enemyAciveDelay = Missions::activationDelay(m.n);
        const int size = Missions::waveSize(m.n, w);
        // The boss belongs to the last wave only and is added on top of its normal size. With a
        // size of 4 the count becomes 5, index 4 is the boss, and the arc is spread over all five.
        const bool boss = Missions::hasBoss(m.n) && w == waves - 1;
        const int count = size + (boss ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            const bool isBoss = boss && i == size;
            const std::string_view species =
                isBoss ? Missions::kBossSpecies : Missions::speciesFor(mode, m.n, w, i);
            float yaw = 0.0f;
            const Vector3 at = arcPoint(m.mode, i, count, w, yaw);
            // The boss is excluded before isCoward is asked, so it is not marked a coward whatever
            // the species table says.
            CustomEnemySpawner& s =
                spawner(node, control, "Spawner_" + std::to_string(w) + "_" + std::to_string(i), species,
                        !isBoss && Missions::isCoward(species, i), at, yaw, false);
            wave.enemyRefrence.emplace_back(&s.gameObject());
        }
        // The wave is moved because it is rebuilt on each pass; its references have to be added
        // before this line.
        control.enemyWave.push_back(std::move(wave));
    }
    control.TotalWaves = waves;
    if (Missions::hasBoss(m.n)) {
        control.isIncludeBoss = true;
        // Wave numbers count from zero here: with three waves the boss wave is 2, the same wave
        // that received the extra spawner above.
        control.bossWaveNo = {waves - 1};
    }
}

void buildFreePlay(GameObject& root, LevelControl& control, const MissionSpec& m) {
    const Missions::ModeTable& mode = Missions::kModes[static_cast<std::size_t>(m.mode)];
    for (int i = 0; i < Missions::kFreePlaySpawners; ++i) {
        // The first six spawners go twice through the first three species of the pool, 0 1 2 0 1
        // 2, so the pool needs at least three. Those from index 6 on use the gallery species.
        const std::string_view species =
            i >= 6 ? Missions::kGallerySpecies : mode.pool[static_cast<std::size_t>(i % 3)];
        float yaw = 0.0f;
        // The spawners are placed as one wave, number 0, over a single arc. No EnemyWave is
        // recorded for them, so free play leaves the control's wave list empty.
        const Vector3 at = arcPoint(m.mode, i, Missions::kFreePlaySpawners, 0, yaw);
        // Built inactive like the waves' spawners: LevelManager wakes them once it has handed the
        // controller the player's references, which their enemies' links come from.
        spawner(root, control, "Spawner_" + std::to_string(i), species, Missions::isCoward(species, i), at,
                yaw, false);
    }
    const Vector3 start = startOf(m.mode);
    child(root, "StartPosition", {start.x, 0.0f, start.z + kFreePlayMarkerAhead})
        .addComponent<StartPosition>();
    if (m.mode == Missions::kSniper) {
        child(root, "StartPosRainy", environment_content::kSniperNestFoot).addComponent<StartPosRainy>();
    }
}

// A pickup or an extra from its template, placed relative to the start, or a line naming the template
// while the build does not carry it.
void placeTemplate(GameObject& root, const MissionSpec& m, const char* path, const Vector3& offset) {
    const engine::ObjectTemplate* t = engine::Resources::load(path);
    if (!t) {
        engine::Log::warning("Mission {0}: no template \"{1}\"; its place stays empty", m.path, path);
        return;
    }
    const Vector3 start = startOf(m.mode);
    // The offset is added along the world axes without turning; +z is ahead, as in arcPoint. The
    // health pickup thus lies 4 to the side, 0.5 up and 6 ahead of the start.
    const Vector3 at{start.x + offset.x, start.y + offset.y, start.z + offset.z};
    engine::Engine::get().instantiate(*t, at, engine::Quaternion::identity(), &root.transform());
}

void buildPickupsAndExtras(GameObject& root, LevelControl& control, const MissionSpec& m) {
    const Missions::Pickups p = Missions::pickupsFor(m.n);
    if (p.health) placeTemplate(root, m, "Pickup/Health", {4.0f, 0.5f, 6.0f});
    if (p.grenades) placeTemplate(root, m, "Pickup/Ammo_14", {-4.0f, 0.5f, 6.0f});
    if (p.gem) placeTemplate(root, m, "Pickup/Gem", {0.0f, 0.5f, 10.0f});
    if (p.injection) placeTemplate(root, m, "Pickup/Injection", {6.0f, 0.5f, 2.0f});
    if (p.tryWeapon) placeTemplate(root, m, "Pickup/TryWeapon", {-6.0f, 0.5f, 2.0f});
    if (p.shotgun) placeTemplate(root, m, "Pickup/Weapon_4", {2.0f, 0.5f, 4.0f});
    // The helicopter flies its own route around the middle; the launchers stand on both flanks ahead.
    if (Missions::hasHelicopter(m.mode, m.n)) placeTemplate(root, m, "Ord/Heli", {0.0f, 0.0f, 60.0f});
    if (Missions::hasLaunchers(m.mode, m.n)) {
        placeTemplate(root, m, "Ord/MissileLauncher", {-30.0f, 0.0f, 40.0f});
        placeTemplate(root, m, "Ord/MissileLauncher", {30.0f, 0.0f, 40.0f});
    }
    // The control's link is set only for missions with a cutscene; otherwise it keeps its default.
    if (Missions::hasCutscene(m.mode, m.n)) {
        GameObject& cutscene = child(root, "StartingCutscene", Vector3::zero());
        cutscene.addComponent<StartingCutsceneManager>();
        control.StartingCutscene = &cutscene;
    }
}

void buildMission(GameObject& root, const MissionSpec& m) {
    using menu_content::clip;
    // Added before anything else because the builders below store its address in their spawners or
    // write into it.
    LevelControl& control = root.addComponent<LevelControl>();
    const Missions::ModeTable& mode = Missions::kModes[static_cast<std::size_t>(m.mode)];
    control._shootRange = mode.ranges.shoot;
    control._attackRange = mode.ranges.attack;
    control._listenRange = mode.ranges.listen;
    control.EnemyInitHealthValue = Missions::kHitPointsBase;
    control.EnemyIncrementHealthValue = Missions::kHitPointsStep;
    control.gogoAudioClip = clip("vo/go", 1.0f);
    control.readyAudioClip = clip("vo/ready", 1.2f);
    control.youWinAudioClip = clip("vo/you_win", 2.0f);
    control.hideAfter = Missions::kBossAlertTime;
    control.totalDistance = 0.0f;
    control.currentDistance = 0.0f;
    control.StartPoint = &child(root, "StartPoint", startOf(m.mode));

    GameObject& alert = engine::Ui::createObject("BossAlert", &root.transform());
    alert.addComponent<engine::Canvas>();
    menu_content::text(alert, "BossAlertText", "BOSS INCOMING!");
    // Switched off after the text is in place, so the whole alert appears at once when the object
    // is switched on. It is built for missions without a boss as well.
    alert.setActive(false);
    control.BossAlert = &alert;

    // Free play is an ordinary mission number in the path but has no waves, so exactly one of the
    // two builders runs. Pickups and extras follow in both cases.
    if (m.n == Missions::kFreePlayNumber) {
        buildFreePlay(root, control, m);
    } else {
        buildWaves(root, control, m);
    }
    buildPickupsAndExtras(root, control, m);
}

}  // namespace

// Folders count from zero in code and from one in the path: folder 0 and mission 3 give
// "Mode1/Level_3".
std::string missionTemplatePath(int folder, int n) {
    return "Mode" + std::to_string(folder + 1) + "/Level_" + std::to_string(n);
}

void registerMissionTemplates() {
    for (int folder = 0; folder < Missions::kFolderCount; ++folder) {
        // The upper bound is included, so the free-play number gets a template as the last of its
        // folder.
        for (int n = 1; n <= Missions::kFreePlayNumber; ++n) {
            MissionSpec spec{folder, Missions::kFolderMode[static_cast<std::size_t>(folder)], n,
                             missionTemplatePath(folder, n)};
            // The callback keeps its own copy of spec, since the local one ends with this pass of
            // the loop and a reference to it would dangle. Nothing is built during registration
            // itself by this code; it only hands over the callback.
            engine::Resources::add({spec.path, true, [spec](GameObject& root) { buildMission(root, spec); }});
        }
    }
}

}  // namespace mission_content
