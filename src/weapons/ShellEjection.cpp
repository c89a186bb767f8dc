/*
 * Carries one pooled casing from ejection to its return. InitializeShell must run after the firing
 * weapon is set; it resets what the last use left, spins the body and starts CalcShellPos, which
 * polls once a frame until a release condition holds and then calls release. Update separately
 * waits for shellRemovalTime and recycles the object, while the first collision plays one sound.
 * parentState, soundState and inFlight mark which of these stages are still open.
 */
#include "weapons/ShellEjection.h"

#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

using engine::Time;

void ShellEjection::Awake() {
    RigidbodyComponent = getComponent<engine::Rigidbody>();
}

void ShellEjection::InitializeShell() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>()) {
            playerObj = rig->playerObj;
            if (engine::GameObject* player = playerObj.get()) {
                FPSPlayerComponent = player->getComponent<FPSPlayer>();
                FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
                PlayerRigidbodyComponent = player->getComponent<engine::Rigidbody>();
            }
            if (engine::GameObject* holder = rig->weaponObj.get())
                PlayerWeaponsComponent = holder->getComponent<PlayerWeapons>();
        }
    }
    parentState = true;
    soundState = true;
    // The spin is read afresh for each use, so the random change of sign below does not carry over
    // to the next use of the pooled object.
    if (const WeaponBehavior* weapon = WeaponBehaviorComponent.get()) {
        shellRotateUp = weapon->shellRotateUp;
        shellRotateSide = weapon->shellRotateSide;
        shellDuration = weapon->shellDuration;
    }
    startTime = Time::time();
    shellRemovalTime = startTime + static_cast<float>(shellDuration);
    inFlight = true;
    if (engine::Rigidbody* body = RigidbodyComponent.get()) {
        body->setMaxAngularVelocity(100.0f);
        if (engine::Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
        // A pooled body can still hold the motion of its last flight, which would add to the new
        // spin.
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
        rotateAmt = 0.1f;
        body->addRelativeTorque(
            engine::Vector3::up() * (shellRotateSide * engine::Random::range(0.1f, 0.175f)),
            engine::ForceMode::Impulse);
        body->addRelativeTorque(
            engine::Vector3::right() * (shellRotateUp * engine::Random::range(0.4f, 0.6f)),
            engine::ForceMode::Impulse);
    }
    // A routine left from an earlier use would otherwise run beside the new one.
    stopRoutine("CalcShellPos");
    startRoutine("CalcShellPos", CalcShellPos());
}

engine::Routine ShellEjection::CalcShellPos() {
    while (parentState) {
        const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
        const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
        const FPSPlayer* player = FPSPlayerComponent.get();
        const float now = Time::time();
        const bool bulletTime = player && player->bulletTimeActive;
        const float parentTime = weapons ? weapons->shellParentTime : 0.5f;
        const float btTime = weapons ? weapons->shellBtParentTime : 0.2f;
        const float dzTime = weapons ? weapons->shellDzParentTime : 0.1f;
        // Bullet time has its own limit: with the fallback values a shell started at 10.0 is let
        // go after 10.5, or after 10.2 in bullet time.
        const bool timeUp =
            (!bulletTime && now > startTime + parentTime) || (bulletTime && now > startTime + btTime);
        // While the player is parented only the time limit releases the shell; switching,
        // sprinting and crawling are not looked at.
        if (walker && walker->playerParented) {
            if (timeUp) release(true);
        } else {
            const bool sprinting = walker && walker->sprintActive && !walker->cancelSprint;
            if (timeUp || (dzAiming && now > startTime + dzTime) || (weapons && weapons->switching) ||
                sprinting || (walker && walker->prone && walker->moving)) {
                release(walker && walker->moving && !walker->sprintActive && !walker->canRun);
            }
        }
        if (!parentState) break;
        co_await engine::NextFrame();
    }
}

// Unparents the shell, then adds the player's velocity as a plain change of speed, so the shell's
// mass plays no part. Clearing parentState ends the polling loop.
void ShellEjection::release(bool addPlayerVelocity) {
    transform().setParent(nullptr);
    if (engine::Rigidbody* body = RigidbodyComponent.get(); body && addPlayerVelocity) {
        if (const engine::Rigidbody* player = PlayerRigidbodyComponent.get())
            body->addForce(player->velocity(), engine::ForceMode::VelocityChange);
    }
    parentState = false;
}

void ShellEjection::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (!soundState) return;
    soundState = false;
    if (shellSounds.empty()) return;
    // The size is passed as the upper bound, so the index relies on the integer range leaving that
    // bound out.
    engine::AudioClip* clip =
        shellSounds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(shellSounds.size())))];
    if (clip) PlayAudioAtPos::PlayClipAt(clip, transform().position(), 0.75f, 1.0f, 1.0f, 1.0f, 500.0f);
}

void ShellEjection::Update() {
    if (!inFlight || Time::time() <= shellRemovalTime) return;
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const int pool = weapon ? weapon->shellRBPoolIndex : RBPoolIndex;
    // Cleared before the hand-back, so one use is recycled only once.
    inFlight = false;
    if (pools) {
        pools->RecyclePooledObj(pool, &gameObject());
    } else {
        gameObject().setActive(false);
    }
}
