/*
 * Places and turns the player's camera each frame, at the eye point in first person or on an orbit
 * around the player in third person. Start gathers the linked components; Update runs the landing
 * dip, the view switching and the smoothed follow position, then branches on thirdPersonActive.
 * That flag is the view wanted, while tpState records the view last set up, so the first frame
 * after a change performs the entry steps. The angles horizontal and vertical are read from the
 * mouse look during the orbit and handed back to it on the return to first person.
 */
#include "player/CameraControl.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/PlayerCharacter.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/GunSway.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// fmod keeps the sign and removes whole turns before the clamp: 370 becomes 10 and -370 becomes
// -10. An angle of 350 stays 350, so with a max of 85 it gives 85 and is not read as -10.
float CameraControl::ClampAngle(float angle, float min, float max) {
    return Mathf::clamp(std::fmod(angle, 360.0f), min, max);
}

void CameraControl::SetCameraFar(int index) {
    engine::Camera* cam = getComponent<engine::Camera>();
    if (!cam) return;
    // The whole array is replaced, so every layer other than 19, 20 and 21 gets 0. Index 0 picks
    // the longer distances, any other index the shorter ones.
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
    // Without a player the links stay empty, and Update returns before it touches the camera.
    if (!player) {
        engine::Log::error("CameraControl on {0}: no player object is set", gameObject().name());
        return;
    }
    playerObjTransform = player;
    FPSPlayerComponent = player->getComponent<FPSPlayer>();
    // A holder set beforehand wins over the player's own. This has to come before the holder's
    // components are looked up below.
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
    offsetAmt = offset;
    // Smoothing starts from the player's present position and height, so the view does not glide
    // in from zero.
    tempLerpPos = player->transform().position();
    if (const FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) dampOrg = walker->midPos;
}

bool CameraControl::loadedRecently() const {
    return Time::timeSinceLevelLoad() < 1.0f;
}

void CameraControl::Update() {
    updateLandingDip();
    // Frames with no elapsed time stop here: the smoothing needs a positive step, and
    // updateThirdPerson divides by the time scale.
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f ||
        Time::time() <= 0.0f)
        return;
    engine::GameObject* playerObject = playerObjTransform.get();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!playerObject || !walker) return;
    engine::Transform* player = &playerObject->transform();
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();

    // Refreshed before updateViewSwitching, which reads the current weapon's scope setting.
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        CurrentWeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    updateViewSwitching();
    if (engine::Animator* anim = AnimatorComponent.get(); anim && anim->isInitialized()) {
        // Near the end of the animation its angle offset is cleared; a value left behind would be
        // added to the first-person angles on each later frame.
        if (anim->getCurrentAnimatorStateInfo(0).normalizedTime > 0.99f) CameraAnglesAnim = Vector3::zero();
    }

    // Leaning moves the follow point sideways in first person only.
    targetPos =
        thirdPersonActive ? player->position() : player->position() + player->right() * walker->leanPos;
    // For 0.75 seconds after movingTime the smoothing time is held at 0, so the camera keeps up
    // with the player. After that it moves toward its goal by at most dt per frame, which brings
    // the lag back gradually.
    if (Time::time() - movingTime < 0.75f) {
        lerpSpeedAmt = 0.0f;
    } else {
        const engine::Transform* parent = player->parent();
        const FPSPlayer* state = FPSPlayerComponent.get();
        // With removeTemplateRoot set, a free player has no parent; otherwise its parent is the
        // walker's mainObj. Under any other parent the smoothing time heads for 0.01, which keeps
        // the camera close to a player carried along by that parent.
        const bool rootParent = (state && state->removeTemplateRoot)
                                    ? parent == nullptr
                                    : (walker->mainObj && parent == &walker->mainObj->transform());
        lerpSpeedAmt = Mathf::moveTowards(lerpSpeedAmt, rootParent ? camSmoothSpeed : 0.01f, dt);
    }
    tempLerpPos = Vector3::smoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, sdt);
    // Height is damped apart from the position so that it can have its own rate.
    dampOrg = Mathf::smoothDamp(dampOrg, walker->midPos, dampVelocity, walker->camDampSpeed, sdt);

    if (thirdPersonActive) {
        const FPSPlayer* state = FPSPlayerComponent.get();
        const bool aiming = state && state->zoomed;
        // The stance shifts the orbit's centre by a share of offsetAmt.y. At 0.4, crouching on the
        // move raises it by 0.2 and lying prone lowers it by 0.28; a motionless crouch adds
        // nothing.
        float stanceFactor = 0.0f;
        if (walker->crouched && walker->moving) {
            stanceFactor = 0.5f;
        } else if (walker->prone) {
            stanceFactor = -0.7f;
        } else if (walker->swimming && aiming) {
            stanceFactor = -0.3f;
        }
        stancePos = offsetAmt.y * stanceFactor;
        stancePosAmt += (stancePos - stancePosAmt) * Mathf::clamp01(dt * 4.0f);
        camPos = tempLerpPos + player->up() * stancePosAmt;
        updateThirdPerson(*walker);
        return;
    }

    Vector3 posAnim, angleAnim;
    if (const CamAndWeapAnims* anims = CamAndWeapAnimsComponent.get()) {
        posAnim = anims->camPosAnim;
        angleAnim = anims->camAngleAnim;
    }
    const Ironsights* sights = IronsightsComponent.get();
    const engine::Vector2 posBob = sights ? sights->camPositionBobAmt : engine::Vector2::zero();
    camPos = tempLerpPos + player->right() * (posAnim.x * posBob.x) +
             Vector3::up() * (dampOrg + posAnim.y * posBob.y);

    // tpState still set means the previous view was the orbit; its angles must be handed over
    // before the first-person angles are worked out.
    if (tpState) enterFirstPerson();
    // The pivot goes first because it carries the camera with it. Setting the camera afterwards
    // removes the local offset left by the orbit.
    if (engine::Transform* pivot = transform().parent()) pivot->setPosition(camPos);
    transform().setPosition(camPos);
    if (SmoothMouseLook* look = MouseLookComponent.get()) look->thirdPerson = false;
    updateFirstPersonAngles(*walker, angleAnim);
}

// Pulls the camera's local rotation toward level, then adds this frame's bob, animation and roll.
// The result is read back on the next frame, so offsets build up until the pull balances them.
void CameraControl::updateFirstPersonAngles(FPSRigidBodyWalker& walker, Vector3 angleAnim) {
    const float dt = Time::deltaTime();
    const Ironsights* sights = IronsightsComponent.get();
    const Vector3 angleBob = sights ? sights->camAngleBobAmt : Vector3::zero();
    if (loadedRecently()) {
        // During the first second of a level a strong pull levels the view quickly.
        returnSpeedAmt = 32.0f;
    } else if (sights) {
        returnSpeedAmt = viewUnderwater ? sights->rollReturnSpeedSwim : sights->rollReturnSpeed;
    }
    const float scale = Time::timeScale();
    if (sights) {
        // While sprinting, looking sideways adds roll only when the time scale differs from 1: at
        // 1 the product is 0, at 0.5 it is -500 times btLookRoll. Otherwise swimming takes
        // precedence over slow motion, and slow motion over the normal look roll.
        if (walker.sprintActive && walker.canRun) {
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
    // Makes the bob and animation offsets follow the frame time: at 60 frames per second the
    // factor is 1.25.
    deltaAmt = Mathf::clamp01(dt) * 75.0f;
    const Vector3 e = transform().localEulerAngles();
    const float side = sights ? sights->side : 0.0f;
    const float pitch = e.x - angleAnim.y * angleBob.y * deltaAmt + CameraAnglesAnim.x * deltaAmt;
    const float yaw = e.y - angleAnim.x * angleBob.x * deltaAmt + CameraAnglesAnim.y * deltaAmt;
    // The roll terms carry the same dt * returnSpeedAmt as the pull above, so where they settle
    // does not depend on the return speed. A steady leanAmt of 1 settles at a roll of about -3
    // degrees.
    const float roll = e.z - angleAnim.z * angleBob.z * deltaAmt + CameraAnglesAnim.z * deltaAmt -
                       3.0f * walker.leanAmt * dt * returnSpeedAmt -
                       walker.inputX * rollAmt * dt * returnSpeedAmt -
                       side * lookRollAmt * dt * returnSpeedAmt;
    tempCamAngles = engine::Quaternion::euler(pitch, yaw, roll);
    transform().setLocalRotation(tempCamAngles);
}

void CameraControl::updateViewSwitching() {
    const float now = Time::time();
    const FPSPlayer* state = FPSPlayerComponent.get();
    const bool aiming = state && state->zoomed;
    if (const InputControl* input = InputComponent.get(); input && allowThirdPerson) {
        if (input->toggleCameraDown) {
            tpPressTime = now;
            // A press in first person enters third person; releasing that same press changes nothing.
            tpPressState = thirdPersonActive;
            thirdPersonActive = true;
        }
        if (input->toggleCameraHold) {
            // A press held longer than 0.2 seconds becomes rotating, which lets the mouse wheel
            // change the orbit distance.
            if (now - tpPressTime > 0.2f && !aiming) rotating = true;
        } else if (toggleHeld_) {
            // Reached on the frame of the release. A press that began in third person asks for
            // first person if it was short enough: 30 frame times, or half a second at 60 frames
            // per second.
            if (tpPressState && allowFirstPerson && now - tpPressTime < 30.0f * Time::deltaTime())
                tpSwitching = true;
            rotating = false;
        }
        // Stored last, because the release test above needs the previous frame's value.
        toggleHeld_ = input->toggleCameraHold;
    }

    // A weapon that zooms through its scope shows the scope in first person, then returns.
    const WeaponBehavior* weapon = CurrentWeaponBehaviorComponent.get();
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    if (weapon && weapon->fpZoomForTp) {
        // Waits until the weapon is ready after a switch. tpScopeState remembers that the orbit
        // was left for the scope, so a player who aims from first person is not sent to third
        // person afterwards.
        if (aiming && thirdPersonActive && weapons && now > weapons->switchTime + weapon->readyTimeAmt) {
            thirdPersonActive = false;
            tpScopeState = true;
        } else if (!aiming && tpScopeState) {
            thirdPersonActive = true;
            tpScopeState = false;
        }
    } else {
        tpScopeState = false;
    }
}

// Points the pivot and the mouse look where the orbit was looking, so the view does not jump. The
// mouse look is off while the pivot turns and gets its new angles once it is on again.
void CameraControl::enterFirstPerson() {
    SmoothMouseLook* look = MouseLookComponent.get();
    engine::Transform* pivot = transform().parent();
    if (look) {
        look->playerMovedTime = Time::time();
        look->setEnabled(false);
    }
    if (pivot) {
        pivot->setRotation(engine::Quaternion::euler(-vertical, horizontal, 0.0f));
        transform().setRotation(pivot->rotation());
    }
    if (look) {
        look->setEnabled(true);
        look->horizontalDelta = 0.0f;
        // Recoil is cleared because vertical already contains recoilY from the orbit; keeping it
        // would count it twice.
        look->recoilX = 0.0f;
        look->recoilY = 0.0f;
        look->rotationX = horizontal;
        look->rotationY = vertical;
        look->xQuaternion = engine::Quaternion::identity();
        look->yQuaternion = engine::Quaternion::identity();
        look->originalRotation = engine::Quaternion::identity();
    }
    if (GunSway* sway = GunSwayComponent.get()) {
        sway->setEnabled(true);
        sway->localSide = 0.0f;
    }
    // Makes this run once per change, and makes the next orbit set itself up afresh.
    tpState = false;
}

// Tells updateThirdPerson when the camera may circle without turning the player. A missing
// component counts as no activity, and firing keeps the orbit busy until 0.1 seconds past the
// weapon's releaseTimer.
bool CameraControl::orbitIdle() const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const InputControl* input = InputComponent.get();
    const FPSPlayer* state = FPSPlayerComponent.get();
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    const WeaponBehavior* weapon = CurrentWeaponBehaviorComponent.get();
    const bool noMoveInput = !walker || (walker->inputX == 0.0f && walker->inputY == 0.0f);
    const bool noHold = !input || (!input->fireHold && !input->grenadeHold && !input->meleePress);
    const bool released = !weapon || Time::time() > weapon->releaseTimer + 0.1f;
    const bool noThrow = !weapons || !weapons->offhandThrowActive;
    return noMoveInput && noHold && released && noThrow && !constantLooking && !(state && state->zoomed);
}

// Returns a correction to add to the orbit distance: 0 when the way is clear, otherwise the amount
// to pull in. With zoomDistance 4, a hit at 2.5 and padding 0.2 it is -1.3.
float CameraControl::AdjustLineOfSight(Vector3 origin, Vector3 dir) {
    if (!engine::Physics::sphereCast(origin, sphereSizeTpCol, dir.normalized(), hit, zoomDistance, clipMask))
        return 0.0f;
    if (const engine::GameObject* struck = hit.gameObject();
        struck && (struck->compareTag("Usable") || struck->compareTag("NoHitMark")))
        return 0.0f;
    return hit.distance - zoomDistance + rayTestPadding;
}

void CameraControl::updateThirdPerson(FPSRigidBodyWalker& walker) {
    SmoothMouseLook* look = MouseLookComponent.get();
    engine::Transform* pivot = transform().parent();
    const engine::Transform& player = playerObjTransform->transform();
    const FPSPlayer* state = FPSPlayerComponent.get();
    const bool aiming = state && state->zoomed;
    const float now = Time::time();
    const float sdt = Time::smoothDeltaTime();

    // The first orbit frame takes over the pivot's heading and starts close to
    // tpModeSwitchZoomDist, so the camera backs away smoothly toward 65 percent of maxZoom. The
    // sway stays off until enterFirstPerson turns it on again.
    if (!tpState) {
        if (look && pivot) look->rotationX = pivot->eulerAngles().y;
        camRotation = pivot ? pivot->rotation() : transform().rotation();
        currentDistance = 0.0f;
        smoothedDistance = tpModeSwitchZoomDist - (walker.sprintActive ? 0.35f : 0.2f);
        zoomDistance = maxZoom * 0.65f;
        if (GunSway* sway = GunSwayComponent.get()) sway->setEnabled(false);
        tpState = true;
    }
    if (look) {
        look->thirdPerson = true;
        vertical = ClampAngle(look->rotationY + look->recoilY, verticalMin, verticalMax);
        horizontal = look->rotationX;
    }
    smoothedDistance += (zoomDistance - smoothedDistance) * Mathf::clamp01(sdt * 9.0f);
    targetPos2 = camPos + player.up() * offsetAmt.y * 1.25f;
    // With sdt at 1/60 and a time scale of 1 the step is 0.35. Dividing by the time scale enlarges
    // the step in slow motion.
    camRotation =
        engine::Quaternion::slerp(camRotation, engine::Quaternion::euler(-vertical, horizontal, 0.0f),
                                  sdt * 0.35f * 60.0f / Time::timeScale());
    // The division is undone when direction is multiplied by the distance, so the sideways shift
    // stays at offsetAmt.x for any zoom while nothing blocks the view.
    direction = camRotation * (Vector3::back() - Vector3::right() * offsetAmt.x / smoothedDistance);
    targetDistance = AdjustLineOfSight(targetPos2, direction);
    currentDistance = Mathf::smoothDamp(currentDistance, targetDistance, distanceVelocity, 0.15f, sdt);
    // Caps the lag behind the correction at 0.5, so an obstacle that appears suddenly pulls the
    // camera in at once.
    currentDistance = Mathf::min(currentDistance, targetDistance + 0.5f);

    if (tpSwitching) {
        // Back to first person: the camera pulls in to the head, then the first-person view takes over.
        const float k = Mathf::clamp01(sdt * 6.0f);
        offsetAmt.x = Mathf::lerp(offsetAmt.x, 0.0f, k);
        offsetAmt.y = Mathf::lerp(offsetAmt.y, fpZoomHeadHeight, k);
        zoomDistance = tpModeSwitchZoomDist;
        currentDistance = Mathf::smoothDamp(currentDistance, 0.0f, distanceVelocity, 0.075f, sdt);
    } else {
        offsetAmt = engine::Vector2::lerp(offsetAmt, offset, Mathf::clamp01(sdt * 6.0f));
        const WeaponBehavior* weapon = CurrentWeaponBehaviorComponent.get();
        const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
        if (aiming) {
            // The distance is saved once, as aiming begins; saving it on later frames would store
            // minZoom and lose the value to restore.
            if (!zoomState) {
                previousZoomDist = zoomDistance;
                zoomState = true;
            }
            if (weapon && weapons && now > weapons->switchTime + weapon->readyTimeAmt &&
                weapon->meleeSwingDelay == 0.0f)
                zoomDistance = minZoom;
        } else {
            if (zoomState) {
                zoomDistance = previousZoomDist;
                zoomState = false;
            }
            // A wheel value of 0.1 brings the camera 0.5 nearer, within minZoom and maxZoom.
            if (rotating && InputComponent)
                zoomDistance =
                    Mathf::clamp(zoomDistance + InputComponent->mouseWheel * -5.0f, minZoom, maxZoom);
        }
    }

    // The look pivot carries the player's facing: it follows the orbit unless the player stands idle,
    // when the camera circles without turning the player.
    if (pivot) {
        pivot->setPosition(camPos);
        if (!orbitIdle()) pivot->setRotation(engine::Quaternion::euler(0.0f, horizontal, 0.0f));
    }
    // The distance has two parts: smoothedDistance eases toward the wanted zoom and
    // currentDistance toward the obstacle correction. A zoom of 4 with a correction of -1.3
    // settles at 2.7. This follows the pivot's move, which would otherwise drag the camera along.
    transform().setPosition(targetPos2 + direction * (currentDistance + smoothedDistance) +
                            Vector3::up() * offsetAmt.y);
    transform().setRotation(camRotation);
    // With the sway off the holder would stay where third person began: it rides at the eye point.
    if (engine::GameObject* holder = weaponObj.get())
        holder->transform().setPositionAndRotation(camPos, transform().rotation());
    if (Ironsights* sights = IronsightsComponent.get(); sights && !walker.moving) sights->side = 0.0f;

    // Ends the pull-in once it is within 0.2 of its goal. tpState stays set, so the next Update
    // that takes the first-person branch calls enterFirstPerson.
    if (tpSwitching && smoothedDistance < tpModeSwitchZoomDist + 0.2f) {
        zoomDistance = 0.0f;
        smoothedDistance = 0.0f;
        currentDistance = 0.0f;
        targetDistance = 0.0f;
        if (PlayerCharacter* body = PlayerCharacterComponent.get()) body->tpswitchTime = now;
        thirdPersonActive = false;
        tpSwitching = false;
    }
}

void CameraControl::updateLandingDip() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    const float now = Time::time();
    // A fall of at least 1.25 or a jump arms the next dip, but not before the current one has run
    // for landTime. Shorter drops while landState is set start none.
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
        // The value sinks for the first half of landTime and rises at the same rate for the
        // second, ending near 0. A step counts for at most 0.1 seconds, so a long frame cannot
        // throw it far.
        const float change = landAmt * Mathf::min({Time::deltaTime(), 0.1f});
        landValue += elapsed < landTime * 0.5f ? -change : change;
    }
    const FPSPlayer* player = FPSPlayerComponent.get();
    // Aiming cuts the dip to a third: a landValue of -0.3 gives -0.03 instead of -0.09.
    gunDown = landValue * ((player && player->zoomed) ? 0.1f : 0.3f);
    // The dip is withheld from the sights during the same 0.75 seconds in which the camera follows
    // without smoothing.
    if (Ironsights* sights = IronsightsComponent.get())
        sights->jumpAmt = Time::time() - movingTime < 0.75f ? 0.0f : gunDown;
}
