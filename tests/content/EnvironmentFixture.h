#pragma once
// The real gameplay scene with its player rig, standing on one of the mission environments instead of
// the reduced island, without a mission.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/environments/DinoIsland.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/CameraControl.h"

class EnvironmentFixture : public ::testing::Test {
  protected:
    explicit EnvironmentFixture(const char* environmentPath) {
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.step();
        const std::string reduced(kDinoIslandPath.substr(kDinoIslandPath.find('/') + 1));
        if (engine::GameObject* stand_in = engine.findObject(reduced)) engine::destroy(*stand_in);
        environment = engine.instantiate(*engine::Resources::load(environmentPath));
        engine.step();
        rig = engine::Camera::main()->gameObject().getComponent<CameraControl>();
        player = rig->playerObj.get();
    }
    ~EnvironmentFixture() override { engine::Input::releaseAll(); }

    // Places the player's feet at `feet` and stops its body.
    void teleport(engine::Vector3 feet) {
        auto* body = player->getComponent<engine::Rigidbody>();
        body->setPosition(feet + engine::Vector3(0.0f, 0.45f, 0.0f));
        body->setVelocity(engine::Vector3::zero());
    }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::GameObject* environment = nullptr;
    CameraControl* rig = nullptr;
    engine::GameObject* player = nullptr;
};
