#pragma once
// The real "GamePlay" scene of the content, with its player rig, HUD, pools and reduced island, on a
// virtual clock of 1/64 s. Tests drive the input layer and step the clock.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"

class GamePlayFixture : public ::testing::Test {
  protected:
    GamePlayFixture() {
        ContentRegistry::registerAll();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.step();
        rig = engine::Camera::main()->gameObject().getComponent<CameraControl>();
        player = &rig->playerObj->transform();
    }

    FPSPlayer& state() const { return *player->gameObject().getComponent<FPSPlayer>(); }
    FPSRigidBodyWalker& walker() const { return *player->gameObject().getComponent<FPSRigidBodyWalker>(); }
    InputControl& input() const { return *player->gameObject().getComponent<InputControl>(); }
    SmoothMouseLook& look() const { return *rig->MouseLookComponent; }

    // Lets the player come to rest on the ground.
    void settle() { engine.runFor(0.5); }
    // Places the player (its lower sphere's centre) and stops its body.
    void teleport(engine::Vector3 position) {
        auto* body = player->gameObject().getComponent<engine::Rigidbody>();
        body->setPosition(position);
        body->setVelocity(engine::Vector3::zero());
    }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    CameraControl* rig = nullptr;
    engine::Transform* player = nullptr;
};
