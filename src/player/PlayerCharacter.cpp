/*
 * Drives the player's visible body: a full model for third person and shadows, and a copy of it
 * with head and arms shrunk for first person. Start links the body to the camera rig and builds
 * the copy; if the rig is incomplete, the frame methods do nothing. Update reads the walker,
 * input, look and weapon state, places both bodies, and turns that state into animator parameters
 * and target angles. LateUpdate then adds the eased angles to the bones. The steps share time
 * stamps such as fireTime and state such as moveDir, so their order in Update matters.
 */
#include "player/PlayerCharacter.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/GunSway.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ThirdPersonWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Animator;
using engine::GameObject;
using engine::HumanBodyBones;
using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

using AnimType = WeaponBehavior::TpAnimType;

// atan2(x, y) in degrees: 0 straight ahead, 90 to the right.
float heading(float x, float y) {
    return Mathf::atan2Deg(x, y);
}

Vector3 easeVector(const Vector3& from, const Vector3& to, float k) {
    return Vector3::lerp(from, to, k);
}

// Component by component, the shortest way round: x and z by kxz, y by ky.
Vector3 easeAngles(const Vector3& from, const Vector3& to, float kxz, float ky) {
    // The yaw gets its own rate because callers let it follow faster than pitch and roll.
    return {Mathf::lerpAngle(from.x, to.x, kxz), Mathf::lerpAngle(from.y, to.y, ky),
            Mathf::lerpAngle(from.z, to.z, kxz)};
}

void show(const engine::Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.get()) go->setActive(visible);
}

// Scale changes are rare: writing only real changes spares the model's subtree a refresh each frame.
void setUniformScale(engine::Transform& t, float scale) {
    const Vector3 s = Vector3::one() * scale;
    if (t.localScale() != s) t.setLocalScale(s);
}

// Adds Euler angles to a bone, skipping the write when there is nothing to add.
void addAngles(engine::Transform& bone, const Vector3& angles) {
    // The limit is on the squared length, so anything shorter than 0.00001 degrees counts as
    // nothing to add.
    if (angles.sqrMagnitude() < 1e-10f) return;
    bone.setLocalEulerAngles(bone.localEulerAngles() + angles);
}

engine::GameObject* boneObject(const Animator& animator, HumanBodyBones bone) {
    engine::Transform* t = animator.getBoneTransform(bone);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// ---- start ------------------------------------------------------------------------------------------

void PlayerCharacter::Start() {
    myTransform = &gameObject();
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = &cam->gameObject();
    weaponModels = gameObject().getComponentInChildren<ThirdPersonWeapons>(true);
    if (ThirdPersonWeapons* models = weaponModels.get()) models->gameObject().setActive(true);
    Animator* animator = getComponent<Animator>();
    if (!animator) animator = gameObject().getComponentInChildren<Animator>(true);
    anim = animator;
    if (!animator || !animator->getBoneTransform(HumanBodyBones::Head)) {
        // Start goes on after this error. Without an animator Update returns early; without a head
        // bone the three bone references stay unset and LateUpdate skips them.
        engine::Log::error(
            "<color=red>Player model avatar error:</color> Please check your player character setup and "
            "animator avatar reference.");
    } else {
        headBone = boneObject(*animator, HumanBodyBones::Head);
        chestBone = boneObject(*animator, HumanBodyBones::Chest);
        spineBone = boneObject(*animator, HumanBodyBones::Spine);
    }
    // placeModel sets the position each frame, and root motion would move the model as well.
    if (animator) animator->applyRootMotion = false;

    // Leaving here skips ready_ = true, which Update and LateUpdate both test first.
    if (!findRig()) return;
    // Inactive children are included, so weapon models that are hidden now still switch with the
    // view later. The list is built before the first-person copy exists and holds only this
    // model's renderers.
    for (auto* r : gameObject().getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        AllSkinnedMeshes.emplace_back(r);
    for (auto* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
        AllMeshRenderers.emplace_back(r);
    CameraControl& rig = *CameraControlComponent;
    rig.PlayerCharacterComponent = this;
    rig.PlayerCharacterObj = &gameObject();
    walkerComponent->PlayerCharacterComponent = this;
    walkerComponent->PlayerCharacterObj = &gameObject();
    // Equal to the current view on purpose: applyVisibility acts on equality, so the first frame
    // applies its settings.
    tpModeState = rig.thirdPersonActive;
    // No prone transition runs when the body appears, however early in the game that is.
    proneStanceTime = Time::time() - proneTransitionLength;

    // The copy and the weapon links come after findRig, because attachWeaponModels dereferences
    // the arsenal without a test.
    makeFirstPersonBody();
    attachWeaponModels();
    ready_ = true;
}

// Collects the rig's parts from the camera outwards and returns false when a required one is
// missing. Ironsights is not in the required list, so its user tests it for null.
bool PlayerCharacter::findRig() {
    GameObject* cam = mainCamTransform.get();
    CameraControl* rig = cam ? cam->getComponent<CameraControl>() : nullptr;
    GameObject* player = rig ? rig->playerObj.get() : nullptr;
    if (!player) {
        engine::Log::error("PlayerCharacter on {0}: no camera rig with a player object; the body stays still",
                           gameObject().name());
        return false;
    }
    CameraControlComponent = rig;
    playerObj = player;
    playerTransform = player;
    weaponObj = rig->weaponObj;
    InputComponent = player->getComponent<InputControl>();
    FPSPlayerComponent = player->getComponent<FPSPlayer>();
    walkerComponent = player->getComponent<FPSRigidBodyWalker>();
    ironsights_ = player->getComponent<Ironsights>();
    if (GameObject* holder = weaponObj.get()) GunSwayComponent = holder->getComponent<GunSway>();
    // The look component is reached only through the weapon holder's sway and that sway's camera,
    // so a gap anywhere in this chain fails the check below.
    if (GunSway* sway = GunSwayComponent.get(); sway && sway->cameraObj)
        SmoothMouseLookComponent = sway->cameraObj->getComponent<SmoothMouseLook>();
    if (FPSPlayer* state = FPSPlayerComponent.get()) PlayerWeaponsComponent = state->PlayerWeaponsComponent;
    if (!PlayerWeaponsComponent && weaponObj)
        PlayerWeaponsComponent = weaponObj->getComponent<PlayerWeapons>();
    if (!InputComponent || !FPSPlayerComponent || !walkerComponent || !SmoothMouseLookComponent ||
        !PlayerWeaponsComponent) {
        engine::Log::error(
            "PlayerCharacter on {0}: the player rig lacks a part (input {1}, player {2}, walker {3}, look "
            "{4}, "
            "arsenal {5}); the body stays still",
            gameObject().name(), static_cast<bool>(InputComponent), static_cast<bool>(FPSPlayerComponent),
            static_cast<bool>(walkerComponent), static_cast<bool>(SmoothMouseLookComponent),
            static_cast<bool>(PlayerWeaponsComponent));
        return false;
    }
    return true;
}

// Builds the body seen in first person as a copy of this object, then gives it its own controller,
// material and bone scales. If the copy fails, fpBodyAnim stays unset and Update does nothing.
void PlayerCharacter::makeFirstPersonBody() {
    engine::Engine& engine = engine::Engine::get();
    GameObject* copy = nullptr;
    {
        // The copy is made inactive and stripped of this component and the weapon models before anything
        // of it wakes, so it never makes a copy of its own.
        engine::Engine::BuildScope scope(engine);
        copy = engine.instantiate(gameObject(), transform().position(), transform().rotation());
        if (!copy) return;
        copy->setActive(false);
        if (PlayerCharacter* own = copy->getComponent<PlayerCharacter>()) engine.destroy(*own);
        if (ThirdPersonWeapons* models = copy->getComponentInChildren<ThirdPersonWeapons>(true))
            engine.destroy(models->gameObject());
    }
    copy->setName(gameObject().name() + "_FPBody");
    fpBodyObj = copy;
    fpBodyTransform = copy;
    Animator* bodyAnim = copy->getComponent<Animator>();
    if (!bodyAnim) bodyAnim = copy->getComponentInChildren<Animator>(true);
    fpBodyAnim = bodyAnim;
    // Without a separate controller the copy keeps the one it was cloned with.
    if (bodyAnim && fpBodyController) bodyAnim->setController(fpBodyController);
    if (auto* skin = copy->getComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        fpBodySkinnedMesh = skin;
        // The full model throws the shadow in first person; a second one from the copy would
        // double it.
        skin->shadowCastingMode = engine::ShadowCastingMode::Off;
        if (alternateBodyMaterial) skin->setMaterialAt(materialToReplace, alternateBodyMaterial);
    }
    if (bodyAnim && bodyAnim->getBoneTransform(HumanBodyBones::Head)) {
        for (HumanBodyBones bone :
             {HumanBodyBones::Head, HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm}) {
            // Scaling a bone scales its children too, so the forearms and hands shrink with the
            // upper arms.
            if (engine::Transform* t = bodyAnim->getBoneTransform(bone))
                t->setLocalScale(Vector3::one() * kShrunkScale);
        }
    }
    // Woken last, when the controller, material and scales are already in place.
    copy->setActive(true);
}

// Puts the weapon models into the right hand and tells each weapon where its third-person muzzle,
// smoke and shell points are. Models and weapons are paired by index.
void PlayerCharacter::attachWeaponModels() {
    ThirdPersonWeapons* models = weaponModels.get();
    Animator* animator = anim.get();
    if (!models) return;
    if (engine::Transform* hand =
            animator ? animator->getBoneTransform(HumanBodyBones::RightHand) : nullptr) {
        engine::Transform& t = models->transform();
        // Passing false keeps local values instead of the world pose; position, scale and angles
        // are then set relative to the hand bone.
        t.setParent(hand, false);
        t.setLocalPosition(Vector3::zero());
        t.setLocalScale(Vector3::one());
        t.setLocalEulerAngles(weaponModelParentAngles);
    }
    const PlayerWeapons& weapons = *PlayerWeaponsComponent;
    // The shorter list sets the limit: 12 models and 10 weapons give 10 pairs. SelectCurrentWeapon
    // later indexes the same models by weapon number, so a weapon's slot and number have to agree.
    const std::size_t count = std::min(models->thirdPersonWeaponModels.size(), weapons.weaponOrder.size());
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* weaponObject = weapons.weaponOrder[i].get();
        WeaponBehavior* weapon = weaponObject ? weaponObject->getComponent<WeaponBehavior>() : nullptr;
        if (!weapon) continue;
        const MultiDimensionalWeapons& entry = models->thirdPersonWeaponModels[i];
        weapon->PlayerModelAnim = animator;
        // An empty entry leaves the weapon's own reference as it was.
        if (entry.muzzleFlashRenderer) weapon->TPmuzzleRenderer = entry.muzzleFlashRenderer;
        if (entry.muzzleSmokePos) weapon->thirdPersonSmokePos = entry.muzzleSmokePos;
        if (entry.shellEjectPos) weapon->shellEjectPositionTP = entry.shellEjectPos;
    }
}

// ---- helpers ----------------------------------------------------------------------------------------

void PlayerCharacter::setBoth(const char* name, int value) {
    // Both animators get the same value so that the two bodies stay in the same pose. There is no
    // null test here; Update and SelectCurrentWeapon check both animators before calling.
    anim->setInteger(name, value);
    fpBodyAnim->setInteger(name, value);
}

void PlayerCharacter::setBoth(const char* name, float value) {
    anim->setFloat(name, value);
    fpBodyAnim->setFloat(name, value);
}

void PlayerCharacter::setBothDamped(const char* name, float value, float damping) {
    anim->setFloat(name, value, damping, Time::deltaTime());
    fpBodyAnim->setFloat(name, value, damping, Time::deltaTime());
}

bool PlayerCharacter::recentlyFired(float factor) const {
    // The factor scales the window: with a fireUpTime of 2 s, 0.4 gives 0.8 s after the last shot.
    // Other steps set fireTime to kNoTime to cancel it.
    return Time::time() < fireTime + fireUpTime * factor;
}

bool PlayerCharacter::aiming() const {
    return FPSPlayerComponent->zoomed;
}

float PlayerCharacter::targetYaw() const {
    // The yaw the model should reach, not the one it has. A player facing 90 who runs diagonally
    // right adds a bodyAngAmt of 45, giving 135.
    return playerTransform->transform().eulerAngles().y + swimFireAngAmt + bodyAngAmt;
}

float PlayerCharacter::modelYaw() const {
    return transform().eulerAngles().y;
}

int PlayerCharacter::currentWeaponNumber() const {
    const WeaponBehavior* weapon =
        PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get() : nullptr;
    // Falls back to the arsenal's current slot when no weapon component is set, and to 0 without
    // an arsenal.
    return weapon ? weapon->weaponNumber : PlayerWeaponsComponent ? PlayerWeaponsComponent->currentWeapon : 0;
}

// ---- frame ------------------------------------------------------------------------------------------

void PlayerCharacter::Update() {
    // A paused game stops here too, so the pose and all eased values hold until time runs again.
    if (!ready_ || !anim || !fpBodyAnim || !anim->isInitialized() || !fpBodyAnim->isInitialized() ||
        Time::timeScale() <= 0.0f)
        return;
    if (!playerTransform || !walkerComponent || !FPSPlayerComponent || !InputComponent ||
        !SmoothMouseLookComponent || !CameraControlComponent || !PlayerWeaponsComponent)
        return;
    // Read again each frame because the weapon can change; the steps below use it without testing
    // for null.
    WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
    if (!WeaponBehaviorComponent) return;
    const int type = WeaponBehaviorComponent->tpWeaponAnimType;

    // Offsets come before placement, inputs and moveDir before the prone and move states, and the
    // prone state before updateMoveState, which keeps its pose during a transition. Values read
    // ahead of their step, such as moveDir in the offsets or fireDelay in the body turn, are those
    // of the previous frame.
    updateStanceOffsets(type);
    placeModel();
    applyVisibility();
    updateMoveParameters();
    updateProne();
    updateMoveState(type);
    updateBodyTurn(type);
    updateHeadAndMuzzle(type);
    updateReloadAndDelay(type);
    updateArmsAndTorso(type);

    const float dt = Time::deltaTime();
    CameraControlComponent->constantLooking = !CameraControlComponent->thirdPersonActive;
    anim->setLayerWeight(1, torsoLayerWeight);
    anim->setLayerWeight(2, torsoLayerWeight2);
    // The Amt vectors are targets and these are the eased angles that LateUpdate adds. At 60 fps a
    // frame closes a fifth of the gap in x and z and two fifths in y.
    spineAngles = easeAngles(spineAngles, spineAnglesAmt, 12.0f * dt, 24.0f * dt);
    chestAngles = easeAngles(chestAngles, chestAnglesAmt, 12.0f * dt, 24.0f * dt);
}

// Chooses target offsets for the first-person body from the stance and moves the current values
// towards them. In third person the offsets keep their last values until first person returns.
void PlayerCharacter::updateStanceOffsets(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    idleYawAngAmt = type == AnimType::unarmed ? idleYawAngUnarmed : idleYawAng;
    if (CameraControlComponent->thirdPersonActive || !displayVisibleBody) return;
    const float sdt = Time::smoothDeltaTime();
    float rotTarget = 0.0f;
    float rotRate = 100.0f;
    float pitch = modelPitch;
    float up = modelUpFP;
    float scale = modelStandScale;
    float right = 0.0f;
    if ((walker.prone || walker.swimming) && !walker.crouched) {
        // Only the forward offset differs when prone or swimming; pitch, height and scale keep the
        // standing targets set above.
        modelForwardAmt = Mathf::moveTowards(modelForwardAmt, modelForwardDown, 10.0f * sdt);
    } else if (walker.crouched) {
        if (type == AnimType::unarmed && walker.moving && (moveDir == 2 || moveDir == 3))
            rotTarget = yawAngUnarmedCrouchStrafe;
        modelForwardAmt = Mathf::lerp(modelForwardAmt, modelForwardCrouch, sdt);
        pitch = modelPitchCrouch;
        up = type == AnimType::unarmed ? modelUpCrouchUnarmed : modelUpCrouch;
        scale = modelCrouchScale;
    } else if (walker.sprintActive) {
        modelForwardAmt = Mathf::lerp(modelForwardAmt, modelForwardSprint, sdt);
        pitch = modelPitchRun;
        up = modelUpRun;
        // The shift goes against the strafe: moving right (3) puts the body to the left, moving
        // left (2) to the right.
        right = moveDir == 3 ? -sprintStrafeRight : moveDir == 2 ? sprintStrafeRight : 0.0f;
    } else {
        modelForwardAmt = Mathf::lerp(modelForwardAmt, modelForward, sdt);
        if (walker.moving) {
            // While moving, the body takes one fixed yaw. Standing still with moveDir 2 or 3 means
            // a turn on the spot: an idle yaw of 30 becomes 70 for left and 10 for right, reached
            // at twice the usual rate.
            rotTarget = forwardYawAng;
        } else if (moveDir == 3) {
            rotTarget = idleYawAngAmt - 20.0f;
            rotRate = 200.0f;
        } else if (moveDir == 2) {
            rotTarget = idleYawAngAmt + 40.0f;
            rotRate = 200.0f;
        } else {
            rotTarget = idleYawAngAmt;
        }
    }
    // moveTowards runs at a fixed rate and stops on the target: at 100 degrees a second a change
    // of 50 takes half a second.
    rotAngleAmt = Mathf::moveTowards(rotAngleAmt, rotTarget, rotRate * sdt);
    modelPitchAmt = Mathf::moveTowards(modelPitchAmt, pitch, 32.0f * sdt);
    modelUpAmt = Mathf::moveTowards(modelUpAmt, up, 8.0f * sdt);
    modelScaleAmt = Mathf::moveTowards(modelScaleAmt, scale, 1.0f * sdt);
    modelRightAmt = Mathf::lerp(modelRightAmt, right, 7.0f * sdt);
}

// Places the full model for the current view and then lays the first-person copy exactly over it.
// Both views smooth the same tempBodyPosition and dampvel, so a switch carries on from where the
// body is.
void PlayerCharacter::placeModel() {
    const CameraControl& rig = *CameraControlComponent;
    const engine::Transform& player = playerTransform->transform();
    const float sdt = Time::smoothDeltaTime();
    const float now = Time::time();
    engine::Transform& model = transform();
    engine::SkinnedMeshRenderer* fpSkin = fpBodySkinnedMesh.get();
    if (!rig.thirdPersonActive && displayVisibleBody) {
        // In the frame third person hands back the body jumps into place instead of sliding there.
        if (std::fabs(now - tpswitchTime) < 0.001f && !walkerComponent->sprintActive) {
            // A smoothing time this close to zero brings the body to its target within the frame.
            // The copy's mesh is not enabled here, so it stays as third person left it until the
            // next frame.
            modelPosSmoothSpeed = 0.0001f;
        } else {
            if (fpSkin) fpSkin->setEnabled(true);
            modelPosSmoothSpeed = rig.lerpSpeedAmt;
        }
        setUniformScale(model, modelScaleAmt);
        // A larger modelUpAmt lowers the body: 1 puts the model one unit below the player's
        // position.
        tempSmoothedPos = player.position() - Vector3::up() * modelUpAmt;
        tempBodyPosition =
            Vector3::smoothDamp(tempBodyPosition, tempSmoothedPos, dampvel, modelPosSmoothSpeed, sdt);
        // The forward and right offsets are added after the smoothing, so they turn with the
        // player at once instead of trailing behind.
        model.setPosition(tempBodyPosition + player.forward() * modelForwardAmt +
                          player.right() * modelRightAmt);
        // First person sets the yaw directly, so the body keeps up with the view; third person
        // turns towards its target at slerpSpeedAmt.
        tempBodyAngles = {modelPitchAmt, player.eulerAngles().y + rotAngleAmt + swimFireAngAmt + bodyAngAmt,
                          0.0f};
        model.setRotation(Quaternion::euler(tempBodyAngles));
    } else {
        setUniformScale(model, tpMeshScale);
        tempBodyPosition = Vector3::smoothDamp(tempBodyPosition, player.position() - Vector3::up() * modelUp,
                                               dampvel, rig.lerpSpeedAmt, sdt);
        model.setPosition(tempBodyPosition);
        model.setRotation(Quaternion::slerp(model.rotation(), Quaternion::euler(0.0f, targetYaw(), 0.0f),
                                            sdt * slerpSpeedAmt));
        tempBodyAngles = model.eulerAngles();
        if (fpSkin) fpSkin->setEnabled(false);
    }
    if (GameObject* body = fpBodyTransform.get()) {
        body->transform().setPositionAndRotation(model.position(), model.rotation());
        if (body->transform().localScale() != model.localScale())
            body->transform().setLocalScale(model.localScale());
    }
}

// Changes the renderers only when the view changes. tpModeState holds the view whose settings are
// still to be applied: once first person is set up it becomes true, so nothing happens until
// thirdPersonActive is true as well.
void PlayerCharacter::applyVisibility() {
    const bool thirdPerson = CameraControlComponent->thirdPersonActive;
    if (thirdPerson != tpModeState) return;  // this view's settings are in place
    // With setEnabled false only the shadow mode changes. That is the case when displayVisibleBody
    // is on; when it is off, first person disables the renderers altogether and the model throws
    // no shadow.
    auto apply = [this](bool enable, bool setEnabled, engine::ShadowCastingMode mode) {
        auto each = [&](engine::Renderer* r) {
            if (!r) return;
            if (setEnabled) r->setEnabled(enable);
            r->shadowCastingMode = mode;
        };
        for (auto& r : AllSkinnedMeshes) each(r.get());
        for (auto& r : AllMeshRenderers) each(r.get());
    };
    if (!thirdPerson) {
        // First person: the full model only throws the player's shadow.
        apply(false, !displayVisibleBody, engine::ShadowCastingMode::ShadowsOnly);
        tpModeState = true;
    } else {
        apply(true, !displayVisibleBody, engine::ShadowCastingMode::On);
        tpModeState = false;
    }
}

// Turns the walker's input into smoothed speeds and a direction code, moveDir: 1 forward, 2 left,
// 3 right, 4 back, 0 none. Without input, a melee swing or a turn on the spot can still set it.
void PlayerCharacter::updateMoveParameters() {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const CameraControl& rig = *CameraControlComponent;
    const SmoothMouseLook& look = *SmoothMouseLookComponent;
    const InputControl& input = *InputComponent;
    const float now = Time::time();
    const float sdt = Time::smoothDeltaTime();
    const float dt = Time::deltaTime();
    const float d = input.deadzone;

    moveInputs = {walker.inputX, walker.inputY};
    moveSmoothed = Vector2::lerp(moveSmoothed, moveInputs, sdt * inputSmoothingSpeed);
    // Strafing counts only while forward input is at most half: x 0.7 with y 0.7 gives 0, x 0.7
    // with y 0.2 gives 0.7.
    setBothDamped("StrafeAmt", std::fabs(moveInputs.y) <= 0.5f ? std::fabs(moveInputs.x) : 0.0f, 0.4f);
    setBothDamped("MoveX", moveInputs.x, 0.3f);
    setBothDamped("MoveY", moveInputs.y, 0.4f);
    if (walker.moving) {
        // Each stamp keeps the last moment of its own state, so the time since idleTime is how
        // long the player has been moving, and the time since moveTime how long it has stood
        // still.
        moveTime = now;
    } else {
        idleTime = now;
    }

    if (walker.swimming || now < rig.tpPressTime + 0.15f) {
        // Zero suppresses the turn steps, which would not fit swimming or the moments after
        // tpPressTime.
        facingAngleDelta = 0.0f;
    } else if (!rig.thirdPersonActive) {
        facingAngleDelta = Mathf::lerp(facingAngleDelta, look.horizontalDelta, 10.0f * sdt);
    } else {
        // First person has no lag between body and view, so it uses the look speed; third person
        // measures how far the model still has to turn.
        facingAngleDelta = Mathf::deltaAngle(modelYaw(), targetYaw());
    }
    if (std::fabs(look.horizontalDelta) <= 0.5f || (!aiming() && !recentlyFired(0.4f))) {
        turnTimer = 0.0f;
    } else {
        // A steady turn while aiming or shortly after firing counts up; past kTurnHoldTime a fixed
        // step replaces the measured angle. A slow frame or a lowered weapon starts the count
        // again.
        turnTimer += dt;
        if (turnTimer > kTurnHoldTime) facingAngleDelta = kForcedTurnStep;
    }

    forwardSpeedAmt = Mathf::max(std::fabs(moveSmoothed.x), std::fabs(moveSmoothed.y));
    // A negative speed marks crawling backwards, since the larger of the two absolute inputs has
    // lost its sign.
    if (walker.prone && moveSmoothed.y < 0.0f) forwardSpeedAmt = -forwardSpeedAmt;

    const float x = moveInputs.x;
    const float y = moveInputs.y;
    const bool swingSide = WeaponBehaviorComponent->swingSide;
    const float turnStep = rig.thirdPersonActive ? kTurnStepTp : kTurnStepFp;
    // Forward and back win over sideways: with a deadzone of 0.2, x 1 and y 0.3 give 1. The order
    // of the later cases matters as well, since each one assumes that those above did not apply.
    if (y > d) {
        moveDir = 1;
    } else if (y < -d) {
        moveDir = 4;
    } else if (x > d) {
        moveDir = 3;
        if (meleeMove) forwardSpeedAmt = 0.5f;
    } else if (!meleeMove && x < -d) {
        moveDir = 2;
    } else if (meleeMove && !walker.prone && swingSide) {
        moveDir = 3;
        // A swing made while standing still borrows a sideways step. meleeMove was set by
        // updateArmsAndTorso in the previous frame, and swingSide picks the direction.
        forwardSpeedAmt = 0.5f;
    } else if (meleeMove && (x < -d || (!swingSide && !walker.prone))) {
        moveDir = 2;
        forwardSpeedAmt = -0.4f;
    } else if (now < moveTime + kMoveDirDelay) {
        // For kMoveDirDelay after stopping no turn step may start, so the body first comes to
        // rest.
        moveDir = 0;
    } else if (walker.swimming && (input.jumpHold || input.crouchHold)) {
        // Swimming straight up or down has no stick input, so it uses the forward stroke at full
        // speed.
        moveDir = 1;
        forwardSpeedAmt = 1.0f;
    } else if (facingAngleDelta > turnStep || facingAngleDelta < -turnStep) {
        moveDir = facingAngleDelta > 0.0f ? 3 : 2;
        setBothDamped("StrafeAmt", 1.0f, 0.6f);
        // The smoothed input is near zero in a turn on the spot, so the step needs a speed of its
        // own.
        forwardSpeedAmt = 1.0f;
        if (walker.prone) proneMoveTime = now;
    } else {
        moveDir = 0;
    }
    setBoth("MoveDir", moveDir);
}

// Watches the walker's prone flag for changes and runs a timed transition after each one: 1 going
// down, 2 getting up to standing, 3 getting up to a crouch, 0 none.
void PlayerCharacter::updateProne() {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const float now = Time::time();
    if (walker.prone && !proneState) {
        // Stamped only in the frame the flag changes; proneState remembers the flag so that the
        // clock is not restarted while prone.
        proneStanceTime = now;
        proneState = true;
    } else if (!walker.prone && proneState) {
        proneState = false;
        proneStanceTime = now;
    }
    const float elapsed = now - proneStanceTime;
    const bool transitionRuns = elapsed < proneTransitionLength;
    if (!walker.grounded || !transitionRuns) {
        // Leaving the ground ends the transition early, even when time remains.
        proneTransition = 0;
    } else if (proneState) {
        proneTransition = 1;
    } else {
        proneTransition = walker.crouched ? 3 : 2;
    }
    // Getting up to standing shows the standing state for the last fifth of the transition.
    if (!proneState && transitionRuns && elapsed > 0.8f * proneTransitionLength && !walker.crouched)
        moveState = 0;
    // Written each frame, so firing comes back by itself when the transition is over.
    WeaponBehaviorComponent->disableFiring = proneTransition != 0;
    setBoth("ProneTransition", proneTransition);
}

// Picks moveState by priority: 7 dead, then a running prone transition, 3 off the ground, 1
// sprinting, and last the stances: 2 crouched, 4 swimming, 5 swimming with the weapon up, 6 prone,
// 0 standing. It then sends the movement values to the animators.
void PlayerCharacter::updateMoveState(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float now = Time::time();
    const float sdt = Time::smoothDeltaTime();
    const float dt = Time::deltaTime();
    const float d = InputComponent->deadzone;
    const float y = moveInputs.y;
    auto signOfForwardInput = [this, y]() {
        // Only a clear backward input makes the speed negative: y -0.6 does, y -0.3 does not.
        forwardSpeedAmt = y <= -0.5f ? -std::fabs(forwardSpeedAmt) : std::fabs(forwardSpeedAmt);
    };

    if (FPSPlayerComponent->hitPoints <= 0.0f) {
        moveState = 7;
    } else if (proneTransition != 0) {
        // The transition keeps its pose.
    } else if (!walker.grounded) {
        moveState = 3;
    } else if (walker.sprintActive && forwardSpeedAmt > d) {
        signOfForwardInput();
        // The smoothed speed outlasts the input for a moment after the stick is released;
        // moveState and sprintTime then keep their last values.
        if (std::fabs(moveInputs.x) >= d || std::fabs(y) >= d) {
            moveState = 1;
            sprintTime = now;
            modelForwardAmt = Mathf::lerp(modelForwardAmt, modelForwardSprint, 7.0f * sdt);
        }
        // Sprinting cancels the firing window, so recentlyFired does not hold the weapon up during
        // a run.
        fireTime = kNoTime;
    } else {
        if (walker.crouched) {
            moveState = 2;
        } else if (walker.swimming) {
            // A bow counts as raised only while it is drawn; other weapons also stay up for a
            // short time after a shot.
            const bool weaponUp =
                type == AnimType::bow ? weapon.pullAnimState : (aiming() || recentlyFired(0.4f));
            moveState = weaponUp ? 5 : 4;
        } else if (walker.prone) {
            moveState = 6;
        } else {
            moveState = 0;
        }
        modelForwardAmt = Mathf::lerp(modelForwardAmt, modelForward, 7.0f * sdt);
    }

    swimBlend = Mathf::lerp(swimBlend, moveDir != 0 ? 1.0f : 0.0f, 2.0f * dt);
    setBoth("SwimBlend", swimBlend);
    setBoth("MoveState", moveState);
    if (type == AnimType::unarmed) signOfForwardInput();
    // Aiming slows the step animation to 85 percent, so a speed of 1 is sent as 0.85.
    setBoth("ForwardSpeed", forwardSpeedAmt * (aiming() ? 0.85f : 1.0f));
    anim->setBool("ShotgunAnim", weapon.tpUseShotgunAnims);
    anim->setBool("OffhandMeleeBash", weapon.tpOffhandMeleeIsBash);
}

// Works out how far the body turns away from the view so that the legs follow the movement, and
// how quickly the model gets there. bodyAng is the target and bodyAngAmt the eased value used in
// targetYaw.
void PlayerCharacter::updateBodyTurn(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float now = Time::time();
    const float dt = Time::deltaTime();
    const float d = InputComponent->deadzone;
    const float x = moveInputs.x;
    const float y = moveInputs.y;
    const bool sprinting = walker.sprintActive;
    const bool unarmedMoving = type == AnimType::unarmed && walker.moving;

    const bool weaponUp = aiming() || recentlyFired(fireDelay) || weapon.meleeActive;
    // These cases let the body follow the movement even with a weapon up: sprinting without a
    // recent shot, swimming with the weapon lowered, and moving or crouching unarmed.
    const bool turnsAnyway = (sprinting && !recentlyFired(fireDelay)) ||
                             (walker.swimming && moveState != 5) ||
                             (type == AnimType::unarmed && (walker.crouched || walker.moving));
    if (weaponUp && !turnsAnyway) {
        bodyAng = 0.0f;
    } else if (PlayerWeaponsComponent->offhandThrowActive || weapon.pullAnimState) {
        bodyAng = 0.0f;
    } else if (y >= d) {
        // Walking with a weapon and at most half forward input keeps the body straight, which
        // leaves sideways movement to the strafe animations. Sprinting, or x 1 with y 1, turns it:
        // the latter by 45 degrees.
        bodyAng = (sprinting || walker.swimming || unarmedMoving || y > 0.5f) ? heading(x, y) : 0.0f;
    } else if (y >= -0.5f) {
        bodyAng = (sprinting || walker.swimming || unarmedMoving) ? heading(x, y) : 0.0f;
    } else {
        // Both inputs are reversed so the body walks backwards instead of turning round: x 1 with
        // y -1 gives -45, not 135.
        bodyAng = heading(-x, -y);
    }
    bodyAngAmt = Mathf::lerpAngle(bodyAngAmt, bodyAng, 5.0f * dt);

    const bool drawingBow = type == AnimType::bow && weapon.pullAnimState;
    if (walker.swimming && !weapon.meleeActive &&
        ((moveState == 5 && type != 1 && type != 2 && type != AnimType::bow) || drawingBow)) {
        // The body swings to the firing angle at 448 degrees a second and returns at 64: an angle
        // of 90 takes about 0.2 s out and 1.4 s back.
        swimFireAngAmt = Mathf::moveTowards(swimFireAngAmt, swimFireAng, 448.0f * dt);
    } else {
        swimFireAngAmt = Mathf::moveTowards(swimFireAngAmt, 0.0f, 64.0f * dt);
    }

    const bool movingAWhile = now > idleTime + kMovingFor;
    if (movingAWhile &&
        (std::fabs(Mathf::deltaAngle(modelYaw(), targetYaw())) > 90.0f || aiming() || recentlyFired(1.0f))) {
        // A body far off its target, or one that has to face an aim or a shot, turns at up to 36
        // instead of slerpSpeed. Raising and lowering the rate gradually avoids a visible jerk.
        slerpSpeedAmt = Mathf::moveTowards(slerpSpeedAmt, 36.0f, 128.0f * dt);
    } else {
        slerpSpeedAmt = Mathf::moveTowards(slerpSpeedAmt, slerpSpeed, 64.0f * dt);
    }

    const Vector3 playerForward = playerTransform->transform().forward();
    const Vector3 modelForwardAxis = transform().forward();
    boneAng1 = Vector3::angle(playerForward, modelForwardAxis);
    // Vector3::angle has no sign, so the cross product supplies it: a difference of 30 degrees
    // becomes 30 or -30 depending on the side.
    if (Vector3::cross(playerForward, modelForwardAxis).y < 0.0f) boneAng1 = -boneAng1;
    if (walker.prone && walker.moving) proneMoveTime = now;
}

void PlayerCharacter::updateHeadAndMuzzle(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float now = Time::time();
    const float dt = Time::deltaTime();
    const float camYaw = mainCamTransform ? mainCamTransform->transform().eulerAngles().y : modelYaw();
    const float playerYaw = playerTransform->transform().eulerAngles().y;

    // Holds the muzzle effects back while the gun does not yet point where the camera looks:
    // shortly after the arms were down, after a sprint or a crawl, or while the body is more than
    // 15 degrees off. armsDown renews weapDownTime each frame, so its wait counts from the last
    // lowered frame.
    weapon.muzzActive = !(now < weapDownTime + 0.14f ||
                          std::fabs(Mathf::deltaAngle(camYaw - swimFireAngAmt, modelYaw())) > 15.0f ||
                          now < sprintTime + 0.07f || now < proneMoveTime + 0.06f);

    if (now > idleTime + kMovingFor && (aiming() || weapon.shooting)) {
        // boneSpeedAmt is the rate at which boneAng1Amt follows below: quick when aiming or
        // shooting on the move, slow when the camera and the player face nearly the same way.
        boneSpeedAmt = Mathf::moveTowards(boneSpeedAmt, 64.0f, 120.0f * dt);
    } else if (std::fabs(Mathf::deltaAngle(camYaw, playerYaw)) <= 30.0f) {
        boneSpeedAmt = Mathf::moveTowards(boneSpeedAmt, 16.0f, 120.0f * dt);
    } else {
        boneSpeedAmt = Mathf::moveTowards(boneSpeedAmt, boneSpeed, 256.0f * dt);
    }

    const bool weaponUp = aiming() || recentlyFired(1.0f);
    const float swimPitch = walker.swimming && weaponUp ? -35.0f : 0.0f;
    aimOffsetAmt = weaponUp ? (type == AnimType::pistol ? 0.0f : aimOffset) : 0.0f;

    if (type == AnimType::bow) {
        ThirdPersonWeapons* models = weaponModels.get();
        const int number = currentWeaponNumber();
        // The weapon number is used as an index here and may lie outside the model list.
        if (models && number >= 0 && number < static_cast<int>(models->thirdPersonWeaponModels.size())) {
            // Prone shortens the wait to 30 percent: a delay of 0.5 s becomes 0.15 s.
            const float delay = arrowVisibleDelay * (walker.prone ? 0.3f : 1.0f);
            show(models->thirdPersonWeaponModels[static_cast<std::size_t>(number)].weaponObject,
                 weapon.pullAnimState && now > weapon.pullTimer + delay);
        }
    }

    // The clamp keeps the head within a quarter turn to either side of the body.
    boneAng1Amt = Mathf::clamp(
        Mathf::lerpAngle(boneAng1Amt, swimPitch + boneAng1 + aimOffsetAmt, boneSpeedAmt * dt), -90.0f, 90.0f);

    if (weapon.shooting && proneTransition == 0) {
        // Stamped in each frame of shooting, so the firing window counts from the last one.
        // Crawling or a prone transition without shooting cancels it.
        fireTime = now;
    } else if (!weapon.shooting && (proneTransition != 0 || (walker.prone && walker.moving))) {
        fireTime = kNoTime;
    }
}

void PlayerCharacter::updateReloadAndDelay(int type) {
    WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float now = Time::time();
    const bool reloading = ironsights_ && ironsights_->reloading;
    // reloadStartTimeState turns the lasting reloading flag into single events, so the triggers
    // and the start time are set once per reload and not each frame.
    if (reloading && !reloadStartTimeState) {
        if (Animator* gunAnim = weapon.tpPistolAnim.get(); gunAnim && gunAnim->isInitialized())
            gunAnim->setTrigger("Reload");
        reloadStartTime = now;
        reloadStartTimeState = true;
    } else if (!reloading && reloadStartTimeState) {
        if (Animator* gunAnim = weapon.tpPistolAnim.get(); gunAnim && gunAnim->isInitialized())
            gunAnim->setTrigger("Idle");
        reloadStartTimeState = false;
    }
    // Other weapon types leave reloadDurationAmt at its previous value.
    if (type == AnimType::pistol) {
        reloadDurationAmt = reloadDurationPistol;
    } else if (type == AnimType::longGun) {
        reloadDurationAmt = weapon.tpShotgunAnim ? reloadDurationShotgun : reloadDurationRifle;
    }

    // fireDelay is a factor for recentlyFired, not a time in seconds: it stretches or shortens
    // fireUpTime by the length of a swing. Melee also ends the reload pose by clearing
    // reloadStartTime.
    if (weapon.meleeActive) {
        fireDelay = offhandMeleeTime * (weapon.tpOffhandMeleeIsBash ? 0.25f : 1.0f);
        reloadStartTime = kNoTime;
    } else if (type == 1 || type == 2) {
        fireDelay =
            (!weapon.swingSide && !walkerComponent->prone) ? weapon.tpSwingTimeR : weapon.tpSwingTimeL;
    } else {
        fireDelay = 1.0f;
    }
}

// Decides what the upper body does, in order of priority: dead, reloading, arms down, arms raised.
// It sets target angles and layer weights, which Update applies afterwards, and ArmsState: 0 down,
// 1 raised, 2 firing, 3 reloading, 4 switching, 5 blocking.
void PlayerCharacter::updateArmsAndTorso(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const PlayerWeapons& weapons = *PlayerWeaponsComponent;
    const CameraControl& rig = *CameraControlComponent;
    const float now = Time::time();
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();
    const bool drawingBow = type == AnimType::bow && weapon.pullAnimState;

    if (FPSPlayerComponent->hitPoints <= 0.0f) {
        rotateHead = false;
        spineAnglesAmt = easeVector(spineAnglesAmt, Vector3::zero(), 24.0f * sdt);
        chestAnglesAmt = easeVector(chestAnglesAmt, Vector3::zero(), 24.0f * sdt);
        torsoLayerWeight = Mathf::moveTowards(torsoLayerWeight, 0.0f, 8.0f * dt);
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 0.0f, 8.0f * dt);
        // The models are hidden once; deadState spares the loop in later frames, while the angles
        // and weights go on easing to zero.
        if (!deadState) {
            if (ThirdPersonWeapons* models = weaponModels.get()) {
                for (const MultiDimensionalWeapons& entry : models->thirdPersonWeaponModels) {
                    show(entry.weaponObject, false);
                    show(entry.weaponObject2, false);
                    show(entry.weaponObjectBack, false);
                }
            }
            deadState = true;
        }
        return;
    }

    // The pose runs by the clock, not by the reloading flag: a start at 10 s with a duration of
    // 2.5 s holds until 12.5 s. A weapon switch or a melee attack takes precedence.
    if (now < reloadStartTime + reloadDurationAmt && now > weapons.switchTime + switchDuration &&
        !weapon.meleeActive) {
        torsoLayerWeight = Mathf::moveTowards(torsoLayerWeight, 1.0f, 9.0f * dt);
        if (rig.thirdPersonActive) {
            // Only third person straightens the torso for a reload; in first person the last
            // target angles stay.
            spineAnglesAmt = easeVector(spineAnglesAmt, Vector3::zero(), 32.0f * sdt);
            chestAnglesAmt = easeVector(chestAnglesAmt, Vector3::zero(), 32.0f * sdt);
        }
        fireTime = kNoTime;
        anim->setInteger("ArmsState", 3);
        rotateHead = true;
        return;
    }

    const bool offhand = weapons.offhandThrowActive;
    // In first person lastWeapon must match the current number, so a newly chosen weapon goes
    // through armsDown, which shows its model, before fpTorsoAlwaysAims can raise the arms.
    const bool raiseWanted = aiming() || (!walker.swimming && recentlyFired(fireDelay)) ||
                             (walker.swimming && recentlyFired(0.5f) && type != AnimType::bow) ||
                             drawingBow ||
                             (!rig.thirdPersonActive && lastWeapon == currentWeaponNumber() && !offhand &&
                              !walker.swimming && fpTorsoAlwaysAims) ||
                             offhand;
    // armsDown selects the new model only after switchDuration, and raising waits 10 percent
    // longer. With 0.5 s that leaves from 0.5 to 0.55 s for the selection, even if the player aims
    // throughout.
    if (!raiseWanted || proneTransition != 0 || now <= weapons.switchTime + 1.1f * switchDuration) {
        armsDown(type);
        return;
    }

    // The look pitch is spread over spine and chest by one vector for each. While the rig is
    // rotating and the player is not prone, the targets keep their last values.
    const float pitch = SmoothMouseLookComponent->inputY;
    if (walker.prone) {
        spineAnglesAmt = mLookAngProne * pitch;
        chestAnglesAmt = mLookAngProne2 * pitch;
    } else if (!rig.rotating) {
        if (drawingBow) {
            // The sideways offset is split 60 to 40: an angOffset of -30 turns the spine by 18 and
            // the chest by 12 degrees.
            spineAnglesAmt = mLookAngBow * pitch + Vector3(0.0f, -0.6f * angOffset, 0.0f);
            chestAnglesAmt = mLookAngBow2 * pitch + Vector3(0.0f, -0.4f * angOffset, 0.0f);
        } else {
            spineAnglesAmt = mLookAng * pitch;
            chestAnglesAmt = mLookAng2 * pitch;
        }
    }
    float torsoTarget = 1.0f;
    // A prone long gun uses the torso layer only around a shot; otherwise the base pose shows.
    if (walker.prone && type == AnimType::longGun)
        torsoTarget = recentlyFired(1.0f) && !weapon.meleeActive ? 1.0f : 0.0f;
    torsoLayerWeight = Mathf::moveTowards(torsoLayerWeight, torsoTarget, 9.0f * dt);

    const bool swinging =
        ((type == 1 || type == 2 || weapon.meleeActive) && recentlyFired(fireDelay)) || drawingBow || offhand;
    if (swinging) {
        // Melee and offhand throws ease the offset to 0; only a drawn bow uses another angle,
        // depending on stance and direction.
        float target = 0.0f;
        if (drawingBow) {
            if (walker.swimming) {
                target = 10.0f;
            } else if (moveDir == 1 || moveDir == 4) {
                target = -30.0f;
            } else {
                target = walker.crouched ? -20.0f : 0.0f;
            }
        }
        angOffset = Mathf::lerpAngle(angOffset, target, 7.0f * dt);
        // True only within 0.0175 s of the last stamp, about one frame at 60 fps.
        // updateMoveParameters turns it into a sideways step in the next frame.
        meleeMove = (!walker.moving || walker.swimming) && !drawingBow && now < fireTime + 0.0175f;
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 1.0f, 7.0f * dt);
    } else {
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 0.0f, 7.0f * dt);
        meleeMove = false;
        angOffset = Mathf::lerpAngle(angOffset, 0.0f, 9.0f * dt);
        // A melee attack whose window has passed drops the old shot time, so ArmsState does not
        // fall back to firing.
        if (weapon.meleeActive) fireTime = kNoTime;
    }
    int arms = 1;
    // A shot takes precedence over a block, so firing while blocking still shows.
    if (now < fireTime + fireShotTime) {
        arms = 2;
    } else if (weapon.zoomIsBlock && aiming()) {
        arms = 5;
    }
    anim->setInteger("ArmsState", arms);
    rotateHead = false;
}

// Lowers the arms, and is also where a weapon switch is played and the new weapon's model comes
// out. It clears the firing state on the way, so the next raise starts fresh.
void PlayerCharacter::armsDown(int type) {
    const FPSRigidBodyWalker& walker = *walkerComponent;
    const PlayerWeapons& weapons = *PlayerWeaponsComponent;
    const float now = Time::time();
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();
    spineAnglesAmt = easeVector(spineAnglesAmt, Vector3::zero(), 24.0f * sdt);
    chestAnglesAmt = easeVector(chestAnglesAmt, Vector3::zero(), 24.0f * sdt);

    if (now < weapons.switchTime + switchDuration) {
        anim->setInteger("ArmsState", 4);
        // Clearing both stamps keeps an old reload or shot from resuming on the new weapon.
        reloadStartTime = kNoTime;
        fireTime = kNoTime;
        torsoLayerWeight = Mathf::moveTowards(torsoLayerWeight, 1.0f, 3.0f * dt);
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 0.0f, 4.0f * dt);
    } else {
        const bool settled = walker.crouched && proneTransition == 0;
        // A weight of 1 lets the arms layer override the body's own arm movement and 0 leaves it
        // alone. The tests run from special to general: off the ground wins, then long guns, which
        // need it only when crouched.
        float target = 0.0f;
        if (!walker.grounded) {
            target = 1.0f;
        } else if (type == AnimType::longGun) {
            target = settled ? 1.0f : 0.0f;
        } else if (settled) {
            target = type == AnimType::unarmed ? 0.0f : 1.0f;
        } else if ((walker.prone && moveDir != 0) || proneTransition == 1 ||
                   (walker.swimming && moveState != 5)) {
            target = 0.0f;
        } else if (walker.prone && type == AnimType::unarmed) {
            target = 1.0f;
        } else {
            target = type == AnimType::unarmed ? 0.0f : 1.0f;
        }
        torsoLayerWeight = Mathf::moveTowards(torsoLayerWeight, target, 3.0f * dt);
        anim->setInteger("ArmsState", 0);
        // Called each lowered frame after the switch; it returns at once if the model is already
        // out.
        SelectCurrentWeapon();
    }

    // A throw asks for raised arms, so this branch runs only while a prone transition or a weapon
    // switch holds them down. offhandState makes the pull trigger fire once per throw.
    if (weapons.offhandThrowActive) {
        const int number = currentWeaponNumber();
        if (!offhandState && number != lastWeapon) {
            anim->setTrigger("Pull");
            ThirdPersonWeapons* models = weaponModels.get();
            if (models && number >= 0 && number < static_cast<int>(models->thirdPersonWeaponModels.size()))
                show(models->thirdPersonWeaponModels[static_cast<std::size_t>(number)].weaponObject, false);
            offhandState = true;
        }
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 1.0f, 4.0f * dt);
        lastWeapon = -lastWeapon;  // the next selection shows the models again
    } else {
        offhandState = false;
        torsoLayerWeight2 = Mathf::moveTowards(torsoLayerWeight2, 0.0f, 4.0f * dt);
    }

    // A trigger stays set until a transition uses it; an unused one would play a shot when the
    // arms come up again.
    anim->resetTrigger("Fire");
    weapDownTime = now;
    fireTime = kNoTime;
    meleeMove = false;
    angOffset = 0.0f;
    // With the torso no longer following the view, the head does so in LateUpdate.
    rotateHead = true;
}

// Shows the current weapon's models, hides the others and tells the animators the weapon type.
// lastWeapon changes only when a matching entry is found, so otherwise the call tries again next
// frame.
void PlayerCharacter::SelectCurrentWeapon() {
    const int number = currentWeaponNumber();
    if (lastWeapon == number) return;
    ThirdPersonWeapons* models = weaponModels.get();
    if (!models || !WeaponBehaviorComponent) return;
    const bool offhand = PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive;
    for (std::size_t i = 0; i < models->thirdPersonWeaponModels.size(); ++i) {
        const MultiDimensionalWeapons& entry = models->thirdPersonWeaponModels[i];
        if (static_cast<int>(i) == number) {
            // A bow's hand model shows only while it is drawn.
            show(entry.weaponObject, WeaponBehaviorComponent->tpWeaponAnimType != AnimType::bow);
            show(entry.weaponObject2, true);
            show(entry.weaponObjectBack, true);
            if (anim && fpBodyAnim) setBoth("WeaponType", WeaponBehaviorComponent->tpWeaponAnimType);
            lastWeapon = number;
        } else {
            show(entry.weaponObject, false);
            // During an offhand throw the other weapons keep their second and back models, because
            // the weapon being thrown is only out for a moment.
            if (!offhand) {
                show(entry.weaponObject2, false);
                show(entry.weaponObjectBack, false);
            }
        }
    }
}

// Adds the angles from Update to the bones of the full model. This has to follow the animator,
// which writes the pose between the two calls and would overwrite anything added earlier; its
// fresh pose also keeps the additions from piling up.
void PlayerCharacter::LateUpdate() {
    if (!ready_ || Time::timeScale() <= 0.0f) return;
    const bool crouched = walkerComponent && walkerComponent->crouched;
    // The head turns against the body's offset, back towards the view: a boneAng1Amt of 40 with a
    // headRotation of 0.5 gives -20 degrees. A headRotation of zero or less switches this off,
    // crouched or not.
    if (GameObject* head = headBone.get(); rotateHead && head && headRotation > 0.0f)
        addAngles(head->transform(),
                  {0.0f, -boneAng1Amt * (crouched ? headRotationCrouch : headRotation), 0.0f});
    if (GameObject* spine = spineBone.get()) addAngles(spine->transform(), spineAngles);
    if (GameObject* chest = chestBone.get()) addAngles(chest->transform(), chestAngles);
}
