#pragma once
// A small gameplay scene for the pool tests: a main camera whose camera rig names the player, the player
// with its walker and body collider, and a pool object whose registry the test fills.

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/TazmoObjectPool.h"

class PoolFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        camera.addComponent<CameraControl>().playerObj = &player;
        player.addComponent<FPSRigidBodyWalker>();
    }

    static MultiDimensionalPool entry(const engine::ObjectTemplate* t, int size, bool ignorePlayer = false) {
        MultiDimensionalPool p;
        p.poolTemplate = t;
        p.poolSize = size;
        p.ignorePlayerCollision = ignorePlayer;
        return p;
    }

    // The pool object with its registry; the pools fill when it starts, in the next frame.
    TazmoObjectPool& makePools(std::vector<MultiDimensionalPool> registry) {
        engine::GameObject& go = engine.createObject("ObjectPool");
        go.transform().setPosition({0.0f, -50.0f, 0.0f});
        auto& pools = go.addComponent<TazmoObjectPool>();
        pools.objRegistry = std::move(registry);
        engine.step();
        return pools;
    }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::GameObject& camera = engine.createObject("Main Camera");
    engine::GameObject& player = engine.createObject("Player");
    engine::CapsuleCollider& capsule = player.addComponent<engine::CapsuleCollider>();
};
