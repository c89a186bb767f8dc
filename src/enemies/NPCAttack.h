#pragma once
// One attack of an enemy (a bite, a horn thrust, a spit). The brain's attack routine fires every attack
// once; a component may add a burst of shots on its own. A shot aims at the brain's last visible target
// position with some spread, casts a ray, pushes and hurts what it hits, plays its sound, and hurts the
// player when the brain is after the player. Simple enemies launch a visible bullet and reload.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class AI;
class FPSRigidBodyWalker;
class WeaponEffects;

class NPCAttack : public engine::Component {
  public:
    static constexpr float kNoSpreadDistance = 2.5f;  // closer than this the aim is exact
    static constexpr float kMinTimeScale = 0.8f;      // shots are skipped in bullet time and pauses
    static constexpr float kBulletSpeed = 75.0f;
    static constexpr float kBulletLife = 1.5f;

    // ---- references (set when enabled) ---------------------------------------------------------------
    engine::Transform* myTransform = nullptr;
    engine::Ref<AI> AIComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::GameObject> muzzleFlashTransform;

    // ---- shot (editor) ------------------------------------------------------------------------------
    float damage = 10.0f;
    float damageAmt = 0.0f;
    bool isMeleeAttack = false;
    float inaccuracy = 0.5f;
    float force = 20.0f;
    float fireRate = 0.097f;
    int burstShots = 0;
    int randomShots = 0;
    engine::AudioClip* firesnd = nullptr;
    float fireFxRandPitch = 0.86f;

    // ---- ammunition (editor) ------------------------------------------------------------------------
    int bulletsPerClip = 50;
    int ammo = 150;
    int bulletsLeft = 0;
    float reloadTime = 1.75f;

    // ---- visuals (editor) ---------------------------------------------------------------------------
    engine::Ref<engine::Renderer> muzzleFlash;
    engine::Ref<engine::GameObject> muzzleFlashForward;
    const engine::ObjectTemplate* BulletObject = nullptr;
    engine::Ref<engine::GameObject> BulletOrigin;

    // ---- state --------------------------------------------------------------------------------------
    bool shooting = false;
    bool doneShooting = true;
    int shotsFired = 0;
    int randShotsAmt = 0;
    bool randBurstState = false;
    bool reloading = false;
    float shootStartTime = 0.0f;
    engine::Vector3 rayOrigin;
    engine::Vector3 targetDir;
    engine::Vector3 targetPos;
    std::vector<engine::RaycastHit> hits;
    bool hitObject = false;

    // ---- editor values nothing reads (kept for the scene data) --------------------------------------
    float range = 100.0f;
    int SearchMask = 0;
    engine::Ref<engine::GameObject> Sender;
    engine::AudioClip* reloadsnd = nullptr;
    engine::AudioClip* noammosnd = nullptr;
    bool mFlashState = false;
    bool noAmmoState = false;

    // ---- entry points -------------------------------------------------------------------------------
    // One attack (gated by fireRate and ammunition); the brain's Shoot calls it.
    void Fire();
    void FireOneShot();
    engine::Routine Reload();
    int GetBulletsLeft() const { return bulletsLeft; }

    // ---- lifecycle ----------------------------------------------------------------------------------
    void OnEnable() override;
    void Update() override;

  private:
    bool brainTargetValid() const;
    bool brainTargetsPlayer() const;
};
