/*
 * Adds look input up into a yaw and a pitch, limits them and turns the pivot towards the result.
 * Start finds the player's input record through the main camera's rig and fixes the base rotation
 * that Update builds on. Recoil stays apart from both angles until it grows too large for the
 * limit.
 */
#include "player/SmoothMouseLook.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return Mathf::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>()) {
            playerObj = rig->playerObj;
            if (engine::GameObject* player = playerObj.get()) {
                InputComponent = player->getComponent<InputControl>();
                FPSPlayerComponent = player->getComponent<FPSPlayer>();
            }
        }
    }
    if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
    const engine::Transform* parent = transform().parent();
    const engine::Vector3 e = parent ? parent->eulerAngles() : transform().eulerAngles();
    // Roll is dropped, so the look starts level even under a tilted parent.
    originalRotation = Quaternion::euler(e.x, e.y, 0.0f);
    sensitivityAmt = sensitivity;
    engine::Input::setCursorLockMode(engine::CursorLockMode::Locked);
    engine::Input::setCursorVisible(false);
}

void SmoothMouseLook::Update() {
    const float scale = Time::timeScale();
    // Frees the cursor while time stands still; the return also keeps the division by scale below
    // from meeting zero.
    if (scale <= 0.0f || Time::smoothDeltaTime() <= 0.0f) {
        if (engine::Input::cursorLockMode() != engine::CursorLockMode::None)
            engine::Input::setCursorLockMode(engine::CursorLockMode::None);
        if (!engine::Input::cursorVisible()) engine::Input::setCursorVisible(true);
        return;
    }
    if (engine::Input::cursorLockMode() != engine::CursorLockMode::Locked)
        engine::Input::setCursorLockMode(engine::CursorLockMode::Locked);
    if (engine::Input::cursorVisible()) engine::Input::setCursorVisible(false);

    const InputControl* input = InputComponent.get();
    const float lookX = input ? input->lookX : 0.0f;
    const float lookY = input ? input->lookY : 0.0f;
    const float previousX = rotationX;
    if (!dzAiming) {
        rotationX += lookX * sensitivityAmt * scale;
        rotationY += (invertVerticalLook ? -1.0f : 1.0f) * lookY * sensitivityAmt * scale;
    }
    // Recoil above the limit less this frame's look step moves into the angle itself: 85 less a
    // step of 80 leaves 5, so a recoilY of 6 is folded in and cleared.
    if (maximumY - lookY * sensitivityAmt * scale < recoilY) {
        rotationY += recoilY;
        recoilY = 0.0f;
    }
    if (maximumX - lookX * sensitivityAmt * scale < recoilX) {
        rotationX += recoilX;
        recoilX = 0.0f;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits shift by the recoil so that the sum stays in range: with recoilY 5 and a maximum
    // of 85, rotationY stops at 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;

    xQuaternion = Quaternion::angleAxis(rotationX + recoilX, engine::Vector3::up());
    yQuaternion = Quaternion::angleAxis(rotationY + recoilY, engine::Vector3::left());
    // The shortest difference hides the wrap at 360: from 359 to 361, stored as 1, gives 2 and not
    // -358.
    horizontalDelta = Mathf::deltaAngle(previousX, rotationX);

    // Angles and quaternions are up to date by now; third person only leaves the transform alone.
    if (thirdPerson) return;
    const Quaternion target = originalRotation * xQuaternion * yQuaternion;
    if (Time::time() - playerMovedTime < 0.1f) {
        transform().setRotation(target);
    } else {
        // At scale 1 and a frame of 1/60 s the factor is smoothSpeed itself, so 0.35 closes 35
        // percent of the remaining turn.
        transform().setRotation(Quaternion::slerp(transform().rotation(), target,
                                                  smoothSpeed * Time::smoothDeltaTime() * 60.0f / scale));
    }
    // Blending two rotations can bring in roll, so it is taken out again.
    const engine::Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, 0.0f});
}
