/*
 * Awake runs two steps in order: buildMission turns the stored mode and mission number into
 * lighting, an environment object and a mission object, and handOver passes the scene references
 * to the controller found on that mission object. The kModes table supplies both resource names,
 * and the two path builders read it. levelObject carries the result from the first step to the
 * second, so handOver has to come after buildMission. A missing resource is logged and leaves its
 * object unset, while missing settings or an unknown mode stop the build before anything is
 * created.
 */
#include "missions/LevelManager.h"

#include <exception>

#include "enemies/CustomEnemySpawner.h"
#include "foundation/DataBaseStrings.h"
#include "missions/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr float kSnowSunIntensity = 0.1f;
constexpr int kFreePlayNumber = 21;  // mission number n of free play ("SelectedLevel" 20)

struct ModeResources {
    const char* environment;
    const char* missionFolder;
};

// Index: the stored mode. The spider mode shares the forest's missions.
constexpr ModeResources kModes[] = {
    {"Assets/DINOISLAND", "Mode1"}, {"Assets/DINODesert", "Mode2"}, {"Assets/DINOSnow", "Mode3"},
    {"Assets/DINOISLAND", "Mode4"}, {"Assets/DINOISLAND", "Mode1"},
};
// Taken from the table, so the range checks below follow when a row is added.
constexpr int kModeCount = static_cast<int>(sizeof(kModes) / sizeof(kModes[0]));

// Free play places its dinosaurs' spawners inactive; they wake after the hand-over, so the enemies they
// create get the controller's weapon holder and popup spawner, as a mission's wave dinosaurs do.
void wakeFreePlaySpawners(engine::GameObject& mission) {
    // The true argument takes in inactive objects; without it the sleeping spawners would be
    // passed over.
    for (CustomEnemySpawner* spawner : mission.getComponentsInChildren<CustomEnemySpawner>(true)) {
        spawner->gameObject().setActive(true);
    }
}

}  // namespace

std::string LevelManager::environmentPath(int mode) {
    return mode >= 0 && mode < kModeCount ? kModes[mode].environment : "";
}

// Mode 4 with n 3 gives "Mode1/Level_3", the same mission as mode 0.
std::string LevelManager::missionPath(int mode, int n) {
    if (mode < 0 || mode >= kModeCount) return "";
    return std::string(kModes[mode].missionFolder) + "/Level_" + std::to_string(n);
}

void LevelManager::Awake() {
    try {
        // An exception ends here as a log line and the hand-over is skipped. Awake does not remove
        // objects created before it.
        if (!buildMission()) return;
    } catch (const std::exception& ex) {
        engine::Log::error("Initialization failed: {0}", ex.what());
        return;
    }
    handOver();
}

bool LevelManager::buildMission() {
    engine::Engine& e = engine::Engine::get();
    engine::SettingsStore& store = e.store();
    // Both keys must exist, as the defaults of getInt would otherwise quietly build mission 1 of
    // mode 0.
    if (!store.hasKey(DataBaseStrings::SelectedLevel) || !store.hasKey(DataBaseStrings::Mode)) {
        engine::Log::error(
            "LevelManager: the stored keys \"{0}\" and \"{1}\" are missing; no mission is built",
            DataBaseStrings::SelectedLevel, DataBaseStrings::Mode);
        return false;
    }
    // The stored number counts from 0 and missions from 1: a stored 4 loads Level_5.
    const int n = store.getInt(DataBaseStrings::SelectedLevel, 0) + 1;
    const int mode = store.getInt(DataBaseStrings::Mode, 0);
    // Checked before the lighting is touched and before kModes is indexed in the error message
    // below.
    if (mode < 0 || mode >= kModeCount) return false;

    if (mode == 1) {
        engine::RenderSettings::current().skybox = DesertSkybox;
    } else if (mode == 2) {
        engine::Light* light = DirectionalLight ? DirectionalLight->getComponent<engine::Light>() : nullptr;
        if (light) {
            light->intensity = kSnowSunIntensity;
        } else {
            engine::Log::error("DirectionalLight or Light component is missing.");
        }
        engine::RenderSettings::current().ambientSkyColor = engine::Color::white();
        engine::RenderSettings::current().ambientEquatorColor = engine::Color::gray();
    }

    const std::string environment = environmentPath(mode);
    if (const engine::ObjectTemplate* t = engine::Resources::load(environment)) {
        environmentObject = e.instantiate(*t);
        if (environmentObject) environmentObject->setActive(true);
        // The dinosaurs walk on the environment's mesh, baked once the scene has loaded. Free play creates
        // its first ones while the scene is still loading (at the hand-over below), so it bakes now.
        engine::NavigationWorld& navigation = engine::NavigationWorld::get();
        if (n == kFreePlayNumber) navigation.bake();
    } else {
        engine::Log::error("Resource not found: {0}", environment);
    }

    const std::string mission = missionPath(mode, n);
    // A mission that fails to load still ends in true; handOver then finds levelObject empty and
    // stops with its own error.
    if (const engine::ObjectTemplate* t = engine::Resources::load(mission)) {
        levelObject = e.instantiate(*t);
    } else {
        engine::Log::error("Level resource not found: {0}/Level_{1}", kModes[mode].missionFolder, n);
    }
    return true;
}

void LevelManager::handOver() {
    if (!levelObject) {
        engine::Log::error("levelObject is null after resource load");
        return;
    }
    levelControl = levelObject->getComponent<LevelControl>();
    LevelControl* control = levelControl.get();
    if (!control) {
        engine::Log::error("LevelControl component missing on levelObject");
        return;
    }
    control->inputControl = _inputControl;
    control->Player = _Player;
    control->wpB = _wpB;
    control->uITextController = _uITextController;
    control->FpsWeapons = FpsWeapons;
    control->FPSCamera = FpsCamera;
    control->myFpsPlayer = fpsPlayerRef;
    // Read from the store again because n is local to buildMission. The spawners wake only after
    // the references above are set.
    if (engine::Engine::get().store().getInt(DataBaseStrings::SelectedLevel, 0) + 1 == kFreePlayNumber) {
        wakeFreePlaySpawners(*levelObject);
    }
}
