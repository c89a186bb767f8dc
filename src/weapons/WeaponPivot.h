#pragma once
// On the weapon's pivot object: turns the gun inside the view. Normally it eases the gun back to rest
// (recentring), leaning it with the weapon bob; in sway-leading mode the gun leads the look; with
// dead-zone looking the look input moves the gun freely inside a box, and only the overflow at the box's
// border turns the view. Also fires the pivot animator's jump and land triggers for the walker.

#include "platform/animation/Animator.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class GunSway;
class SmoothMouseLook;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;
class Ironsights;
class WeaponBehavior;
class CameraControl;

class WeaponPivot : public engine::Component {
  public:
    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<GunSway> GunSwayComponent;  // on the parent
    engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // the arsenal's current weapon, each frame
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::Animator> PivotAnimatorComponent;  // own animator
    engine::Ref<engine::GameObject> childTransform;        // the first child
    engine::Ref<engine::GameObject> pivot;                 // editor: the point the gun turns about

    // ---- settings ------------------------------------------------------------------------------------
    bool noDeadzoneAiming = false;
    bool deadzoneLooking = false;
    bool deadzoneZooming = false;
    bool swayLeadingMode = false;
    bool swayLeadingFollowCrosshair = true;
    float verticalSpeed = 1.0f;
    float horizontalSpeed = 1.0f;
    float swayAmount = 1.0f;
    float neutralSpeed = 0.2f;
    float animSpeed = 1.0f;
    float maxFreeAimFOV = 15.0f;  // dead-zone zooming frees the aim only for wider zooms

    // ---- state ---------------------------------------------------------------------------------------
    bool wasDeadzoneZooming = false;
    float cameraParentYaw = 0.0f;
    float rotateAmtNeutral = 0.0f;
    engine::Vector3 mouseOffsetTarg;
    engine::Vector3 animOffsetTarg;  // read by the weapon view and the weapon's roll
    float velocity2 = 0.0f, velocity3 = 0.0f;
    float x = 0.0f, xTarg = 0.0f, sumX = 0.0f;
    float y = 0.0f, yTarg = 0.0f, sumY = 0.0f;
    bool init = false;
    bool dzSprintState = false, dzProneState = false, dzClimbState = false, dzAimState = false,
         dzZoomState = false;
    float swayAmt = 1.0f;  // GunSway's sway amount at start
    float inputSmoothDampVel = 0.0f;
    float leadRoll = 0.0f, leadPitch = 0.0f;

    // ---- triggers (the walker calls them) ------------------------------------------------------------
    void PlayJumpAnim();
    void PlayLandAnim();

    // ---- the pause menu's switches -------------------------------------------------------------------
    void ToggleDeadzoneZooming();
    void ToggleSwayLeadingMode();

    // ---- the view turned by look input that overflows the dead zone ----------------------------------
    void HorizontalLook();
    void VerticalLook();

    void Start() override;
    void Update() override;

  private:
    void updateDeadzoneState(bool aiming, bool thirdPerson);
    void recentre(bool aiming, bool sprinting, bool thirdPerson, float pivotYaw, float childPitch);
    void freeAim();
    void keepInsideDeadzone();
    void hideCrosshair();
    float lookX() const;
    float lookY() const;

    float leadRollVel_ = 0.0f;
    bool warnedMissing_ = false;
};
