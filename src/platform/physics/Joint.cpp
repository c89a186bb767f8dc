/*
 * Registers joints with the physics world while they are enabled and withdraws them on disable,
 * destroy or destruction; teardown asks for an existing world, so it does nothing when there is
 * none.
 */
#include "platform/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Joint::~Joint() {
    if (registered_) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeJoint(*this);
    }
}

void Joint::engineEnable() {
    PhysicsWorld::get().addJoint(*this);
}

void Joint::engineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeJoint(*this);
}

void Joint::engineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeJoint(*this);
}

float HingeJoint::angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(constraint());
    // Bullet gives radians, so pi/2 comes out as 90.
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine
