#include "player/CameraControl.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/GunSway.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

float CameraControl::ClampAngle(float angle, float min, float max) {
    return Mathf::clamp(std::fmod(angle, 360.0f), min, max);
}

void CameraControl::SetCameraFar(int index) {
    engine::Camera* cam = getComponent<engine::Camera>();
    if (!cam) return;
    std::array<float, 32> distances{};
    distances[19] = index == 0 ? 300.0f : 150.0f;
    distances[20] = index == 0 ? 300.0f : 150.0f;
    distances[21] = index == 0 ? 80.0f : 50.0f;
    cam->layerCullDistances = distances;
}

void CameraControl::Start() {
    myTransform = &gameObject();
    mainCameraTransform = &gameObject();
    engine::GameObject* player = playerObj.get();
    if (!player) {
        engine::Log::error("CameraControl on {0}: no player object is set", gameObject().name());
        return;
    }
    playerObjTransform = player;
    FPSPlayerComponent = player->getComponent<FPSPlayer>();
    if (!weaponObj && FPSPlayerComponent) weaponObj = FPSPlayerComponent->weaponObj;
    if (engine::Transform* pivot = transform().parent()) {
        MouseLookComponent = pivot->gameObject().getComponent<SmoothMouseLook>();
        CamAndWeapAnimsComponent = pivot->gameObject().getComponent<CamAndWeapAnims>();
    }
    if (engine::GameObject* holder = weaponObj.get()) {
        GunSwayComponent = holder->getComponent<GunSway>();
        PlayerWeaponsComponent = holder->getComponent<PlayerWeapons>();
    }
    FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
    IronsightsComponent = player->getComponent<Ironsights>();
    InputComponent = player->getComponent<InputControl>();
    AnimatorComponent = getComponent<engine::Animator>();
    currentDistance = 0.0f;
    zoomDistance = 0.0f;
    tempLerpPos = player->transform().position();
    if (const FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) dampOrg = walker->midPos;
}

bool CameraControl::loadedRecently() const {
    return Time::timeSinceLevelLoad() < 1.0f;
}

void CameraControl::Update() {
    updateLandingDip();
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f ||
        Time::time() <= 0.0f)
        return;
    engine::GameObject* playerObject = playerObjTransform.get();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!playerObject || !walker) return;
    engine::Transform* player = &playerObject->transform();
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();

    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        CurrentWeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    if (engine::Animator* anim = AnimatorComponent.get(); anim && anim->isInitialized()) {
        if (anim->getCurrentAnimatorStateInfo(0).normalizedTime > 0.99f) CameraAnglesAnim = Vector3::zero();
    }

    targetPos = player->position() + player->right() * walker->leanPos;
    if (Time::time() - movingTime < 0.75f) {
        lerpSpeedAmt = 0.0f;
    } else {
        const engine::Transform* parent = player->parent();
        const FPSPlayer* state = FPSPlayerComponent.get();
        const bool rootParent = (state && state->removeTemplateRoot)
                                    ? parent == nullptr
                                    : (walker->mainObj && parent == &walker->mainObj->transform());
        lerpSpeedAmt = Mathf::moveTowards(lerpSpeedAmt, rootParent ? camSmoothSpeed : 0.01f, dt);
    }
    tempLerpPos = Vector3::smoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, sdt);
    dampOrg = Mathf::smoothDamp(dampOrg, walker->midPos, dampVelocity, walker->camDampSpeed, sdt);

    Vector3 posAnim, angleAnim;
    if (const CamAndWeapAnims* anims = CamAndWeapAnimsComponent.get()) {
        posAnim = anims->camPosAnim;
        angleAnim = anims->camAngleAnim;
    }
    const Ironsights* sights = IronsightsComponent.get();
    const engine::Vector2 posBob = sights ? sights->camPositionBobAmt : engine::Vector2::zero();
    const Vector3 angleBob = sights ? sights->camAngleBobAmt : Vector3::zero();
    camPos = tempLerpPos + player->right() * (posAnim.x * posBob.x) +
             Vector3::up() * (dampOrg + posAnim.y * posBob.y);

    if (engine::Transform* pivot = transform().parent()) pivot->setPosition(camPos);
    transform().setPosition(camPos);
    if (SmoothMouseLook* look = MouseLookComponent.get()) look->thirdPerson = false;

    if (loadedRecently()) {
        returnSpeedAmt = 32.0f;
    } else if (sights) {
        returnSpeedAmt = viewUnderwater ? sights->rollReturnSpeedSwim : sights->rollReturnSpeed;
    }
    const float scale = Time::timeScale();
    if (sights) {
        if (walker->sprintActive && walker->canRun) {
            rollAmt = sights->sprintStrafeRoll;
            lookRollAmt = (1.0f - scale) * -1000.0f * sights->btLookRoll;
        } else {
            rollAmt = sights->walkStrafeRoll;
            if (viewUnderwater) {
                lookRollAmt = sights->swimLookRoll * -100.0f;
            } else if (scale < 1.0f) {
                lookRollAmt = (1.0f - scale) * -500.0f * sights->btLookRoll;
            } else {
                lookRollAmt = sights->lookRoll * -100.0f;
            }
        }
    }

    transform().setLocalRotation(engine::Quaternion::slerp(
        transform().localRotation(), engine::Quaternion::identity(), dt * returnSpeedAmt));
    deltaAmt = Mathf::clamp01(dt) * 75.0f;
    const Vector3 e = transform().localEulerAngles();
    const float side = sights ? sights->side : 0.0f;
    const float pitch = e.x - angleAnim.y * angleBob.y * deltaAmt + CameraAnglesAnim.x * deltaAmt;
    const float yaw = e.y - angleAnim.x * angleBob.x * deltaAmt + CameraAnglesAnim.y * deltaAmt;
    const float roll = e.z - angleAnim.z * angleBob.z * deltaAmt + CameraAnglesAnim.z * deltaAmt -
                       3.0f * walker->leanAmt * dt * returnSpeedAmt -
                       walker->inputX * rollAmt * dt * returnSpeedAmt -
                       side * lookRollAmt * dt * returnSpeedAmt;
    tempCamAngles = engine::Quaternion::euler(pitch, yaw, roll);
    transform().setLocalRotation(tempCamAngles);
}

void CameraControl::updateLandingDip() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    const float now = Time::time();
    if (walker->fallingDistance >= 1.25f || walker->jumping) {
        if (now - landStartTime > landTime) landState = false;
    } else if (!landState && walker->grounded) {
        landStartTime = now;
        landState = true;
    }
    const float elapsed = now - landStartTime;
    if (elapsed > landTime) {
        landValue = 0.0f;
    } else {
        const float change = landAmt * Mathf::min({Time::deltaTime(), 0.1f});
        landValue += elapsed < landTime * 0.5f ? -change : change;
    }
    const FPSPlayer* player = FPSPlayerComponent.get();
    gunDown = landValue * ((player && player->zoomed) ? 0.1f : 0.3f);
    if (Ironsights* sights = IronsightsComponent.get())
        sights->jumpAmt = Time::time() - movingTime < 0.75f ? 0.0f : gunDown;
}
