#pragma once
// The look, on the camera's parent (the look pivot): turns the look axes of the input record into a yaw
// and a pitch within limits, with smoothing and the weapons' recoil.

#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class InputControl;
class FPSPlayer;

class SmoothMouseLook : public engine::Component {
  public:
    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSPlayer> FPSPlayerComponent;

    // ---- settings ------------------------------------------------------------------------------------
    float sensitivity = 4.0f;
    float sensitivityAmt = 4.0f;  // degrees per unit of look axis
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -85.0f;
    float maximumY = 85.0f;
    float smoothSpeed = 0.35f;
    bool invertVerticalLook = false;

    // ---- state ---------------------------------------------------------------------------------------
    float rotationX = 0.0f;  // yaw, degrees; the mission start sets it
    float rotationY = 0.0f;  // pitch, degrees, positive looks up
    engine::Quaternion xQuaternion;
    engine::Quaternion yQuaternion;
    engine::Quaternion originalRotation;
    float inputY = 0.0f;           // pitch including recoil
    float horizontalDelta = 0.0f;  // this frame's yaw change, -180..180
    float playerMovedTime = 0.0f;
    float recoilX = 0.0f;  // recoil offsets added by the weapons
    float recoilY = 0.0f;
    bool dzAiming = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;

    // The angle reduced modulo 360 (keeping its sign), then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;
    int executionOrder() const override { return -70; }
};
