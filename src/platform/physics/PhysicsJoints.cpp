// Joints as Bullet constraints: built when both bodies are in the world, rebuilt when a body changed,
// dropped before a body leaves, and broken when they took more than their break force.
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "platform/math/Mathf.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// A frame at the joint's anchor whose x axis is the joint's axis and whose y axis is `up` made
// perpendicular to it (or any perpendicular when they are parallel), in world space.
btTransform jointFrame(const Joint& j, const Vector3& up) {
    const Transform& t = j.transform();
    Vector3 x = t.transformDirection(j.axis).normalized();
    if (x.sqrMagnitude() < 0.5f) x = t.transformDirection(Vector3(1, 0, 0));
    Vector3 y = t.transformDirection(up);
    y = y - x * Vector3::dot(x, y);
    if (y.sqrMagnitude() < 1e-6f) {
        y = std::fabs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        y = y - x * Vector3::dot(x, y);
    }
    y = y.normalized();
    const Vector3 z = Vector3::cross(x, y);
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, bt(t.transformPoint(j.anchor)));
}

// The same frame with its first axis turned to z (Bullet's hinge turns about z).
btTransform hingeFrame(const Joint& j) {
    const btTransform f = jointFrame(j, Vector3(0, 1, 0));
    // Columns x, y, z of the frame become z, x, y: z is the hinge axis.
    const btMatrix3x3& b = f.getBasis();
    const btMatrix3x3 turned(b[0][1], b[0][2], b[0][0], b[1][1], b[1][2], b[1][0], b[2][1], b[2][2], b[2][0]);
    return btTransform(turned, f.getOrigin());
}

}  // namespace

btTypedConstraint* PhysicsWorld::Impl::buildConstraint(Joint& j, Rigidbody& a, Rigidbody* b) {
    btRigidBody& bodyA = *a.body_;
    const auto* character = dynamic_cast<const CharacterJoint*>(&j);
    btTransform world = character ? jointFrame(j, character->swingAxis) : hingeFrame(j);
    if (character) {
        // Bullet's twist limit is symmetric: the frame on this body is turned to the middle of the range,
        // so the range from the starting pose is [lowTwistLimit, highTwistLimit].
        const float mid = (character->lowTwistLimit + character->highTwistLimit) * 0.5f * Mathf::Deg2Rad;
        const btTransform inA = bodyA.getWorldTransform().inverse() * world;
        const btTransform inB =
            b ? b->body_->getWorldTransform().inverse() * world : world;  // the world's frame without a body
        btTransform turnedA = inA * btTransform(btQuaternion(btVector3(1, 0, 0), mid));
        auto* c = b ? new btConeTwistConstraint(bodyA, *b->body_, turnedA, inB)
                    : new btConeTwistConstraint(bodyA, turnedA);
        const float twist = std::fabs(character->highTwistLimit - character->lowTwistLimit) * 0.5f;
        c->setLimit(std::fabs(character->swing1Limit) * Mathf::Deg2Rad,
                    std::fabs(character->swing2Limit) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
        return c;
    }
    const auto& hinge = static_cast<const HingeJoint&>(j);
    const btTransform inA = bodyA.getWorldTransform().inverse() * world;
    btHingeConstraint* c = nullptr;
    if (b) {
        c = new btHingeConstraint(bodyA, *b->body_, inA, b->body_->getWorldTransform().inverse() * world);
    } else {
        c = new btHingeConstraint(bodyA, inA);
    }
    if (hinge.useLimits) {
        c->setLimit(std::min(hinge.limits.min, hinge.limits.max) * Mathf::Deg2Rad,
                    std::max(hinge.limits.min, hinge.limits.max) * Mathf::Deg2Rad);
    }
    return c;
}

void PhysicsWorld::Impl::dropConstraint(Joint& j) {
    if (!j.constraint_) return;
    world.removeConstraint(j.constraint_);
    delete j.constraint_;
    j.constraint_ = nullptr;
    j.builtFor_ = nullptr;
    j.builtTo_ = nullptr;
}

void PhysicsWorld::Impl::dropJointsOf(const Rigidbody& rb) {
    for (Joint* j : joints) {
        if (j->builtFor_ == &rb || j->builtTo_ == &rb) dropConstraint(*j);
    }
}

void PhysicsWorld::Impl::syncJoints(float dt) {
    for (Joint* j : joints) {
        if (j->broken_) continue;
        Rigidbody* a = j->getComponent<Rigidbody>();
        if (a && !a->body_) a = nullptr;
        Rigidbody* b = j->connectedBody.get();
        if (b && !b->body_) b = nullptr;
        const bool waiting = j->connectedBody.get() && !b;  // its connected body is not in the world
        if (j->constraint_ && (j->builtFor_ != a || j->builtTo_ != b)) dropConstraint(*j);
        if (!j->constraint_ && a && a != b && !waiting) {
            j->constraint_ = buildConstraint(*j, *a, b);
            j->builtFor_ = a;
            j->builtTo_ = b;
            world.addConstraint(j->constraint_, true);  // the two bodies do not collide
            a->body_->activate(true);
            if (b) b->body_->activate(true);
        }
        if (j->constraint_) {
            const float limit = j->breakForce * dt;
            j->constraint_->setBreakingImpulseThreshold(std::isfinite(limit) ? limit : SIMD_INFINITY);
        }
    }
}

void PhysicsWorld::Impl::checkBrokenJoints() {
    for (Joint* j : joints) {
        if (j->constraint_ && !j->constraint_->isEnabled()) {
            j->broken_ = true;
            dropConstraint(*j);
        }
    }
}

void PhysicsWorld::addJoint(Joint& j) {
    if (j.registered_) return;
    j.registered_ = true;
    impl_->joints.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
    if (!j.registered_) return;
    impl_->dropConstraint(j);
    j.registered_ = false;
    auto& v = impl_->joints;
    v.erase(std::remove(v.begin(), v.end(), &j), v.end());
}

}  // namespace engine
