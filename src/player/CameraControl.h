#pragma once
// The camera rig, on the main camera: each frame it places the camera at the smoothed eye point of the
// player, adds the animated camera offsets and the bob amounts of the weapon view, rolls the view for
// strafing and bullet time, and produces the landing dip of the gun. playerObj and weaponObj are how
// every other component reaches the player and the weapon holder.

#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class FPSRigidBodyWalker;
class Ironsights;
class FPSPlayer;
class InputControl;
class SmoothMouseLook;
class CamAndWeapAnims;
class GunSway;
class PlayerWeapons;
class WeaponBehavior;
class PlayerCharacter;

class CameraControl : public engine::Component {
  public:
    // ---- the player and the weapon holder ------------------------------------------------------------
    engine::Ref<engine::GameObject> playerObj;  // editor
    engine::Ref<engine::GameObject> weaponObj;  // editor, else FPSPlayer.weaponObj at start
    engine::Ref<engine::GameObject> gun;        // written by the arsenal

    // ---- references ----------------------------------------------------------------------------------
    // Placements, held through their objects.
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::GameObject> mainCameraTransform;
    engine::Ref<engine::GameObject> playerObjTransform;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
    engine::Ref<GunSway> GunSwayComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    engine::Ref<engine::Animator> AnimatorComponent;
    engine::Ref<engine::GameObject> PlayerCharacterObj;     // the body model registers itself
    engine::Ref<PlayerCharacter> PlayerCharacterComponent;  // ... here when it starts

    // ---- view angles ---------------------------------------------------------------------------------
    engine::Vector3 CameraAnglesAnim;  // animated angular increment, degrees
    engine::Vector3 bobAngles;
    engine::Quaternion tempCamAngles;
    float deltaAmt = 0.0f;
    float returnSpeedAmt = 4.0f;
    float rollAmt = 0.0f;
    float lookRollAmt = 0.0f;

    // ---- landing dip ---------------------------------------------------------------------------------
    bool landState = false;
    float landStartTime = 0.0f;
    float landTime = 0.35f;
    float landAmt = 1.0f;
    float landValue = 0.0f;
    float gunDown = 0.0f;

    // ---- eye point -----------------------------------------------------------------------------------
    float camSmoothSpeed = 0.075f;
    float lerpSpeedAmt = 0.0f;
    float movingTime = 0.0f;
    engine::Vector3 targetPos;
    engine::Vector3 tempLerpPos;
    engine::Vector3 camPos;
    engine::Vector3 dampVel;
    float dampOrg = 0.0f;
    float dampVelocity = 0.0f;

    // ---- views ---------------------------------------------------------------------------------------
    bool allowThirdPerson = true;
    bool allowFirstPerson = true;
    bool thirdPersonActive = false;  // editor: third person is reached only through this value
    bool viewUnderwater = false;
    bool constantLooking = false;  // set by the body model; keeps the third-person camera from idling

    // ---- third-person orbit ----------------------------------------------------------------------------
    engine::Vector3 targetPos2;  // orbit pivot point
    float stancePos = 0.0f;
    float stancePosAmt = 0.0f;
    float horizontalRotateSpeed = 5.0f;  // kept
    float verticalRotateSpeed = 5.0f;    // kept
    engine::Vector2 offset;              // editor: shoulder offset, x sideways, y height
    engine::Vector2 offsetAmt;
    float minZoom = 1.45f;
    float maxZoom = 10.0f;
    float vertical = 0.0f;  // orbit pitch, positive looks up
    float horizontal = 0.0f;
    float verticalMin = -25.0f;
    float verticalMax = 85.0f;
    float zoomDistance = 0.0f;
    float previousZoomDist = 0.0f;
    float smoothedDistance = 0.0f;
    float targetDistance = 0.0f;
    float currentDistance = 0.0f;
    float distanceVelocity = 0.0f;
    float sphereSizeTpCol = 0.3f;
    float rayTestPadding = -0.5f;
    float fpZoomHeadHeight = 1.27f;
    float tpModeSwitchZoomDist = 0.65f;  // hands back to first person at this distance
    float tpPressTime = 0.0f;
    bool tpPressState = true;
    bool tpState = false;  // the entry steps of third person have run
    bool tpSwitching = false;
    bool tpScopeState = false;
    bool rotating = false;  // free orbit
    bool idleRotating = false;
    bool rotated = false;
    bool angleState = false;
    bool zoomState = false;
    engine::RaycastHit hit;
    engine::Vector3 direction;
    engine::Quaternion camRotation;
    int clipMask = -1;  // editor: layers that block the third-person camera

    // Per-layer culling distances: index 0 gives layers 19 and 20 300 m and layer 21 80 m, any other
    // index 150, 150 and 50.
    void SetCameraFar(int index);
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;
    int executionOrder() const override { return -40; }  // after the player, the walker and the look

    // The free distance behind the orbit pivot along `direction` (0 when nothing blocks it).
    float AdjustLineOfSight(engine::Vector3 origin, engine::Vector3 dir);

  private:
    void updateLandingDip();
    bool loadedRecently() const;
    void updateViewSwitching();
    void enterFirstPerson();
    void updateFirstPersonAngles(FPSRigidBodyWalker& walker, engine::Vector3 angleAnim);
    void updateThirdPerson(FPSRigidBodyWalker& walker);
    bool orbitIdle() const;
    bool toggleHeld_ = false;
};
