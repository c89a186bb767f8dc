#pragma once
// A pooled ejected shell casing: stays with the weapon for a moment, drops into the world with the
// player's motion, sounds on its first bounce and returns to its pool when its time is up.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class WeaponBehavior;

class ShellEjection : public engine::Component {
  public:
    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // the firing weapon, set before InitializeShell
    engine::Ref<engine::Rigidbody> RigidbodyComponent;
    engine::Ref<engine::Rigidbody> PlayerRigidbodyComponent;
    engine::Ref<engine::GameObject> playerObj;

    // ---- editor-set ----------------------------------------------------------------------------------
    std::vector<engine::AudioClip*> shellSounds;
    int shellPoolIndex = 0;
    int RBPoolIndex = 0;

    // ---- state ---------------------------------------------------------------------------------------
    bool parentState = true;
    bool soundState = true;
    float rotateAmt = 0.0f;
    float shellRotateUp = 0.0f;
    float shellRotateSide = 0.0f;
    float shellRemovalTime = 0.0f;
    int shellDuration = 5;
    float startTime = 0.0f;
    bool dzAiming = false;
    bool inFlight = false;  // handed out and not yet returned to its pool

    void InitializeShell();
    // Once per frame until the shell is released from the weapon into the world.
    engine::Routine CalcShellPos();

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    void release(bool addPlayerVelocity);
};
