#pragma once
// A small real world for the dinosaur tests: a flat 80 m ground on the navigation mesh, a stand-in
// player (tag "Player", layer 11, a capsule), the "NPC Manager" with the registry, and the content's
// templates, so each test spawns real dinosaurs and steps the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/enemies/EnemyContent.h"
#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/NPCRegistry.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"

class EnemyArena : public ::testing::Test {
  protected:
    void SetUp() override {
        ContentRegistry::registerAll();
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.setLayer(10);
        auto& box = ground.addComponent<engine::BoxCollider>();
        box.setSize({80.0f, 1.0f, 80.0f});
        box.navigationStatic = true;
        ASSERT_TRUE(engine::NavigationWorld::get().bake());

        player.setTag("Player");
        player.setLayer(11);
        player.transform().setPosition({0.0f, 1.0f, 0.0f});
        playerCapsule.setHeight(2.0f);
        playerCapsule.setRadius(0.45f);
        manager.addComponent<NPCRegistry>();
        registry = manager.getComponent<NPCRegistry>();
    }

    // A dinosaur from its template at a position, facing the player unless told otherwise.
    AI& spawn(const std::string& path, engine::Vector3 at, float yaw = 180.0f) {
        const engine::ObjectTemplate* t = engine::Resources::load(path);
        EXPECT_NE(t, nullptr) << path;
        engine::GameObject* go = engine.instantiate(*t, at, engine::Quaternion::euler(0.0f, yaw, 0.0f));
        return *go->getComponent<AI>();
    }
    AI& raptor(engine::Vector3 at, float yaw = 180.0f) { return spawn("NPCS/Raptor", at, yaw); }

    static CharacterDamage& hp(AI& ai) { return *ai.getComponent<CharacterDamage>(); }
    void run(double seconds) { engine.runFor(seconds); }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 60.0)};
    engine::GameObject& ground = engine.createObject("Ground");
    engine::GameObject& player = engine.createObject("Player");
    engine::CapsuleCollider& playerCapsule = player.addComponent<engine::CapsuleCollider>();
    engine::GameObject& manager = engine.createObject("NPC Manager");
    NPCRegistry* registry = nullptr;
};
