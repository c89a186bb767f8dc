#pragma once
// The gameplay scene after the menu's hand-over, with its real player rig, arsenal, HUD and pools: the
// stored keys and carried values are set before it loads. A plain target on the characters' layer shows
// where a shot goes.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "player/GamePlayFixture.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Input;
using engine::Vector3;

// The gameplay scene after the menu's hand-over: stored keys and carried values set before it loads.
class ArsenalFixture : public ::testing::Test {
  protected:
    void load() {
        ContentRegistry::registerAll();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.runFor(2.5);  // the arsenal switches only after the level's first 2 s
        rig = engine::Camera::main()->gameObject().getComponent<CameraControl>();
        weapons = rig->weaponObj->getComponent<PlayerWeapons>();
    }
    WeaponBehavior& current() const { return *weapons->CurrentWeaponBehaviorComponent; }
    WeaponBehavior& slot(int i) const {
        return *weapons->weaponOrder[static_cast<std::size_t>(i)]->getComponent<WeaponBehavior>();
    }
    engine::SettingsStore& store() { return engine.store(); }

    // A box on the characters' layer 5 m ahead of the camera, with a damage receiver and a brain.
    CharacterDamage& target(bool brainEnabled = true, bool follows = false) {
        engine::GameObject& box = engine.createObject("Target");
        box.setLayer(13);
        box.setTag("Flesh");
        box.transform().setPosition(rig->transform().position() + rig->transform().forward() * 5.0f);
        box.addComponent<engine::BoxCollider>();
        auto& brain = box.addComponent<AI>();
        brain.setEnabled(brainEnabled);
        brain.followPlayer = follows;
        auto& damage = box.addComponent<CharacterDamage>();
        damage.hitPoints = 1000.0f;
        return damage;
    }
    void pressFire() {
        Input::setButton("Fire", true);
        engine.step();
        Input::setButton("Fire", false);
        engine.step();
    }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    CameraControl* rig = nullptr;
    PlayerWeapons* weapons = nullptr;
};
