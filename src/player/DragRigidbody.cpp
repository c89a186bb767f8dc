/*
 * Carries a physics body on a spring hung from a kinematic holder that is moved along the camera's
 * aim each frame. Update is the only driver: with nothing held it tries a grab, otherwise it
 * drops, throws or moves the holder, in that order of priority. The grab overwrites the body's
 * drag values and DropObject puts them back, so each way of letting go has to pass through
 * DropObject. The press and release times come from FPSPlayer, which writes them in its use ray.
 */
#include "player/DragRigidbody.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "weapons/WeaponBehavior.h"

using engine::Time;

void DragRigidbody::Start() {
    FPSPlayerComponent = getComponent<FPSPlayer>();
    FPSWalkerComponent = getComponent<FPSRigidBodyWalker>();
    InputComponent = getComponent<InputControl>();
}

// The third-person camera sits zoomDistance behind the orbit pivot, so that length is added to
// keep the reach measured from about the player.
float DragRigidbody::reach() const {
    engine::Camera* cam = engine::Camera::main();
    const CameraControl* rig = cam ? cam->getComponent<CameraControl>() : nullptr;
    return reachDistance + (rig ? rig->zoomDistance : 0.0f);
}

void DragRigidbody::Update() {
    const InputControl* input = InputComponent.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    engine::Camera* cam = engine::Camera::main();
    if (!input || !player || !cam) return;
    const engine::Transform& view = cam->transform();

    engine::Rigidbody* body = heldBody.get();
    if (!body) {
        const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
        if (walker && walker->holdingObject) DropObject();  // the held body was destroyed
        if (!input->useHold) waitForRelease_ = false;
        // Followed while the hands are empty too, so fire already held down at the moment of a
        // grab does not count as a throw.
        fireHeld_ = input->fireHold;
        if (!waitForRelease_) tryGrab(view);
        return;
    }
    const engine::Vector3 aim = view.forward();
    // The fire control going down: the "Fire" input, or the on-screen fire button (which holds fire).
    const bool firePressed = input->firePress || (input->fireHold && !fireHeld_);
    fireHeld_ = input->fireHold;
    // With the default reach of 2.5 and no camera distance, the body is let go beyond 3.5.
    if (!input->useHold || (body->position() - view.position()).magnitude() > reach() * kReachSlack) {
        DropObject();
        return;
    }
    if (firePressed) {
        throwBody(*body, aim);
        return;
    }
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) walker->holdingObject = true;
    if (engine::GameObject* holder = dragger.get())
        holder->transform().setPosition(view.position() + aim * grabDistance);
}

void DragRigidbody::tryGrab(const engine::Transform& view) {
    const InputControl* input = InputComponent.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    const float now = Time::time();
    // A press at 10.0 s can grab only after 10.3 s, which leaves short presses to the use action
    // in FPSPlayer. The release time is tested too, because useObject there moves usePressTime
    // back to -8.
    if (!input->useHold || now - player->usePressTime <= kHoldDelay ||
        now - player->useReleaseTime <= kHoldDelay || player->zoomed || player->hitPoints < 1.0f)
        return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(view.position(), view.forward(), hit, reach(), layersToDrag)) return;
    engine::Rigidbody* body = hit.rigidbody();
    // A kinematic body is not moved by joint forces, so the spring could not carry it.
    if (!body || body->isKinematic()) return;
    grab(*body, hit.point, hit.distance);
}

void DragRigidbody::grab(engine::Rigidbody& body, engine::Vector3 point, float along) {
    if (!dragger) {
        engine::GameObject& holder = engine::Engine::get().createObject("Rigidbody dragger");
        holder.addComponent<engine::Rigidbody>().setIsKinematic(true);
        dragger = &holder;
    }
    engine::GameObject& holder = *dragger;
    holder.transform().setPosition(point);
    // A fresh spring per grab, so it takes its anchor on the new body where the ray met it.
    if (engine::SpringJoint* old = springJoint.get()) engine::destroy(*old);
    engine::SpringJoint& joint = holder.addComponent<engine::SpringJoint>();
    joint.spring = spring;
    joint.damper = damper;
    joint.maxDistance = distance;
    joint.connectedBody = &body;
    springJoint = &joint;
    // The holder keeps this depth along the aim, so the body does not jump toward the camera when
    // taken.
    grabDistance = along;
    heldBody = &body;
    // Must be read before the carrying values are written below, or DropObject would restore those
    // instead.
    oldDrag = body.drag();
    oldAngularDrag = body.angularDrag();
    body.setDrag(drag);
    body.setAngularDrag(angularDrag);
    if (!body.useGravity()) {
        // A hanging prop comes down once it is taken.
        body.setUseGravity(true);
        if (engine::AudioSource* sound = body.getComponent<engine::AudioSource>()) {
            // The pitch follows the time scale: at 0.5 it lies between 0.375 and 0.5, in step with
            // slow motion.
            sound->setPitch(engine::Random::range(0.75f * Time::timeScale(), Time::timeScale()));
            sound->play();
        }
    }
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) walker->holdingObject = true;
}

void DragRigidbody::throwBody(engine::Rigidbody& body, engine::Vector3 aim) {
    // Dropping first frees the spring and restores the body's own drag, so the impulse is not
    // damped by the carrying values.
    DropObject();
    // The use control is still down: without this the body would be caught again as it leaves.
    waitForRelease_ = true;
    const float mass = body.mass();
    // From mass 1 up the impulse grows with the mass, so the speed gained is the same: mass 2 gets
    // 14, which is 7 units per second. Lighter bodies all get 3.5, so mass 0.25 leaves at 14.
    body.addForce(aim * throwForce * (mass < 1.0f ? 0.5f : mass), engine::ForceMode::Impulse);
    if (const FPSPlayer* player = FPSPlayerComponent.get()) {
        // The throw counts as a shot in the weapon's timing; among other things FPSPlayer refuses
        // a block until fireRate has passed since this time.
        if (WeaponBehavior* weapon = player->WeaponBehaviorComponent.get())
            weapon->shootStartTime = Time::time();
    }
}

void DragRigidbody::DropObject() {
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        walker->holdingObject = false;
        walker->dropTime = Time::time();
    }
    // The joint itself stays on the holder without a body until the next grab destroys it.
    if (engine::SpringJoint* joint = springJoint.get()) joint->connectedBody = nullptr;
    if (engine::Rigidbody* body = heldBody.get()) {
        // Only the drag values go back; gravity switched on by the grab stays on.
        body->setDrag(oldDrag);
        body->setAngularDrag(oldAngularDrag);
    }
    heldBody = nullptr;
}

// Without this a disabled component would leave the walker marked as carrying and the body with
// the carrying drag.
void DragRigidbody::OnDisable() {
    if (heldBody) DropObject();
}
