#pragma once
// The player's input record. Once per frame it turns the touch-controls layer (named axes and buttons)
// into plain movement, look and action values; everything that reacts to the player's input reads this
// record, never the input layer. On-screen buttons call its handlers, and the mission flow writes some
// fields directly (AutoMovement, the cleared movement and look values, sprintHold).

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class FPSPlayer;
class PlayerWeapons;

class InputControl : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kTriggerThreshold = 0.1f;  // a controller trigger counts as pressed above this
    static constexpr float kZoomRepeat = 0.5f;        // a held zoom control toggles every half second
    static constexpr float kAutoShotDelay = 2.0f;     // the sniper's automatic shot follows after this

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<FPSPlayer> FPSPlayerComponent;   // same object, taken at start
    engine::Ref<PlayerWeapons> myPlayerWeapons;  // editor: finds the current weapon
    engine::Ref<engine::GameObject> SniperZoomButton;
    engine::Ref<engine::GameObject> JoyStick;
    engine::Ref<engine::GameObject> RunBtn;
    engine::Ref<engine::GameObject> GunChangeButton;

    // ---- values refreshed each frame -----------------------------------------------------------------
    float moveXButton = 0.0f;
    float moveYButton = 0.0f;
    engine::Vector2 moveInput;
    float moveX = 0.0f;
    float moveY = 0.0f;
    engine::Vector2 lookInput;
    float lookX = 0.0f;
    float lookY = 0.0f;
    float mouseWheel = 0.0f;
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    bool fireHold = false, firePress = false, zoomHold = false, zoomPress = false, reloadPress = false,
         fireModePress = false, sprintHold = false, grenadeHold = false, selectNextPress = false,
         useHold = false, usePress = false;

    // ---- flags no input sets (movement and weapons read some of them) --------------------------------
    bool landMinePress = false, jumpHold = false, jumpPress = false, crouchHold = false, proneHold = false,
         leanLeftHold = false, leanRightHold = false, usePressUp = false, toggleCameraHold = false,
         toggleCameraDown = false, deadzonePress = false, meleePress = false, flashlightPress = false,
         holsterPress = false, dropPress = false, bulletTimePress = false, moveHold = false,
         movePress = false, throwHold = false, helpPress = false, menuPress = false, pausePress = false,
         selectPrevPress = false, selectGrenPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false,
         selectWeap4Press = false, selectWeap5Press = false, selectWeap6Press = false,
         selectWeap7Press = false, selectWeap8Press = false, selectWeap9Press = false,
         selectWeap0Press = false;
    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
         xboxDpadDownHold = false, xboxDpadLeftPress = false, xboxDpadRightPress = false,
         xboxDpadUpPress = false, xboxDpadDownPress = false;
    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;
    float joystickForwardTime = 0.0f;
    bool isSprinting = false;

    // ---- settings and state --------------------------------------------------------------------------
    float deadzone = 0.2f;       // radial dead zone of both sticks
    float timmer = 0.0f;         // time since the zoom control last toggled the zoom
    bool isManualShoot = false;  // a handler drives fire; the frame's fire reading leaves fireHold alone
    bool targetFound = false;    // the delayed automatic shot is pending
    float waitTime = 0.0f;
    bool targedMustLost = false;  // blocks a second automatic shot until the aim check loses the target
    bool AutoMovement = false;    // written and read by the mission flow
    bool moving = false;          // while set the look values are not refreshed

    // ---- handlers (on-screen buttons and other components) -------------------------------------------
    void FirepressDown();
    void FirepressUp();
    void FirepressDownSniper();
    void ZoomIn();
    void ZoomOut();
    void ZoomInOutToggle();
    void PixckUpObject();
    void pickUpObjectUsed();
    void ActivateJoyStick();
    void DeactivateJoyStick();

    // input × |input| × smoothed frame time × 60: the response curve of the look stick.
    static float AccelerateInput(float input);
    // v after the radial dead zone, rescaled so the stick's range past the zone maps to 0..1.
    static engine::Vector2 applyDeadzone(engine::Vector2 v, float deadzone);

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Start() override;
    void Update() override;
    int executionOrder() const override { return -100; }  // before everything that reads the record

  private:
    bool currentWeaponIsSniper() const;
};
