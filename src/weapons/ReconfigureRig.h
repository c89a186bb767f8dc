#pragma once
// On the main camera: sets the rig up to draw the weapon with its own camera (two cameras: the weapon is
// scaled up and drawn by the weapon camera, the main camera skips its layers) or with the main camera
// alone. It applies the chosen set-up once each time `TwoCameraSetup` changes.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class FPSPlayer;
class CameraControl;
class WeaponBehavior;

class ReconfigureRig : public engine::Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    bool TwoCameraSetup = true;
    engine::Ref<engine::GameObject> WeaponCamera;
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::GameObject> WeaponObj;  // the weapon holder
    float twoCamWeaponScale = 20.0f;
    float oneCamWeaponScale = 1.0f;
    float oneCamNearPlane = 0.02f;
    float twoCamNearPlane = 0.22f;
    float weaponCamNearPlane = 0.45f;
    bool shadeWeaponByRaycast = true;
    std::vector<engine::Ref<WeaponBehavior>> WeaponBehaviorComponents;  // every weapon of the arsenal
    int mainTwoCamMask = -1;
    int mainOneCamMask = -1;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    bool TwoCamState = false;  // the two-camera set-up is applied
    bool OneCamState = false;  // the one-camera set-up is applied

    void Start() override;
    void Update() override;

  private:
    void apply(bool twoCameras);
};
