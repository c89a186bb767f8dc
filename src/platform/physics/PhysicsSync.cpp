// Transforms and the Bullet world kept in step: what code moved goes into the world before each step (all
// of it) and before each query (what the query can see); after a step the simulated poses come back.
#include <bit>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Terrain.h"

namespace engine {

namespace {

// Compares per axis with an absolute tolerance, so scales 1 and 1.0000005 count as equal and
// rounding alone causes no rebuild.
bool sameScale(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

// Positions may differ by less than 1e-6 in length. The rotation test takes |dot| because q and -q
// are the same rotation; 1 - |dot| below 1e-7 allows an angle of about 0.0009 radians.
bool samePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < btScalar(1e-12) &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - btScalar(1)) < btScalar(1e-7);
}

}  // namespace

// Serves the colliders outside a compound: those without a body and the riders of one. An
// unchanged transform costs one version compare.
void PhysicsWorld::Impl::syncStandalone(Collider& c) {
    const unsigned long long v = c.transform().worldVersion();
    if (v == c.syncedVersion_) return;
    c.syncedVersion_ = v;
    // A btTransform carries rotation and translation only, so a changed scale cannot be passed on
    // as a pose and needs a rebind.
    if (!sameScale(shapeScale(c), c.builtScale_)) {
        rebind(c);
        return;
    }
    // Re-parented under a body, or away from the one it rides on.
    if (&c.gameObject() != (c.body_ ? &c.body_->gameObject() : nullptr) && findBody(c) != c.body_) {
        // The cheap test above spares the hierarchy search for a collider on its body's own
        // object; with no body it always searches.
        rebind(c);
        return;
    }
    if (!c.object_) return;
    // Setting the pose leaves the broadphase bounds as they were. The world does not refresh
    // bounds of inactive objects in the step, so they are updated here.
    c.object_->setWorldTransform(shapePose(c));
    world.updateSingleAabb(c.object_);
    if (!c.body_ && !c.movable_) {
        c.movable_ = true;  // a static that code moves: synced before queries from now on
        bucketsDirty = true;
        staticTreeDirty = true;
    }
    // Bodies asleep against the moved collider would otherwise not notice that their support has
    // gone. A rider skips this, as it belongs to its body and is not static geometry.
    if (!c.body_) {
        wakeTouching(c.object_);
        if (c.navigationStatic) ++staticGeometryVersion;
    }
}

// Needs a collider that sits in its body's compound: body_ and compound_ are used without a check.
void PhysicsWorld::Impl::syncPart(Collider& c) {
    const unsigned long long v = c.transform().worldVersion();
    if (v == c.syncedVersion_) return;
    c.syncedVersion_ = v;
    Rigidbody& rb = *c.body_;
    if (!sameScale(shapeScale(c), c.builtScale_)) {
        rebind(c);
        return;
    }
    if (&c.gameObject() == &rb.gameObject()) return;  // same object: the offset cannot change
    if (findBody(c) != &rb) {
        rebind(c);
        return;
    }
    // The shape's pose in the body's frame. With the body at x = 10 and the shape at x = 12 it is
    // 2; when both move on by 5 the version changes but the offset stays 2, and nothing is
    // rebuilt.
    const btTransform rel = objectPose(rb.transform()).inverse() * shapePose(c);
    const btTransform old(bt(c.relRotation_), bt(c.relPosition_));
    if (samePose(rel, old)) return;
    btCompoundShape* cs = rb.compound_;
    for (int i = 0; i < cs->getNumChildShapes(); ++i) {
        // The child is found by its shape pointer, as no child index is used here.
        if (cs->getChildShape(i) == c.shape_) {
            cs->updateChildTransform(i, rel, true);
            break;
        }
    }
    fitBodyShape(rb);
    // Stored as the offset that the next call compares against.
    c.relPosition_ = toV(rel.getOrigin());
    c.relRotation_ = toQ(rel.getRotation());
    world.updateSingleAabb(rb.body_);
}

// Takes over a pose only when the transform's version differs from the recorded one.
// writeBackPoses records the version of its own writes, so simulated motion does not come back
// here as a move by code.
void PhysicsWorld::Impl::syncBodyPose(Rigidbody& rb) {
    Transform& t = rb.transform();
    const unsigned long long v = t.worldVersion();
    if (v != rb.syncedVersion_) {
        rb.syncedVersion_ = v;
        const btTransform x = objectPose(t);
        btRigidBody& body = *rb.body_;
        body.setWorldTransform(x);
        // A dynamic body is teleported: both poses jump, so the move is not read as velocity, and
        // it wakes. A kinematic body keeps its old interpolation pose, from which beginCarry and
        // Bullet derive its velocity.
        if (!rb.isKinematic_) {
            body.setInterpolationWorldTransform(x);
            body.activate(true);
        }
        world.updateSingleAabb(&body);
    }
    // Outside the version check, since a rider can be moved by itself while its body stays put.
    for (Collider* r : rb.riders_) syncStandalone(*r);
}

void PhysicsWorld::Impl::processDirty() {
    if (dirty.empty()) return;
    // Moved out first, so that a rebind which marks a collider dirty cannot disturb this loop.
    // Colliders that are gone, unregistered or no longer dirty are skipped.
    auto list = std::move(dirty);
    dirty.clear();
    for (auto& ref : list) {
        Collider* c = ref.get();
        if (c && c->registered_ && c->shapeDirty_) rebind(*c);
    }
}

// Shapes are brought up to date first, then layers and colliders, then body poses. Riders come up
// twice, in the collider loop and under their body; the second visit ends at the version compare.
void PhysicsWorld::Impl::syncAll() {
    processDirty();
    for (Rigidbody* rb : bodies) updateLayerBits(*rb);
    // Index loop: a rebind may append colliders of the same body, never remove registered ones.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& c = *colliders[i];
        // Bullet asks the overlap filter when a pair forms, so objects already in the world need
        // their proxy refreshed for a new layer to count. The query buckets are sorted by layer
        // and go stale too.
        if (c.gameObject().layer() != c.syncedLayer_) {
            c.syncedLayer_ = c.gameObject().layer();
            if (c.object_) refreshProxy(c.object_);
            if (c.object_ && !c.body_) staticTreeDirty = true;
            if (c.body_) {
                updateLayerBits(*c.body_);
                if (c.inCompound_) refreshProxy(c.body_->body_);
            }
            bucketsDirty = true;
        }
        if (c.kind() == Collider::Kind::Terrain) {
            auto& tc = static_cast<TerrainCollider&>(c);
            // Edited terrain data leaves the transform's version alone, so it has its own version
            // to compare.
            if (tc.data_ && tc.data_->version() != tc.builtDataVersion_) {
                rebind(c);
                continue;
            }
        }
        if (c.inCompound_) {
            syncPart(c);
        } else {
            syncStandalone(c);
        }
    }
    for (Rigidbody* rb : bodies) syncBodyPose(*rb);
}

void PhysicsWorld::Impl::rebuildBuckets() {
    for (auto& b : bodiesByLayer) b.clear();
    for (auto& m : movableByLayer) m.clear();
    occupiedLayers = 0;
    for (Rigidbody* rb : bodies) {
        // Each pass takes the lowest set bit and clears it: bits 1010 give layers 1 and 3. A body
        // with colliders on several layers stands in several buckets.
        for (unsigned bits = rb->layerBits_; bits; bits &= bits - 1) {
            const int l = std::countr_zero(bits);
            bodiesByLayer[static_cast<std::size_t>(l)].push_back(rb);
            occupiedLayers |= 1u << l;
        }
    }
    for (Collider* c : colliders) {
        // Colliders with a body are reached through that body, and statics that never moved need
        // no sync before a query.
        if (!c->movable_ || c->body_ || !c->object_) continue;
        const int l = c->gameObject().layer();
        movableByLayer[static_cast<std::size_t>(l)].push_back(c);
        occupiedLayers |= 1u << l;
    }
    bucketsDirty = false;
}

void PhysicsWorld::Impl::syncForQuery(int mask) {
    processDirty();
    if (bucketsDirty) {
        rebuildBuckets();
        // A rebuilt bucket may hold members that were not synced, so no layer counts as done any
        // more.
        querySyncedLayers = 0;
    }
    // Layers synced since the last move of any transform are still in step: a crowd's many queries
    // between two moves sync its bodies once, not once per query.
    const unsigned long long version = Transform::latestWorldVersion();
    if (version != querySyncedVersion) {
        querySyncedVersion = version;
        querySyncedLayers = 0;
    }
    // With mask 0110, occupied layers 0011 and none synced, only 0010 is left to do; repeating the
    // query before another move leaves 0.
    const std::uint32_t layers = static_cast<std::uint32_t>(mask) & occupiedLayers & ~querySyncedLayers;
    querySyncedLayers |= layers;
    for (std::uint32_t bits = layers; bits; bits &= bits - 1) {
        const auto l = static_cast<std::size_t>(std::countr_zero(bits));
        for (Rigidbody* rb : bodiesByLayer[l]) syncBodyPose(*rb);
        for (Collider* c : movableByLayer[l]) syncStandalone(*c);
    }
    // Comes last so that a flag raised by the syncs above is served within the same query.
    if (staticTreeDirty) rebuildStaticTree();
}

// The nearest ancestor with a live body decides. If that one is dynamic the answer is null, even
// with a kinematic body further up.
Rigidbody* PhysicsWorld::Impl::carrierOf(const Rigidbody& rb) {
    for (const Transform* t = rb.transform().parent(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(comp.get()); body && body->body_)
                return body->isKinematic_ ? body : nullptr;
        }
    }
    return nullptr;
}

// Lends each active dynamic body under a kinematic carrier the carrier's velocity for the step, so
// that it does not lag behind and slide. It must run after syncAll, which sets the carrier's new
// pose, and needs dt above zero.
void PhysicsWorld::Impl::beginCarry(float dt) {
    carried.clear();
    for (Rigidbody* rb : bodies) {
        if (rb->isKinematic_ || !rb->body_->isActive() || !rb->transform().parent()) continue;
        Rigidbody* carrier = carrierOf(*rb);
        if (!carrier) continue;
        // The carrier's velocity as Bullet derives it in the step: from its last pose to the new one.
        const btRigidBody& c = *carrier->body_;
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(c.getInterpolationWorldTransform(), c.getWorldTransform(), dt,
                                           linear, angular);
        btRigidBody& b = *rb->body_;
        // Adds the speed due to the carrier's turning: 1 rad/s about y at an offset of 2 along x
        // gives -2 along z.
        linear += angular.cross(b.getCenterOfMassPosition() - c.getCenterOfMassPosition());
        b.setLinearVelocity(b.getLinearVelocity() + linear);
        b.setAngularVelocity(b.getAngularVelocity() + angular);
        // The exact amounts are kept, as endCarry must take off what was added here.
        carried.push_back({rb, linear, angular});
    }
}

void PhysicsWorld::Impl::endCarry(float dt) {
    for (const Carried& c : carried) {
        btRigidBody& b = *c.body->body_;
        b.setLinearVelocity(b.getLinearVelocity() - c.linear);
        b.setAngularVelocity(b.getAngularVelocity() - c.angular);
        // The step moved it with the carrier's velocity too; the carrier's move has carried it already.
        btTransform back;
        // Integrates the negated velocity over the same dt: a lent 5 units/s over 0.02 s takes
        // back 0.1 units.
        btTransformUtil::integrateTransform(b.getWorldTransform(), -c.linear, -c.angular, dt, back);
        b.setWorldTransform(back);
        b.setInterpolationWorldTransform(back);
    }
    carried.clear();
}

void PhysicsWorld::Impl::writeBackPoses() {
    if (writeOrderDirty) {
        writeOrderDirty = false;
        std::vector<std::pair<int, Rigidbody*>> depth;
        depth.reserve(bodies.size());
        for (Rigidbody* rb : bodies) {
            int d = 0;
            for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++d;
            depth.emplace_back(d, rb);
        }
        // Parents go before children, because writing a parent moves its children and would shift
        // a child already written. The id settles ties, which keeps the order repeatable.
        std::stable_sort(depth.begin(), depth.end(), [](const auto& a, const auto& b) {
            return a.first < b.first || (a.first == b.first && a.second->id_ < b.second->id_);
        });
        writeOrder.clear();
        for (auto& [d, rb] : depth) writeOrder.push_back(rb);
    }
    for (Rigidbody* rb : writeOrder) {
        btRigidBody& body = *rb->body_;
        if (rb->isKinematic_) {
            // For a kinematic body the transform is the source, so it is written only when a move
            // is pending.
            if (!rb->hasPendingMove_) continue;
            rb->hasPendingMove_ = false;
        } else {
            if (!body.isActive()) continue;
            clampAngular(*rb);
        }
        // Write the simulated pose back; the children (its colliders among them) move with it.
        Transform& t = rb->transform();
        const btTransform& x = body.getWorldTransform();
        t.setPositionAndRotation(toV(x.getOrigin()), toQ(x.getRotation()));
        // Without this the next sync would take the write for a move by code and wake the body,
        // which could then never fall asleep.
        rb->syncedVersion_ = t.worldVersion();
        for (Collider* p : rb->parts_) p->syncedVersion_ = p->transform().worldVersion();
        for (Collider* r : rb->riders_) {
            r->syncedVersion_ = r->transform().worldVersion();
            // A rider has a collision object of its own, which Bullet does not move along with the
            // body.
            if (r->object_) {
                r->object_->setWorldTransform(shapePose(*r));
                world.updateSingleAabb(r->object_);
            }
        }
    }
}

void PhysicsWorld::syncBody(Rigidbody& rb) {
    if (rb.body_) impl_->syncBodyPose(rb);
}

void PhysicsWorld::applyShapeChanges() {
    impl_->processDirty();
}

void PhysicsWorld::syncTransforms() {
    impl_->syncAll();
}

}  // namespace engine
