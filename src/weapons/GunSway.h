#pragma once
// On the weapon holder: turns the holder with the view, lagging the look a little so that the gun swings
// behind it (the sideways and vertical offsets it hands the weapon view), and rolls it with the recoil
// kick of a shot and with the player's lean. After every frame's updates the holder follows the camera.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class FPSRigidBodyWalker;
class Ironsights;
class WeaponBehavior;
class FPSPlayer;
class InputControl;
class CameraControl;

class GunSway : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kRecoilRollSmoothTime = 0.075f;
    static constexpr float kLeanRoll = 10.0f;  // degrees of holder roll per unit of lean

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // the player's current weapon, each frame
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::GameObject> cameraObj;  // editor: the look pivot
    engine::Ref<engine::GameObject> playerObj;

    // ---- sway behind the look ------------------------------------------------------------------------
    float dampSpeed = 0.001f;
    engine::Vector3 dampVelocity1, dampVelocity2, dampVelocity6, dampVelocity7;
    engine::Vector3 targetRotation, targetRotation2;
    float targetRotationRoll = 0.0f, targetRotationPitch = 0.0f;
    engine::Vector3 tempEulerAngles;
    float localSide = 0.0f;
    float localRaise = 0.0f;
    float swingAmt = 0.035f;
    float swingSpeed = 9.0f;
    float localRoll = 0.0f, localPitch = 0.0f, rollSpeed = 0.0f;
    float zAxis1 = 0.0f, zAxis2 = 0.0f;
    float gunBobRoll = 10.0f, gunBobYaw = 16.0f;  // eased, but nothing applies them
    float swayAmount = 1.0f;
    float swayVal = 1.0f;
    float rollSwayAmount = 1.0f;
    float walkBobYawAmount = 1.0f, walkBobRollAmount = 1.0f;
    float sprintBobYawAmount = 1.0f, sprintBobRollAmount = 1.0f;
    bool dzAiming = false;  // dead-zone aiming: the look input itself swings the gun

    // ---- recoil roll ---------------------------------------------------------------------------------
    float zDampVel = 0.0f;
    float zDamp = 0.0f;

    void Start() override;
    void Update() override;
    // Keeps the holder at the camera's position.
    void LateUpdate() override;

  private:
    void updateSwingAmounts(bool aiming);
    void updateSwayOffsets();
    bool warnedMissing_ = false;
};
