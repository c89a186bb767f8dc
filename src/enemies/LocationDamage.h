#pragma once
// One body part of an enemy (a collider under its root). Multiplies the player's damage for the part,
// recognises head parts (those carrying a head-shot clip), counts a head-shot kill within 15 m and shows
// the damage popups; other hits pass on unchanged.

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class AI;
class LevelControl;
class WeaponBehavior;

class LocationDamage : public engine::Component {
  public:
    static constexpr float kHeadShotRange = 15.0f;  // a head kill from farther counts as a body kill

    // ---- editor -------------------------------------------------------------------------------------
    engine::Ref<AI> AIComponent;
    float damageMultiplier = 1.0f;
    float damageForce = 2.75f;
    engine::AudioClip* headShot = nullptr;  // set on head parts
    float sloMoKillChance = 0.0f;
    float sloMoTime = 0.9f;

    // ---- state --------------------------------------------------------------------------------------
    bool headShotState = false;
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::Rigidbody> thisRigidBody;
    engine::Ref<LevelControl> levelcontrol;      // set by the mission controller or the spawner
    engine::Ref<WeaponBehavior> weaponBehavior;  // its damage is shown on the popup

    // ---- entry point --------------------------------------------------------------------------------
    void ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion);

    // ---- lifecycle ----------------------------------------------------------------------------------
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
