// "GamePlay", the one gameplay scene: the player rig, the HUD, the object pools, the light and the
// environment. Each subsystem adds its roots with one call.

#include "content/SceneNames.h"
#include "content/enemies/EnemyContent.h"
#include "content/environments/DinoIsland.h"
#include "content/missions/GamePlayManagers.h"
#include "content/rig/PlayerRig.h"
#include "content/rig/PlayerRunReport.h"
#include "content/rig/RigAssets.h"
#include "content/scenes/Scenes.h"
#include "content/ui/Hud.h"
#include "foundation/DataBaseStrings.h"
#include "foundation/GCCollector.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "player/InputControl.h"
#include "weapons/TazmoObjectPool.h"

using engine::GameObject;

namespace {

void addSun() {
    GameObject& sun = engine::Engine::get().createObject("Sun");
    sun.transform().setRotation(engine::Quaternion::euler(50.0f, -30.0f, 0.0f));
    // Far up toward the light, so that a line from anywhere in the level to the sun runs toward it.
    sun.transform().setPosition(-sun.transform().forward() * 2000.0f);
    auto& light = sun.addComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.intensity = 1.0f;
}

void addObjectPool() {
    GameObject& pool = engine::Engine::get().createObject("ObjectPool");
    pool.transform().setPosition({0.0f, -100.0f, 0.0f});
    pool.addComponent<TazmoObjectPool>().objRegistry = gamePlayPoolRegistry();
}

}  // namespace

GameObject* addPlayerRoots(engine::Vector3 start) {
    engine::Engine& e = engine::Engine::get();
    GameObject* rig = e.instantiate(kPlayerRigPath, start, engine::Quaternion::identity());
    if (!rig) {
        engine::Log::error("GamePlay: template \"{0}\" is not registered", kPlayerRigPath);
        return nullptr;
    }
    rig->setName("PlayerRig");
    GameObject* player = rigPlayer(*rig);
    const Hud hud = buildHud(player ? player->getComponent<InputControl>() : nullptr);
    wireRigToHud(*rig, hud.links);
    addObjectPool();
    addEnemyRoots(*hud.root);
    return rig;
}

void addEnemyRoots(GameObject& hud) {
    addDinosaurRoots(hud);
}

void addStandInEnvironment() {
    if (!engine::Engine::get().instantiate(kDinoIslandPath, engine::Vector3::zero(),
                                           engine::Quaternion::identity()))
        engine::Log::error("GamePlay: template \"{0}\" is not registered", kDinoIslandPath);
}

void buildGamePlayScene() {
    addSun();
    // A chosen mission brings its environment (LevelManager); without one the scene stands on the
    // reduced island.
    if (!mission_content::missionChosen()) addStandInEnvironment();
    addPlayerRoots(kDinoIslandStart);
    mission_content::addMissionRoots();
    engine::Engine::get().createObject("GC").addComponent<GCCollector>();
    if (PlayerRunReport::enabled)
        engine::Engine::get().createObject("RunReport").addComponent<PlayerRunReport>();
}

void prepareGamePlayHandOver() {
    // What the menu's hand-over carries for the pistol. The mission choice of the store is left as it is:
    // a data folder without one opens the reduced island with no mission, one where the menu chose a
    // mission plays that mission.
    engine::SettingsStore& store = engine::Engine::get().store();
    store.setInt(DataBaseStrings::WeaponSelected, 0);
    store.setInt(DataBaseStrings::ISweaponPurchased + "Pistol", 1);  // the catalogue's first weapon is owned
    const int level = store.getInt(DataBaseStrings::WeaponLevel + "Pistol", 0);
    const float power = store.getFloat(DataBaseStrings::TalentPower, 0.0f);
    ValuesSaver::DamageValue = level + 20 + static_cast<int>(engine::Mathf::trunc(power / 500.0f * 100.0f));
    ValuesSaver::HealthValue =
        static_cast<int>(engine::Mathf::trunc(store.getFloat(DataBaseStrings::TalentHP, 0.0f)));
    ValuesSaver::ClipValue =
        static_cast<int>(engine::Mathf::trunc(store.getFloat(DataBaseStrings::TalentClip, 0.0f) * 0.5f));
    // The playground (no mission chosen) also gives the examples the shotgun, and the three grenades of
    // the menu's first run.
    if (!mission_content::missionChosen()) {
        store.setInt(DataBaseStrings::ISweaponPurchased + "Shotgun", 1);
        if (!store.hasKey(DataBaseStrings::GrenadeCount)) store.setInt(DataBaseStrings::GrenadeCount, 3);
    }
    currentSceneChangeDetails::sceneName = std::string(SceneNames::GamePlay);
    PlayerRunReport::enabled = true;
}
