// The props yard of an environment with the real player rig: climbing its ledge by the edge, the rocket
// prop's push and the weapon spawn's template.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/environments/DinoIsland.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/CameraControl.h"
#include "player/EdgeClimbTrigger.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/RPGScript.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponSpawn.h"

using namespace engine;

namespace {

// The gameplay scene standing on the desert instead of the reduced island (the desert is flat, so the
// yard's heights are those of the ground).
class PropsYardTest : public ::testing::Test {
  protected:
    PropsYardTest() {
        Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.step();
        if (GameObject* reduced = engine.findObject(std::string(kDinoIslandPath.substr(7))))
            engine::destroy(*reduced);
        desert = engine.instantiate(*Resources::load("Assets/DINODesert"));
        engine.step();
        rig = Camera::main()->gameObject().getComponent<CameraControl>();
        player = rig->playerObj.get();
    }
    ~PropsYardTest() override { Input::releaseAll(); }

    GameObject& yardObject(const char* name) {
        Transform* t = desert->transform().find(std::string("PropsYard/") + name);
        if (!t) t = desert->transform().find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
    void teleport(Vector3 feet) {
        auto* body = player->getComponent<Rigidbody>();
        body->setPosition(feet + Vector3(0.0f, 0.45f, 0.0f));
        body->setVelocity(Vector3::zero());
    }

    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject* desert = nullptr;
    CameraControl* rig = nullptr;
    GameObject* player = nullptr;
};

}  // namespace

TEST_F(PropsYardTest, WalkingIntoTheEdgeLiftsThePlayerOntoTheLedgeAndTheEdgeWaitsForItsActivator) {
    GameObject& ledge = yardObject("Ledge");
    GameObject& edge = yardObject("Edge");
    auto* box = edge.getComponent<BoxCollider>();
    ASSERT_NE(edge.getComponent<EdgeClimbTrigger>(), nullptr);
    const Vector3 foot = yardObject("EdgeActivator").transform().position();
    teleport({foot.x, 0.0f, foot.z});
    rig->MouseLookComponent->rotationX = 0.0f;  // facing the ledge (+z)
    engine.runFor(0.5);

    Input::setButton("Forward", true);
    const float ledgeTop = ledge.getComponent<BoxCollider>()->bounds().max().y;
    const bool onTop = engine.runUntil(
        [&] {
            const Vector3 p = player->transform().position();
            return p.y > ledgeTop && p.z > ledge.transform().position().z - 0.2f;
        },
        6.0);
    Input::setButton("Forward", false);
    EXPECT_TRUE(onTop);
    engine.runFor(1.0);
    EXPECT_FALSE(player->getComponent<FPSRigidBodyWalker>()->climbing);
    EXPECT_FALSE(box->enabled());  // spent until the player passes the activator again

    teleport({foot.x, 0.0f, foot.z});
    engine.runFor(0.2);
    EXPECT_TRUE(box->enabled());
}

TEST_F(PropsYardTest, TheRocketPropShootsAtItsBackstopAndStaysThere) {
    GameObject& rocket = yardObject("RocketProp");
    GameObject& backstop = yardObject("RocketBackstop");
    ASSERT_NE(rocket.getComponent<RPGScript>(), nullptr);
    const Vector3 from = rocket.transform().position();
    engine.runFor(3.0);
    EXPECT_FALSE(rocket.getComponent<RPGScript>()->launch);
    const Vector3 at = rocket.transform().position();
    const float face = backstop.getComponent<BoxCollider>()->bounds().max().z;
    EXPECT_LT(at.z, from.z - 1.0f);  // it flew forward, toward the backstop
    EXPECT_GT(at.z, face - 0.1f);    // and is held there
    EXPECT_LT(Vector3::distance({at.x, 0.0f, 0.0f}, {from.x, 0.0f, 0.0f}), 0.5f);
    engine.runFor(3.0);
    EXPECT_LT(Vector3::distance(rocket.transform().position(), at), 0.3f);
}

TEST_F(PropsYardTest, TheWeaponSpawnPutsTheRevolversPickupInPlace) {
    auto* spawn = yardObject("WeaponSpawn").getComponent<WeaponSpawn>();
    if (!Resources::load("Pickup/Weapon_2")) {
        EXPECT_EQ(spawn, nullptr);
        GTEST_SKIP() << "the build carries no \"Pickup/Weapon_2\" yet";
    }
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->spawnTime, 30.0f);
    EXPECT_EQ(spawn->gunTemplate, Resources::load("Pickup/Weapon_2"));
    engine.step();
    ASSERT_TRUE(spawn->gunInstance);
    EXPECT_LT(Vector3::distance(spawn->gunInstance->transform().position(), spawn->transform().position()),
              1.0f);
}
