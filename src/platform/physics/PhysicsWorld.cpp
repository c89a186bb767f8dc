// The world itself: set-up, settings, the forces the world applies, and the step.
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
// Not owned: the world constructed last, until its destructor clears it.
PhysicsWorld* g_world = nullptr;
}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& o)
    : owner(o),
      config(poolSizes()),
      dispatcher(&config, this),
      world(&dispatcher, &broadphase, &solver, &config) {
    // All 32 bits of each row are set, so every layer starts out colliding with every other.
    layerRows.fill(0xffffffffu);
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&Impl::nearCallback);
    world.setGravity(btVector3(0, btScalar(-9.81), 0));
    // Static objects sleep and keep their bounds; only moving ones are refreshed each step.
    world.setForceUpdateAllAabbs(false);
}

// Order matters: constraints refer to bodies, and compounds refer to the colliders' shapes without
// owning them, so each user goes before what it uses. Pointers are nulled because the components
// may outlive the world.
PhysicsWorld::Impl::~Impl() {
    // Components normally leave before the world goes; free whatever is left.
    for (Joint* j : joints) {
        dropConstraint(*j);
        j->registered_ = false;
    }
    for (Rigidbody* b : bodies) {
        world.removeRigidBody(b->body_);
        delete b->body_;
        delete b->compound_;
        b->body_ = nullptr;
        b->compound_ = nullptr;
        b->parts_.clear();
        b->riders_.clear();
    }
    for (Collider* c : colliders) {
        if (c->object_) {
            world.removeCollisionObject(c->object_);
            delete c->object_;
            c->object_ = nullptr;
        }
        // Freed for compound parts as well, which have a shape but may have no object of their
        // own.
        delete c->shape_;
        c->shape_ = nullptr;
        c->registered_ = false;
        c->body_ = nullptr;
        c->inCompound_ = false;
    }
}

// ======================================================================================================
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    g_world = this;
    // These Bullet hooks are global to the process, not per world, so the newest world's
    // constructor sets them.
    gContactAddedCallback = &Impl::contactAdded;
    gCompoundChildShapePairCallback = &Impl::childPair;
    gCompoundCompoundChildShapePairCallback = &Impl::childPair;
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    // If a second world was made after this one, the pointer and hooks now count as its own and
    // stay.
    if (g_world == this) {
        g_world = nullptr;
        gContactAddedCallback = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::get() {
    if (g_world) return *g_world;
    return Engine::get().module<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::existing() {
    return g_world;
}

Vector3 PhysicsWorld::gravity() const {
    return toV(impl_->world.getGravity());
}

void PhysicsWorld::setGravity(const Vector3& g) {
    // Bullet passes the new value only to active bodies and knows nothing of our per-body flag, so
    // the loop goes over every body again and wakes it.
    impl_->world.setGravity(bt(g));
    for (Rigidbody* rb : impl_->bodies) {
        impl_->applyGravityFlag(*rb);
        rb->body_->activate(true);
    }
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
long long PhysicsWorld::stepCount() const {
    return impl_->steps;
}

unsigned long long PhysicsWorld::staticGeometryVersion() const {
    return impl_->staticGeometryVersion;
}

// Includes statics that code has moved, as only the lack of a body counts. Sorting by id makes the
// result independent of the registration order.
std::vector<Collider*> PhysicsWorld::staticColliders() const {
    std::vector<Collider*> out;
    for (Collider* c : impl_->colliders) {
        if (!c->body_) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    return out;
}

// ---- stepping
// ------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::applyDragAndForces(float dt) {
    for (Rigidbody* rb : bodies) {
        btRigidBody& body = *rb->body_;
        // Recorded for every body, kinematic and sleeping ones too, before drag, the carrier's
        // velocity and the solver change it.
        rb->preStepVelocity_ = toV(body.getLinearVelocity());
        if (rb->isKinematic_ || !body.isActive()) continue;
        // Drag 2 at dt 0.02 keeps 0.96 of the velocity. The floor at 0 makes a large drag stop the
        // body instead of reversing it.
        if (rb->drag_ > 0)
            body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - rb->drag_ * dt));
        if (rb->angularDrag_ > 0) {
            body.setAngularVelocity(body.getAngularVelocity() * std::max(0.0f, 1.0f - rb->angularDrag_ * dt));
        }
    }
    for (ConstantForce* f : forces) {
        Rigidbody* rb = f->getComponent<Rigidbody>();
        if (!rb || !rb->body_ || rb->isKinematic_) continue;
        rb->addForce(f->force);
        rb->addRelativeForce(f->relativeForce);
        rb->addTorque(f->torque);
        rb->addRelativeTorque(f->relativeTorque);
    }
    for (SpringJoint* j : springs) {
        if (j->broken_) continue;
        Rigidbody* rb = j->getComponent<Rigidbody>();
        if (!rb || !rb->body_) continue;
        Rigidbody* other = j->connectedBody.get();
        // A connected body that is not in the world counts as none, and the connected anchor is
        // then a world-space point.
        if (other && !other->body_) other = nullptr;
        const Vector3 a = rb->position() + rb->rotation() * j->anchor;
        // Runs on first use and whenever the connected body changes. The automatic anchor is where
        // a lies now, in the other body's frame: with that body unrotated at x = 5 and a at x = 8
        // it is 3.
        if (!j->configured_ || j->configuredFor_ != other) {
            j->configured_ = true;
            j->configuredFor_ = other;
            if (j->autoConfigureConnectedAnchor) {
                j->connectedAnchor =
                    other ? Quaternion::inverse(other->rotation()) * (a - other->position()) : a;
            }
        }
        const Vector3 b =
            other ? other->position() + other->rotation() * j->connectedAnchor : j->connectedAnchor;
        const Vector3 delta = b - a;
        const float d = delta.magnitude();
        // Coinciding anchors give no direction, and the division below would fail.
        if (d < 1e-6f) continue;
        const Vector3 dir = delta / d;
        float f = 0.0f;
        // Positive f pulls the ends together, negative pushes them apart. With spring 10 and
        // maxDistance 2, a distance of 2.5 gives 5. Between the two limits f stays 0 and the
        // damper is skipped as well.
        if (d > j->maxDistance) {
            f = j->spring * (d - j->maxDistance);
        } else if (d < j->minDistance) {
            f = -j->spring * (j->minDistance - d);
        }
        if (f == 0.0f) continue;
        // Positive along dir when the ends move apart, so the damper then adds to the pull.
        const Vector3 closing =
            (other ? other->getPointVelocity(b) : Vector3::zero()) - rb->getPointVelocity(a);
        f += j->damper * Vector3::dot(closing, dir);
        // The damper's share counts toward breaking. The breaking step applies no force, and later
        // steps skip the joint.
        if (std::fabs(f) > j->breakForce) {
            j->broken_ = true;
            continue;
        }
        if (!rb->isKinematic_) rb->addForceAtPosition(dir * f, a);
        if (other && !other->isKinematic_) other->addForceAtPosition(dir * -f, b);
    }
}

void PhysicsWorld::physicsStep(float dt) {
    // Also protects the velocity derivation in beginCarry, which divides by dt.
    if (dt <= 0.0f) return;
    Impl& w = *impl_;
    w.syncAll();
    w.applyDragAndForces(dt);
    w.syncJoints(dt);
    w.beginCarry(dt);
    // Zero substeps makes Bullet take one step of exactly dt, with no time accumulated between
    // calls. Forces must be added before it and the lent velocities removed before poses are
    // written back.
    w.world.stepSimulation(dt, 0, dt);
    w.endCarry(dt);
    w.checkBrokenJoints();
    ++w.steps;
    w.writeBackPoses();
    // Last, so that event handlers see transforms already at their new poses.
    w.reportEvents();
}

}  // namespace engine
