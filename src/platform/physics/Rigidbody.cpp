/*
 * Passes a rigid body component's settings, motion and forces on to its Bullet body, which exists
 * only while body_ is set. Enabling adds the component to the physics world, and disabling,
 * destroying or destructing it takes it out. Without a body, velocities are kept in pending fields
 * and forces are dropped. Poses go through the transform first and then syncBody, except kinematic
 * moves, which are written into the Bullet body as a pending move. The constant force and spring
 * components at the end only join and leave the world's lists.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

// Teardown asks for existing(), which may be null, so a component that outlives the world has
// nothing to leave.
Rigidbody::~Rigidbody() {
    if (body_) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeBody(*this);
    }
}

void Rigidbody::engineEnable() {
    PhysicsWorld::get().addBody(*this);
}

void Rigidbody::engineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeBody(*this);
}

void Rigidbody::engineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeBody(*this);
}

// ---- editor values --------------------------------------------------------------------------------------

void Rigidbody::setMass(float m) {
    // The floor keeps the mass above zero, which Bullet would take as a static body.
    mass_ = std::max(m, 1e-7f);
    massDirty_ = true;
    if (body_) PhysicsWorld::get().bodyChanged(*this);
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(0.0f, d);
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
}

void Rigidbody::setUseGravity(bool value) {
    // Setting the same value again returns early, so the world is not told of a change that did
    // not happen.
    if (value == useGravity_) return;
    useGravity_ = value;
    if (body_) PhysicsWorld::get().bodyChanged(*this);
}

void Rigidbody::setIsKinematic(bool value) {
    if (value == isKinematic_) return;
    isKinematic_ = value;
    massDirty_ = true;
    if (body_) PhysicsWorld::get().bodyChanged(*this);
}

void Rigidbody::setConstraints(int c) {
    // Bits outside FreezeAll are dropped.
    constraints_ = c & FreezeAll;
    massDirty_ = true;
    if (body_) {
        body_->setLinearFactor(bt(linearFactor()));
        body_->setAngularFactor(bt(angularFactor()));
        // A frozen axis also stops its current motion.
        body_->setLinearVelocity(body_->getLinearVelocity() * bt(linearFactor()));
        body_->setAngularVelocity(body_->getAngularVelocity() * bt(angularFactor()));
    }
}

void Rigidbody::setFreezeRotation(bool value) {
    // Other constraint bits stay as they are, so frozen position axes survive a change of rotation
    // freezing.
    setConstraints(value ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation));
}

void Rigidbody::setMaxAngularVelocity(float w) {
    maxAngularVelocity_ = std::max(0.0f, w);
    // Sending the current spin back through the setter applies a lowered limit at once; a raised
    // limit leaves the spin unchanged.
    setAngularVelocity(angularVelocity());
}

Vector3 Rigidbody::linearFactor() const {
    // A factor is 0 on a frozen axis and 1 on a free one, for multiplying axis by axis: with only
    // Y frozen, (3, 5, 0) becomes (3, 0, 0).
    return {(constraints_ & FreezePositionX) ? 0.0f : 1.0f, (constraints_ & FreezePositionY) ? 0.0f : 1.0f,
            (constraints_ & FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 Rigidbody::angularFactor() const {
    return {(constraints_ & FreezeRotationX) ? 0.0f : 1.0f, (constraints_ & FreezeRotationY) ? 0.0f : 1.0f,
            (constraints_ & FreezeRotationZ) ? 0.0f : 1.0f};
}

// ---- motion -----------------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return body_ ? toV(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (!body_) {
        pendingVelocity_ = v;
        return;
    }
    // A kinematic body ignores the call: its motion comes from its pose, not from a velocity set
    // here.
    if (isKinematic_) return;
    body_->setLinearVelocity(bt(Vector3::scale(v, linearFactor())));
    // Bullet does not wake a body when its velocity is set, so a sleeping one would stay put.
    // Setting zero wakes nothing.
    if (v != Vector3::zero()) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? toV(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    Vector3 clamped = w;
    const float m = w.magnitude();
    // Scaling the whole vector keeps the spin axis: with a limit of 7, (0, 14, 0) is scaled by 0.5
    // to (0, 7, 0). A limit of 0 stops the spin.
    if (m > maxAngularVelocity_ && m > 0.0f) clamped = w * (maxAngularVelocity_ / m);
    if (!body_) {
        pendingAngularVelocity_ = clamped;
        return;
    }
    if (isKinematic_) return;
    body_->setAngularVelocity(bt(Vector3::scale(clamped, angularFactor())));
    if (clamped != Vector3::zero()) body_->activate(true);
}

Vector3 Rigidbody::position() const {
    // Read from the transform, not from Bullet, so a pending kinematic move does not show here
    // until the pose is written back.
    return transform().position();
}

void Rigidbody::setPosition(const Vector3& p) {
    transform().setPosition(p);
    if (body_) PhysicsWorld::get().syncBody(*this);
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setRotation(const Quaternion& q) {
    transform().setRotation(q);
    if (body_) PhysicsWorld::get().syncBody(*this);
}

// Only a kinematic body in the world gets a pending move, which leaves the transform alone; any
// other is placed there at once, as by setPosition.
void Rigidbody::movePosition(const Vector3& p) {
    if (!body_ || !isKinematic_) {
        setPosition(p);
        return;
    }
    // Sync first: the pose read next is the base of the move, and a rotation just set on the
    // transform has to be part of it.
    PhysicsWorld::get().syncBody(*this);
    btTransform x = body_->getWorldTransform();
    x.setOrigin(bt(p));
    body_->setWorldTransform(x);
    hasPendingMove_ = true;
}

void Rigidbody::moveRotation(const Quaternion& q) {
    if (!body_ || !isKinematic_) {
        setRotation(q);
        return;
    }
    PhysicsWorld::get().syncBody(*this);
    btTransform x = body_->getWorldTransform();
    // Only the rotation is replaced; the origin already in the body's pose is kept.
    x.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    body_->setWorldTransform(x);
    hasPendingMove_ = true;
}

Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
    // Linear velocity plus spin cross offset: a body at rest spinning at (0, 2, 0) moves a point
    // offset by (1, 0, 0) at (0, 0, -2).
    return velocity() + Vector3::cross(angularVelocity(), worldPoint - position());
}

// ---- forces ----------------------------------------------------------------------------------------------

void Rigidbody::applyLinear(const Vector3& dv) {
    // Changes the velocity directly, whatever the mass. There is no test of body_, so callers must
    // have made it.
    body_->setLinearVelocity(body_->getLinearVelocity() + bt(Vector3::scale(dv, linearFactor())));
}

void Rigidbody::applyAngular(const Vector3& dw) {
    body_->setAngularVelocity(body_->getAngularVelocity() + bt(Vector3::scale(dw, angularFactor())));
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    PhysicsWorld::get().syncBody(*this);
    body_->activate(true);
    // With mass 2 and a value of 10: Force accelerates by 5, Acceleration by 10 (a force of 20),
    // Impulse adds a velocity of 5 and VelocityChange adds 10. The first two accumulate in Bullet
    // until the step; the others change the velocity at once.
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(bt(force));
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(bt(force * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(bt(force));
            break;
        case ForceMode::VelocityChange:
            applyLinear(force);
            break;
    }
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    // A zero force returns here without waking the body, whereas addForce wakes it even for zero.
    if (force == Vector3::zero()) return;
    addForce(rotation() * force, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (!body_ || isKinematic_ || torque == Vector3::zero()) return;
    body_->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(bt(torque));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(bt(torque));
            break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: I * alpha, in world axes.
            const btMatrix3x3& invI = body_->getInvInertiaTensorWorld();
            btVector3 t = invI.inverse() * bt(torque);
            // An inverse inertia that cannot be inverted, such as one with a zero axis, gives
            // infinities or NaN; applying them would spoil the body's state, so the torque is
            // skipped.
            if (!std::isfinite(t.x()) || !std::isfinite(t.y()) || !std::isfinite(t.z())) break;
            body_->applyTorque(t);
            break;
        }
        case ForceMode::VelocityChange:
            applyAngular(torque);
            break;
    }
}

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    if (torque == Vector3::zero()) return;
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    PhysicsWorld::get().syncBody(*this);
    body_->activate(true);
    const btVector3 rel = bt(worldPoint - position());
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(bt(force), rel);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(bt(force * mass_), rel);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(bt(force), rel);
            break;
        case ForceMode::VelocityChange:
            // Bullet divides an impulse by the mass, so multiplying first makes the linear change
            // equal to the given value; the offset adds spin through the inertia.
            body_->applyImpulse(bt(force * mass_), rel);
            break;
    }
}

void Rigidbody::addExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const Vector3 p = position();
    float strength = force;
    if (radius > 0.0f) {
        const float d = Vector3::distance(center, p);
        if (d > radius) return;
        // Linear falloff: force 100, radius 10 and distance 4 give 60. Beyond the radius nothing
        // happens, and a radius of zero or less means full strength at any distance.
        strength = force * (1.0f - d / radius);
    }
    // The modifier lowers the centre for the direction only, tilting the push upwards; the falloff
    // above uses the real centre. A body exactly at the lowered centre has no direction and is
    // pushed straight up.
    Vector3 dir = (p - (center - Vector3::up() * upwardsModifier)).normalized();
    if (dir == Vector3::zero()) dir = Vector3::up();
    addForce(dir * strength, mode);
}

// ---- sleeping --------------------------------------------------------------------------------------------

bool Rigidbody::isSleeping() const {
    // Kinematic bodies and those outside the world never count as sleeping.
    return body_ && !isKinematic_ && !body_->isActive();
}

void Rigidbody::sleep() {
    if (!body_ || isKinematic_) return;
    // Velocities are cleared first, or the body would resume its old motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (body_) body_->activate(true);
}

std::vector<Collider*> Rigidbody::attachedColliders() const {
    std::vector<Collider*> out = parts_;
    out.insert(out.end(), riders_.begin(), riders_.end());
    // Sorting by id gives an order that does not depend on how the colliders were attached. The
    // vector is a copy, but the colliders in it are not owned by the caller.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->physicsId() < b->physicsId(); });
    return out;
}

// ---- ConstantForce and SpringJoint -----------------------------------------------------------------------

void ConstantForce::engineEnable() {
    PhysicsWorld::get().addConstantForce(*this);
}

void ConstantForce::engineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeConstantForce(*this);
}

void SpringJoint::engineEnable() {
    // Cleared before joining the world, so each enabling starts with the spring unconfigured.
    configured_ = false;
    PhysicsWorld::get().addSpring(*this);
}

void SpringJoint::engineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeSpring(*this);
}

}  // namespace engine
