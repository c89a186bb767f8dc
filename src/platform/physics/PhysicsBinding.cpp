// Colliders and bodies in the Bullet world: a collider on (or below) a body becomes a part of the body's
// compound shape, or rides along as its own kinematic object (triggers, concave shapes); any other
// collider is a static object. Registration, mass and gravity of bodies, and re-binding when a collider
// moves between bodies.
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

// Walks from the collider's own object up through its parents and returns the nearest body that is
// in the simulation. bodiesOn rules out objects without a body before their components are
// searched. A Rigidbody whose body_ is null is passed over, so while a body is being removed its
// colliders resolve to the next one up.
Rigidbody* PhysicsWorld::Impl::findBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (!bodiesOn.count(&t->gameObject())) continue;
        for (const auto& comp : t->gameObject().components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_) return rb;
        }
    }
    return nullptr;
}

// Looks through the current contact manifolds for bodies touching o and forces them awake. Without
// this, a sleeping body would stay hanging in the air after its support is taken away. It depends
// on the manifolds still existing, so call it before o leaves the world.
void PhysicsWorld::Impl::wakeTouching(const btCollisionObject* o) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == o) other = m->getBody1();
        if (m->getBody1() == o) other = m->getBody0();
        if (other && bodyOf(other)) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// Builds the shape and puts the collider into the world in one of three forms: part of a body's
// compound, kinematic rider of a body, or static object. It overwrites shape_ and object_ without
// freeing them, so a collider that was bound before must go through unbind first.
void PhysicsWorld::Impl::bind(Collider& c) {
    c.builtScale_ = shapeScale(c);
    c.shape_ = c.buildShape(c.builtScale_);
    c.shapeDirty_ = false;
    if (!c.shape_) {
        // No usable shape (an empty mesh, no terrain data): registered, but not in the simulation.
        c.body_ = nullptr;
        c.syncedVersion_ = c.transform().worldVersion();
        return;
    }
    c.shape_->setUserPointer(&c);
    c.syncedLayer_ = c.gameObject().layer();
    // Moved by code since it was last put in the world: keep it in step before queries from now on.
    const unsigned long long version = c.transform().worldVersion();
    // A synced version of 0 means never bound since addCollider, so the first bind does not count
    // as a move. On a later bind, a stored 7 against a current 9 does.
    const bool movedSince = c.syncedVersion_ != 0 && c.syncedVersion_ != version;
    c.syncedVersion_ = version;
    Rigidbody* rb = findBody(c);
    c.body_ = rb;
    if (!rb && c.navigationStatic) ++staticGeometryVersion;
    if (rb && c.isConvex() && !c.isTrigger()) {
        // The child's pose is relative to the body. With an unrotated body at x = 10 and the shape
        // at x = 12, the child sits at x = 2.
        const btTransform rel = objectPose(rb->transform()).inverse() * shapePose(c);
        rb->compound_->addChildShape(rel, c.shape_);
        c.relPosition_ = toV(rel.getOrigin());
        c.relRotation_ = toQ(rel.getRotation());
        c.inCompound_ = true;
        rb->parts_.push_back(&c);
        // applyMass returns at once unless this flag is set, and the inertia has to be worked out
        // again now that the compound has another child.
        rb->massDirty_ = true;
        applyMass(*rb);
        // The order matters: the body's final shape is chosen first, then its bounding box is
        // taken from that shape, then the proxy gets the layers of parts_, which by now includes
        // this collider.
        fitBodyShape(*rb);
        world.updateSingleAabb(rb->body_);
        refreshProxy(rb->body_);
        updateLayerBits(*rb);
        return;
    }
    auto* o = new btCollisionObject();
    o->setCollisionShape(c.shape_);
    o->setWorldTransform(shapePose(c));
    o->setUserPointer(&c);
    // The user index tells what the user pointer holds: a Collider for kStandalone, a Rigidbody
    // for kBody as set in addBody. The two must be set together.
    o->setUserIndex(kStandalone);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o->setCollisionFlags(flags);
    o->setFriction(btScalar(0.6));
    c.object_ = o;
    int group, mask;
    filterData(o, group, mask);
    world.addCollisionObject(o, group, mask);
    if (rb) {
        // A rider follows its body's transform, so it must not fall asleep on its own.
        o->setActivationState(DISABLE_DEACTIVATION);
        rb->riders_.push_back(&c);
        updateLayerBits(*rb);
        c.movable_ = true;
    } else {
        o->setActivationState(ISLAND_SLEEPING);
        if (movedSince) c.movable_ = true;
        if (!c.movable_) {
            // While the static tree is still valid, a few new statics are kept in a side list
            // instead of forcing a rebuild. Once that list holds kFreshStaticsLimit entries, the
            // next static marks the tree dirty and is not listed.
            if (!staticTreeDirty && freshStatics.size() < kFreshStaticsLimit) {
                freshStatics.push_back(&c);
            } else {
                staticTreeDirty = true;
            }
        }
    }
    bucketsDirty = true;
}

// Undoes bind and leaves the collider registered but without shape, object or body. The body's
// Bullet objects must still exist, because a part is taken out of its compound here.
void PhysicsWorld::Impl::unbind(Collider& c) {
    if (c.inCompound_ && c.body_) {
        Rigidbody& rb = *c.body_;
        btCompoundShape* cs = rb.compound_;
        // Bullet fills the gap of a removed child with the last one. Going downwards, the child
        // that moves into the gap has already been checked.
        for (int i = cs->getNumChildShapes() - 1; i >= 0; --i) {
            if (cs->getChildShape(i) == c.shape_) cs->removeChildShapeByIndex(i);
        }
        rb.parts_.erase(std::remove(rb.parts_.begin(), rb.parts_.end(), &c), rb.parts_.end());
        rb.massDirty_ = true;
        applyMass(rb);
        // The body may be using this very shape directly rather than the compound, so it has to be
        // switched over before the shape is deleted below.
        fitBodyShape(rb);
        world.updateSingleAabb(rb.body_);
        refreshProxy(rb.body_);
        rb.body_->activate(true);
        updateLayerBits(rb);
    }
    // Must run while body_ and shape_ still hold their old values. A collider that had no shape
    // never counted as static geometry, so it changes nothing here.
    if (!c.body_ && c.navigationStatic && c.shape_) ++staticGeometryVersion;
    if (c.object_) {
        if (!c.body_ && !c.movable_) {
            const auto fresh = std::find(freshStatics.begin(), freshStatics.end(), &c);
            if (fresh != freshStatics.end()) {
                freshStatics.erase(fresh);
            } else {
                staticTreeDirty = true;  // the tree holds its object, which goes now
            }
        }
        // Removing the object also frees its manifolds, and with them the record of who was
        // touching it, so the neighbours are woken first.
        wakeTouching(c.object_);
        world.removeCollisionObject(c.object_);
        delete c.object_;
        c.object_ = nullptr;
        if (c.body_) {
            auto& r = c.body_->riders_;
            r.erase(std::remove(r.begin(), r.end(), &c), r.end());
            updateLayerBits(*c.body_);
        }
    }
    delete c.shape_;
    c.shape_ = nullptr;
    c.body_ = nullptr;
    c.inCompound_ = false;
    bucketsDirty = true;
}

// Lets a body with a single part use that part's shape directly, which spares the compound layer
// in collision tests. This works only if the part sits at the body's origin without rotation;
// otherwise the compound stays, as it does for no parts or several.
void PhysicsWorld::Impl::fitBodyShape(Rigidbody& rb) {
    btCollisionShape* shape = rb.compound_;
    if (rb.compound_->getNumChildShapes() == 1) {
        const btTransform& rel = rb.compound_->getChildTransform(0);
        const btQuaternion q = rel.getRotation();
        constexpr btScalar kTiny = btScalar(1e-6);
        // Squared length is compared with the squared tolerance: an offset of 1e-7 gives 1e-14,
        // which is under 1e-12 and passes, while 0.001 gives 1e-6 and keeps the compound.
        // Near-zero x, y and z of a unit quaternion mean no rotation, whichever sign w has.
        if (rel.getOrigin().length2() <= kTiny * kTiny && std::fabs(q.x()) <= kTiny &&
            std::fabs(q.y()) <= kTiny && std::fabs(q.z()) <= kTiny)
            shape = rb.compound_->getChildShape(0);
    }
    btRigidBody& body = *rb.body_;
    // With the shape unchanged, the cached pair algorithms are kept.
    if (body.getCollisionShape() == shape) return;
    body.setCollisionShape(shape);
    // The pairs' collision algorithms were made for the old shape.
    if (btBroadphaseProxy* proxy = body.getBroadphaseHandle())
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
}

// Collects the layers of the body's object, its parts and its riders as a bit set: a body on layer
// 0 with a part on layer 8 gives 1 | 256 = 257. The buckets are marked dirty only if the set
// changed. The collision filter uses partLayers instead, which counts parts alone.
void PhysicsWorld::Impl::updateLayerBits(Rigidbody& rb) {
    unsigned bits = 1u << rb.gameObject().layer();
    for (Collider* p : rb.parts_) bits |= 1u << p->gameObject().layer();
    for (Collider* r : rb.riders_) bits |= 1u << r->gameObject().layer();
    if (bits != rb.layerBits_) {
        rb.layerBits_ = bits;
        bucketsDirty = true;
    }
}

// Does nothing unless massDirty_ is set, so whoever changes mass, parts or the kinematic state
// must set it first. A kinematic body gets zero mass, which to Bullet means that forces and
// impulses cannot move it.
void PhysicsWorld::Impl::applyMass(Rigidbody& rb) {
    if (!rb.body_ || !rb.massDirty_) return;
    rb.massDirty_ = false;
    btRigidBody& body = *rb.body_;
    if (rb.isKinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (rb.compound_->getNumChildShapes() > 0) {
            rb.compound_->calculateLocalInertia(rb.mass_, inertia);
        } else {
            // A solid ball has inertia 2/5 · m · r²; with r = 0.5 that is 0.1 · m, so a mass of 2
            // gives 0.2 about each axis. Zero would make Bullet treat the body as unable to
            // rotate.
            const btScalar i = btScalar(0.1) * rb.mass_;  // a half-metre ball, for a body without shape
            inertia.setValue(i, i, i);
        }
        body.setMassProps(rb.mass_, inertia);
    }
    body.updateInertiaTensor();
    body.setLinearFactor(bt(rb.linearFactor()));
    body.setAngularFactor(bt(rb.angularFactor()));
}

// Call after the mass is set, since Bullet turns the acceleration into a force using the current
// mass. The disable flag keeps Bullet from giving the body the world's gravity when it is added or
// when the world's gravity changes.
void PhysicsWorld::Impl::applyGravityFlag(Rigidbody& rb) {
    btRigidBody& body = *rb.body_;
    if (rb.useGravity_ && !rb.isKinematic_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// Brings the Bullet body in line with the component's kinematic, mass and gravity settings.
// addBody and bodyChanged both run it while the body is outside the world.
void PhysicsWorld::Impl::configureBody(Rigidbody& rb) {
    btRigidBody& body = *rb.body_;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb.isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    body.setDamping(0, 0);  // drag is applied by the world, with its own formula
    body.setSleepingThresholds(btScalar(0.05), btScalar(0.05));
    rb.massDirty_ = true;
    applyMass(rb);
    applyGravityFlag(rb);
    if (rb.isKinematic_) {
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // A plain setActivationState is ignored while the state is DISABLE_DEACTIVATION, so a body
        // that was kinematic until now could never sleep again. Forcing the state gets past that.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
}

// Rebinds registered colliders on and below the body's object that now resolve to it. Those under
// a nested body resolve to that one and are left alone. The body must already be counted in
// bodiesOn, or findBody would not see it.
void PhysicsWorld::Impl::adoptColliders(Rigidbody& rb) {
    std::vector<Collider*> mine;
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(false)) {
        if (c->registered_ && findBody(*c) == &rb) mine.push_back(c);
    }
    // Sorting by id makes the order of the compound's children independent of the hierarchy's
    // order.
    std::sort(mine.begin(), mine.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    for (Collider* c : mine) rebind(*c);
}
// ---- registration ------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    // A collider keeps its id for life, so pair ignores made before it joined still hold.
    if (!c.id_) c.id_ = impl_->nextId++;
    // The slot remembers the position in the list, so removeCollider can take it out without a
    // search.
    c.slot_ = impl_->colliders.size();
    impl_->colliders.push_back(&c);
    // Cleared before bind, so a collider that joins again starts as an unmoved static whatever it
    // did before.
    c.movable_ = false;
    c.syncedVersion_ = 0;
    impl_->bind(c);
}

// Takes the collider out of the world and out of the previous step's pairs, so its partners get no
// exit event for it. Its id stays.
void PhysicsWorld::removeCollider(Collider& c) {
    if (!c.registered_) return;
    impl_->unbind(c);
    impl_->forgetPairsOf(c);
    c.registered_ = false;
    auto& list = impl_->colliders;
    const std::size_t slot = c.slot_;
    if (slot < list.size() && list[slot] == &c) {
        // The last entry fills the gap and takes over the slot number. This changes the list's
        // order, so nothing may rely on positions in it.
        list[slot] = list.back();
        list[slot]->slot_ = slot;
        list.pop_back();
    }
    impl_->bucketsDirty = true;
}

// Only queues the collider; its shape in the world is not touched here. Several changes in a row
// queue it several times.
void PhysicsWorld::colliderChanged(Collider& c) {
    if (!c.registered_) return;
    impl_->dirty.emplace_back(&c);
}

// Creates the Bullet body with an empty compound, adds it to the world, and only then pulls in its
// colliders. Binding them refreshes the body's proxy and bounding box, which need it to be in the
// world.
void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.body_) return;
    rb.id_ = impl_->nextId++;
    rb.compound_ = new btCompoundShape(true, 2);
    btRigidBody::btRigidBodyConstructionInfo info(rb.isKinematic_ ? 0 : rb.mass_, nullptr, rb.compound_);
    rb.body_ = new btRigidBody(info);
    // A count rather than a flag, so removing one body does not hide another on the same object.
    ++impl_->bodiesOn[&rb.gameObject()];
    rb.body_->setUserPointer(&rb);
    rb.body_->setUserIndex(kBody);
    rb.body_->setWorldTransform(objectPose(rb.transform()));
    rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
    rb.syncedVersion_ = rb.transform().worldVersion();
    impl_->configureBody(rb);
    // Velocities saved by removeBody come back here, so a body taken out and added again goes on
    // moving as before.
    rb.body_->setLinearVelocity(bt(rb.pendingVelocity_));
    rb.body_->setAngularVelocity(bt(rb.pendingAngularVelocity_));
    rb.slot_ = impl_->bodies.size();
    impl_->bodies.push_back(&rb);
    impl_->world.addRigidBody(rb.body_, 0, 0);  // no parts yet: pairs with nothing until colliders join
    impl_->applyGravityFlag(rb);
    impl_->updateLayerBits(rb);
    impl_->adoptColliders(rb);
    impl_->bucketsDirty = true;
    impl_->writeOrderDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    if (!rb.body_) return;
    rb.pendingVelocity_ = toV(rb.body_->getLinearVelocity());
    rb.pendingAngularVelocity_ = toV(rb.body_->getAngularVelocity());
    // A copy, because unbind erases from parts_ and riders_ while the loop runs.
    std::vector<Collider*> mine = rb.parts_;
    mine.insert(mine.end(), rb.riders_.begin(), rb.riders_.end());
    // Has to happen while the body and its compound still exist, since unbind works on both.
    for (Collider* c : mine) impl_->unbind(*c);
    impl_->dropJointsOf(rb);
    impl_->wakeTouching(rb.body_);
    impl_->world.removeRigidBody(rb.body_);
    delete rb.body_;
    delete rb.compound_;
    rb.body_ = nullptr;
    rb.compound_ = nullptr;
    if (auto on = impl_->bodiesOn.find(&rb.gameObject()); on != impl_->bodiesOn.end() && --on->second <= 0)
        impl_->bodiesOn.erase(on);
    auto& list = impl_->bodies;
    const std::size_t slot = rb.slot_;
    if (slot < list.size() && list[slot] == &rb) {
        list[slot] = list.back();
        list[slot]->slot_ = slot;
        list.pop_back();
    }
    // Its colliders fall to the next body up, or become static.
    std::sort(mine.begin(), mine.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    // By now body_ is null and the count has gone down, so findBody no longer returns this body.
    for (Collider* c : mine) impl_->bind(*c);
    impl_->bucketsDirty = true;
    impl_->writeOrderDirty = true;
}

// Bullet sorts a body into its lists by its flags at the moment it is added. A switch between
// kinematic and dynamic therefore takes effect by removing the body, configuring it and adding it
// again with its filter data.
void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    if (!rb.body_) return;
    syncBody(rb);
    impl_->world.removeRigidBody(rb.body_);
    impl_->configureBody(rb);
    int group, mask;
    impl_->filterData(rb.body_, group, mask);
    impl_->world.addRigidBody(rb.body_, group, mask);
    impl_->applyGravityFlag(rb);
}

// Adding the same force twice lists it twice, while removing it drops every copy. Springs below
// work the same way.
void PhysicsWorld::addConstantForce(ConstantForce& f) {
    impl_->forces.push_back(&f);
}
void PhysicsWorld::removeConstantForce(ConstantForce& f) {
    auto& v = impl_->forces;
    v.erase(std::remove(v.begin(), v.end(), &f), v.end());
}
void PhysicsWorld::addSpring(SpringJoint& j) {
    impl_->springs.push_back(&j);
}
void PhysicsWorld::removeSpring(SpringJoint& j) {
    auto& v = impl_->springs;
    v.erase(std::remove(v.begin(), v.end(), &j), v.end());
}
// ---- collider state that needs the engine's shapes ------------------------------------------------

Bounds Collider::bounds() const {
    if (!shape_) return Bounds(transform().position(), Vector3::zero());
    btVector3 mn, mx;
    shape_->getAabb(shapePose(*this), mn, mx);
    return Bounds::fromMinMax(toV(mn), toV(mx));
}

// A registered collider answers with the body it was bound to; an unregistered one has no binding,
// so the hierarchy is searched.
Rigidbody* Collider::attachedRigidbody() const {
    if (registered_) return body_;
    return getComponentInParent<Rigidbody>();
}
}  // namespace engine
