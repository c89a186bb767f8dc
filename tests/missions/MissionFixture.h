#pragma once
// A small gameplay world for the missions' tests: an engine on a binary-exact virtual clock, the HUD
// pieces the managers link to, the managers and panels from content, and mission objects whose wave
// entries are plain objects that a test activates, keeps or destroys as the enemy code would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/missions/GamePlayManagers.h"
#include "foundation/currentSceneChangeDetails.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace missions_test {

class MissionWorld {
  public:
    MissionWorld() {
        engine::Log::setConsoleEnabled(false);
        currentSceneChangeDetails::resetToStartValues();
        store().setInt("Mode", 0);
        store().setInt("SelectedLevel", 0);
    }
    virtual ~MissionWorld() = default;

    engine::SettingsStore& store() { return e.store(); }

    // The HUD canvas with the navigation overlay and the controls and readouts the managers link to.
    engine::GameObject& makeHud() {
        engine::GameObject& hud = engine::Ui::createObject("HUD");
        hud.addComponent<engine::Canvas>();
        hud.addComponent<engine::HudNavigationOverlay>();
        for (const char* name : {"TotalEnemiesText", "EnemiesLeftText", "GrenadesCount"}) {
            engine::Ui::createObject(name, &hud.transform()).addComponent<engine::Text>();
        }
        for (const char* name : {"Firebutton01", "Firebutton02", "trackPad"}) {
            engine::Ui::createObject(name, &hud.transform());
        }
        engine::Ui::createObject("autoFire", &hud.transform()).addComponent<engine::Toggle>();
        hud_ = &hud;
        return hud;
    }

    // The managers and panels as the gameplay scene has them, woken and started.
    GamePlayManager& makeManager() {
        {
            engine::Engine::BuildScope scope(e);
            manager_ = &mission_content::buildGamePlayManagers(hud_ ? *hud_ : makeHud());
        }
        return *manager_;
    }

    // A mission object with waves of the given sizes; every entry is an inactive plain object.
    LevelControl& makeMission(const std::vector<int>& sizes, float delay = 1.0f) {
        engine::GameObject* root = nullptr;
        {
            engine::Engine::BuildScope scope(e);
            root = &e.createObject("Level_1");
            root->setActive(false);
            control_ = &root->addComponent<LevelControl>();
            control_->StartPoint = &e.createObject("StartPoint", &root->transform());
            for (std::size_t w = 0; w < sizes.size(); ++w) {
                LevelControl::EnemyWave wave;
                wave.enemyAciveDelay = delay;
                for (int i = 0; i < sizes[w]; ++i) {
                    engine::GameObject& dino = e.createObject(
                        "Dino_" + std::to_string(w) + "_" + std::to_string(i), &root->transform());
                    dino.setActive(false);
                    wave.enemyRefrence.emplace_back(&dino);
                }
                control_->enemyWave.push_back(std::move(wave));
            }
        }
        // As if the level manager had created it.
        if (LevelManager* lm = manager_ ? manager_->level_Manager.get() : nullptr) {
            lm->levelObject = root;
            lm->levelControl = control_;
        }
        return *control_;
    }

    // Starts the mission: the object activates (wake, enable) and starts on the next frame.
    void startMission() {
        control_->gameObject().setActive(true);
        e.step();
    }

    // The wave entries of a wave that are active now.
    int activeIn(int wave) const {
        int n = 0;
        for (const auto& ref : control_->enemyWave[static_cast<std::size_t>(wave)].enemyRefrence) {
            if (ref && ref->activeSelf()) ++n;
        }
        return n;
    }
    // Destroys every entry of a wave, as the enemy code does once a body is gone.
    void destroyWave(int wave) {
        for (const auto& ref : control_->enemyWave[static_cast<std::size_t>(wave)].enemyRefrence) {
            if (ref) e.destroy(*ref);
        }
    }

    // An object under the HUD by name (panels, buttons, texts).
    engine::GameObject* hudObject(std::string_view name) const { return find(*hud_, name); }
    std::string hudText(std::string_view name) const {
        engine::GameObject* o = hudObject(name);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<missing " + std::string(name) + ">";
    }
    bool shown(std::string_view name) const {
        engine::GameObject* o = hudObject(name);
        return o && o->activeInHierarchy();
    }
    // Clicks a HUD button by name through its bound calls.
    void click(std::string_view name) {
        engine::GameObject* o = hudObject(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Button* b = o->getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->onClick.invoke();
    }
    int gold() { return store().getInt("Gold", 0); }

    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::LogCapture log;

  protected:
    static engine::GameObject* find(engine::GameObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (engine::Transform* c : root.transform().children()) {
            if (engine::GameObject* f = find(c->gameObject(), name)) return f;
        }
        return nullptr;
    }

    engine::GameObject* hud_ = nullptr;
    GamePlayManager* manager_ = nullptr;
    LevelControl* control_ = nullptr;
};

class MissionFixture : public ::testing::Test, public MissionWorld {};

}  // namespace missions_test
