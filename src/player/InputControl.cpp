/*
 * Refreshes the input record each frame from named axes and buttons, while handlers write some of
 * the same fields between frames. Update works in a fixed order: read the inputs, run the sniper's
 * delayed shot, then show or hide the zoom button. The order matters because the reading step
 * overwrites press flags. isManualShoot keeps a handler's fireHold alive across frames, and
 * zoomHold and the use flags change only through handlers.
 */
#include "player/InputControl.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Input;
using engine::Mathf;

void InputControl::Start() {
    FPSPlayerComponent = getComponent<FPSPlayer>();
    isManualShoot = false;
    if (!myPlayerWeapons)
        engine::Log::error("InputControl on {0}: no myPlayerWeapons; the sniper zoom and its button stay off",
                           gameObject().name());
}

float InputControl::AccelerateInput(float input) {
    // The factors 0.125 and 8 cancel, leaving a signed square: at 60 frames per second, 0.5 gives
    // 0.25 and -0.5 gives -0.25.
    return input * 0.125f * (std::fabs(input) * 8.0f) * engine::Time::smoothDeltaTime() * 60.0f;
}

engine::Vector2 InputControl::applyDeadzone(engine::Vector2 v, float deadzone) {
    const float length = v.magnitude();
    if (length < deadzone) return engine::Vector2::zero();
    // The length test avoids a division by zero when the dead zone is 0 and the stick is at rest.
    const engine::Vector2 direction = length <= 0.00001f ? engine::Vector2::zero() : v / length;
    // With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The dead zone must
    // stay below 1, or the divisor reaches zero.
    return direction * ((length - deadzone) / (1.0f - deadzone));
}

bool InputControl::currentWeaponIsSniper() const {
    const PlayerWeapons* weapons = myPlayerWeapons.get();
    const WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
    return weapon && weapon->isWeaponSniper;
}

void InputControl::Update() {
    const float dt = engine::Time::deltaTime();
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (!player || player->restarting) {
        // Only fireHold is cleared; the other fields keep their values from the last frame that
        // was read.
        fireHold = false;
    } else {
        leftHold = Input::getButton("Left");
        rightHold = Input::getButton("Right");
        forwardHold = Input::getButton("Forward");
        backHold = Input::getButton("Back");
        moveXButton = (leftHold && !rightHold) ? -1.0f : (rightHold && !leftHold) ? 1.0f : 0.0f;
        moveYButton = (forwardHold && !backHold) ? 1.0f : (backHold && !forwardHold) ? -1.0f : 0.0f;

        moveInput =
            applyDeadzone({Input::getAxis("Joystick Move X"), Input::getAxis("Joystick Move Y")}, deadzone);
        // Buttons and stick add up, so a full button plus 0.5 of stick gives 1.5 and is cut to 1.
        moveX = Mathf::clamp(moveXButton + moveInput.x, -1.0f, 1.0f);
        moveY = Mathf::clamp(moveYButton + moveInput.y, -1.0f, 1.0f);

        // The curve is applied before the dead zone, which widens the dead range: at 60 frames per
        // second a stick at 0.4 becomes 0.16 and falls below 0.2.
        lookInput = applyDeadzone({AccelerateInput(Input::getAxis("Joystick Look X")),
                                   AccelerateInput(Input::getAxis("Joystick Look Y"))},
                                  deadzone);
        if (!moving) {
            lookX = Input::getAxisRaw("Mouse X") + lookInput.x;
            lookY = Input::getAxisRaw("Mouse Y") + lookInput.y;
        }

        // sprintHold is still the previous frame's value here, since it is refreshed further down.
        // When this step is skipped, fireHold keeps its last value.
        if (!isManualShoot && !sprintHold)
            fireHold = Input::getAxisRaw("Xbox R Trigger") > kTriggerThreshold || Input::getButton("Fire");

        timmer += dt;
        if ((Input::getAxisRaw("Xbox L Trigger") > kTriggerThreshold || Input::getButton("Zoom")) &&
            timmer > kZoomRepeat) {
            ZoomInOutToggle();
            timmer = 0.0f;
        }

        mouseWheel = Input::mouseScrollDelta();
        firePress = Input::getButtonDown("Fire");
        // Replaces the zoomPress that a toggle may have set just above; zoomHold carries the zoom
        // on.
        zoomPress = Input::getButtonDown("Zoom");
        reloadPress = Input::getButtonDown("Reload");
        fireModePress = Input::getButtonDown("Fire Mode");
        selectNextPress = Input::getButtonDown("Select Next Weapon");
        sprintHold = Input::getButton("Sprint");
        grenadeHold = Input::getButton("Throw Grenade");
    }

    // The sniper's delayed automatic shot.
    if (targetFound) {
        // Comes after the input reading, which would otherwise overwrite firePress in the same
        // frame.
        if (waitTime > kAutoShotDelay) {
            if (!sprintHold) {
                // Keeps the next frames from clearing fireHold, until FirepressUp hands fire back
                // to the inputs.
                isManualShoot = true;
                fireHold = true;
                firePress = true;
            }
            // Cleared even while sprinting, so the shot is dropped then, not postponed.
            targetFound = false;
            waitTime = 0.0f;
        }
        waitTime += dt;
    }

    if (engine::GameObject* zoomButton = SniperZoomButton.get()) {
        const bool sniper = currentWeaponIsSniper();
        if (zoomButton->activeSelf() != sniper) zoomButton->setActive(sniper);
    }
}

void InputControl::FirepressDown() {
    if (sprintHold) return;
    isManualShoot = true;
    fireHold = true;
    firePress = true;
}

void InputControl::FirepressUp() {
    isManualShoot = false;
    fireHold = false;
    firePress = false;
}

void InputControl::FirepressDownSniper() {
    // Runs even while the player is restarting, so the button keeps following the current weapon.
    if (targedMustLost) return;
    targetFound = true;
    targedMustLost = true;
}

void InputControl::ZoomIn() {
    zoomHold = true;
    zoomPress = true;
}

void InputControl::ZoomOut() {
    zoomHold = false;
    zoomPress = false;
}

void InputControl::ZoomInOutToggle() {
    if (!currentWeaponIsSniper()) return;
    // Either flag counts as zoomed in, so the toggle leaves both in the same state.
    const bool on = !(zoomHold || zoomPress);
    zoomHold = on;
    zoomPress = on;
}

// Update does not touch the use flags, so the request stands until pickUpObjectUsed clears it.
void InputControl::PixckUpObject() {
    useHold = true;
    usePress = true;
}

void InputControl::pickUpObjectUsed() {
    useHold = false;
    usePress = false;
}

void InputControl::ActivateJoyStick() {
    if (engine::GameObject* stick = JoyStick.get()) stick->setActive(true);
}

void InputControl::DeactivateJoyStick() {
    if (engine::GameObject* stick = JoyStick.get()) stick->setActive(false);
    // The run button is hidden along with the stick, but ActivateJoyStick shows only the stick.
    if (engine::GameObject* run = RunBtn.get()) run->setActive(false);
}
