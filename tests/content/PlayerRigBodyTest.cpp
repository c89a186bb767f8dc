// The body model of the player rig as the content builds it: a humanoid the body model can pose, one
// hand-held model entry per arsenal slot, and third-person camera values the orbit can divide by.
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/rig/PlayerRig.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/CameraControl.h"
#include "player/PlayerCharacter.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ThirdPersonWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::HumanBodyBones;

class PlayerRigBodyTest : public ::testing::Test {
  protected:
    PlayerRigBodyTest() {
        ContentRegistry::registerAll();
        e.loadSceneNow(SceneNames::Loading);
        // No frame runs, so nothing starts: the template as authored.
        rig = e.instantiate(*engine::Resources::load(kPlayerRigPath));
    }
    template <typename T>
    T& find() const {
        T* found = rig->getComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::GameObject* rig = nullptr;
};

TEST_F(PlayerRigBodyTest, TheModelIsAHumanoidWithEveryBoneTheBodyPoses) {
    auto& body = find<PlayerCharacter>();
    auto* animator = body.gameObject().getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->isHuman());
    for (HumanBodyBones bone :
         {HumanBodyBones::Head, HumanBodyBones::Chest, HumanBodyBones::Spine, HumanBodyBones::RightHand,
          HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm})
        EXPECT_NE(animator->getBoneTransform(bone), nullptr) << static_cast<int>(bone);
    ASSERT_NE(body.fpBodyController, nullptr);
    // Every parameter the body sets on both animators exists on the copy's controller too.
    for (const char* name : {"ForwardSpeed", "MoveX", "MoveY", "StrafeAmt", "SwimBlend", "MoveDir",
                             "MoveState", "ProneTransition", "WeaponType"}) {
        EXPECT_NE(animator->runtimeAnimatorController()->findParameter(name), nullptr) << name;
        EXPECT_NE(body.fpBodyController->findParameter(name), nullptr) << name;
    }
    EXPECT_GE(animator->runtimeAnimatorController()->layers().size(), 3u);
}

TEST_F(PlayerRigBodyTest, EachSlotHasAModelEntryAndEachCatalogueGunItsHandModelWithEffectPoints) {
    auto& models = find<ThirdPersonWeapons>();
    auto& weapons = find<PlayerWeapons>();
    ASSERT_EQ(models.thirdPersonWeaponModels.size(), weapons.weaponOrder.size());
    for (std::size_t slot = 1; slot <= 10; ++slot) {
        const MultiDimensionalWeapons& entry = models.thirdPersonWeaponModels[slot];
        EXPECT_TRUE(entry.weaponObject && entry.muzzleFlashRenderer && entry.muzzleSmokePos &&
                    entry.shellEjectPos)
            << slot;
        const WeaponBehavior& weapon = *weapons.weaponOrder[slot]->getComponent<WeaponBehavior>();
        EXPECT_EQ(weapon.tpWeaponAnimType, slot <= 2 ? 3 : 5) << weapon.weaponName;
    }
    EXPECT_EQ(weapons.weaponOrder[0]->getComponent<WeaponBehavior>()->tpWeaponAnimType, 0);
}

TEST_F(PlayerRigBodyTest, TheOrbitHandsBackBeforeItsDistanceReachesZero) {
    const auto& camera = find<CameraControl>();
    // Entering third person starts the orbit at this distance less 0.35, and the view divides by it.
    EXPECT_GT(camera.tpModeSwitchZoomDist, 0.35f);
    EXPECT_GT(camera.minZoom, 0.0f);
    EXPECT_LE(camera.minZoom, camera.maxZoom);
}
