// Which colliders meet: the layer matrix, ignored collider pairs, the broadphase proxies' filter data,
// and the callbacks through which Bullet asks (pairs, compound parts, contact materials).
#include <bit>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

// Decides whether two Bullet objects have any collider pair that may meet. For a body, one
// matching part is enough; childPair then sorts out the single parts. Riders are not looked at,
// since they have objects of their own, and a body without parts pairs with nothing.
bool PhysicsWorld::Impl::objectsPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    Collider* s0 = standaloneOf(o0);
    Collider* s1 = standaloneOf(o1);
    Rigidbody* b0 = bodyOf(o0);
    Rigidbody* b1 = bodyOf(o1);
    if (s0 && s1) return collidersPair(*s0, *s1);
    if (b0 && s1) {
        for (Collider* p : b0->parts_)
            if (collidersPair(*p, *s1)) return true;
        return false;
    }
    if (s0 && b1) {
        for (Collider* p : b1->parts_)
            if (collidersPair(*s0, *p)) return true;
        return false;
    }
    if (b0 && b1 && b0 != b1) {
        for (Collider* p : b0->parts_)
            for (Collider* q : b1->parts_)
                if (collidersPair(*p, *q)) return true;
    }
    return false;
}

// Runs for each overlapping broadphase pair. The tests go from cheap to costly: filter bits first,
// then the parts, then whether anyone needs the contacts.
void PhysicsWorld::Impl::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                                      const btDispatcherInfo& info) {
    Impl* impl = static_cast<Dispatcher&>(d).impl;
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!proxiesMayPair(pair.m_pProxy0, pair.m_pProxy1) || !impl->objectsPair(o0, o1) ||
        !needsContacts(o0, o1)) {
        // The cached algorithm owns the pair's manifold. Were it kept, its old contact points
        // would go on being reported by collectPairs. The memory belongs to the dispatcher, hence
        // the explicit destructor call and freeCollisionAlgorithm instead of delete.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            d.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

// Contacts are worth computing if they push something or if someone listens. A pair without a
// dynamic body, or with a trigger, gets no response, so it is computed only when an object on
// either side has receivers. Two kinematic bodies that nobody listens to cost no narrow phase.
bool PhysicsWorld::Impl::needsContacts(const btCollisionObject* o0, const btCollisionObject* o1) {
    auto dynamic = [](const btCollisionObject* o) {
        const Rigidbody* b = bodyOf(o);
        return b && !b->isKinematic_;
    };
    auto trigger = [](const btCollisionObject* o) {
        return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    };
    if ((dynamic(o0) || dynamic(o1)) && !trigger(o0) && !trigger(o1)) return true;  // a response
    auto heard = [](const btCollisionObject* o) {
        if (Collider* c = standaloneOf(o)) {
            return hasReceivers(c->gameObject()) || (c->body_ && hasReceivers(c->body_->gameObject()));
        }
        if (Rigidbody* b = bodyOf(o)) {
            if (hasReceivers(b->gameObject())) return true;
            // Parts on the body's own object were covered by the check above.
            for (Collider* p : b->parts_)
                if (&p->gameObject() != &b->gameObject() && hasReceivers(p->gameObject())) return true;
        }
        return false;
    };
    return heard(o0) || heard(o1);
}

// The filter for single parts of compounds, using the collider that bind stored in each shape. If
// there is no world or a shape names no collider, the pair is let through.
bool PhysicsWorld::Impl::childPair(const btCollisionShape* s0, const btCollisionShape* s1) {
    PhysicsWorld* world = PhysicsWorld::existing();
    if (!world) return true;
    auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
    auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
    if (!c0 || !c1) return true;
    return world->impl_->collidersPair(*c0, *c1);
}

// Finds the collider behind a contact: from the shape itself, else from the standalone object,
// else from a body with exactly one part. With several parts and no pointer on the shape the
// answer would be ambiguous, so it is null.
Collider* PhysicsWorld::Impl::colliderOfWrapper(const btCollisionObjectWrapper* w) {
    if (auto* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer())) return c;
    const btCollisionObject* o = w->getCollisionObject();
    if (Collider* s = standaloneOf(o)) return s;
    if (Rigidbody* b = bodyOf(o); b && b->parts_.size() == 1) return b->parts_[0];
    return nullptr;
}

// Called for objects carrying CF_CUSTOM_MATERIAL_CALLBACK, which bind and configureBody set. It
// replaces the friction and restitution that Bullet derived from the objects with values combined
// from the two colliders' materials, so parts of one body can differ. If a collider is not found,
// Bullet's values stay.
bool PhysicsWorld::Impl::contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                      const btCollisionObjectWrapper* w1, int, int) {
    Collider* c0 = colliderOfWrapper(w0);
    Collider* c1 = colliderOfWrapper(w1);
    if (!c0 || !c1) return true;
    static const PhysicMaterial kDefault;
    const PhysicMaterial& m0 = c0->sharedMaterial() ? *c0->sharedMaterial() : kDefault;
    const PhysicMaterial& m1 = c1->sharedMaterial() ? *c1->sharedMaterial() : kDefault;
    cp.m_combinedFriction = PhysicMaterial::combine(m0.dynamicFriction, m0.frictionCombine,
                                                    m1.dynamicFriction, m1.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return true;
}

// Joins the matrix rows of the given layers. The step bits &= bits - 1 clears the lowest set bit:
// layers 1 and 3 are the value 10, which goes 10, 8, 0 and so reads rows 1 and 3.
std::uint32_t PhysicsWorld::Impl::rowsOf(std::uint32_t layers) const {
    std::uint32_t m = 0;
    for (std::uint32_t bits = layers; bits; bits &= bits - 1)
        m |= layerRows[static_cast<std::size_t>(std::countr_zero(bits))];
    return m;
}

// Riders are left out because they have proxies of their own. The layer of the body's object
// counts only if a part is on it.
std::uint32_t PhysicsWorld::Impl::partLayers(const Rigidbody& rb) {
    std::uint32_t bits = 0;
    for (Collider* p : rb.parts_) bits |= 1u << p->gameObject().layer();
    return bits;
}

// The group is the object's layers, the mask every layer that at least one of them meets. For a
// body with parts on different layers this is only a coarse test, which objectsPair refines part
// by part. An object with no layers gets 0 for both.
void PhysicsWorld::Impl::filterData(const btCollisionObject* o, int& group, int& mask) const {
    std::uint32_t layers = 0;
    if (Collider* c = standaloneOf(o)) layers = 1u << c->gameObject().layer();
    if (Rigidbody* b = bodyOf(o)) layers = partLayers(*b);
    group = static_cast<int>(layers);
    mask = static_cast<int>(rowsOf(layers));
}

// Recomputes the filter bits and has Bullet recreate the proxy, so existing pairs are dropped and
// found again under the new rule. Null or an object outside the world is ignored; callers rely on
// that for colliders without an object.
void PhysicsWorld::Impl::refreshProxy(btCollisionObject* o) {
    if (!o || !o->getBroadphaseHandle()) return;
    int group, mask;
    filterData(o, group, mask);
    o->getBroadphaseHandle()->m_collisionFilterGroup = group;
    o->getBroadphaseHandle()->m_collisionFilterMask = mask;
    world.refreshBroadphaseProxy(o);
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::warning("Physics.ignoreLayerCollision: layers {0} and {1} must be 0..31", a, b);
        return;
    }
    auto& rows = impl_->layerRows;
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (ignore) {
        // Both halves of the matrix are kept equal: ignoring 8 and 9 clears bit 9 in row 8 and bit
        // 8 in row 9.
        rows[ua] &= ~(1u << b);
        rows[ub] &= ~(1u << a);
    } else {
        rows[ua] |= 1u << b;
        rows[ub] |= 1u << a;
    }
    // Every proxy's mask depends on the matrix.
    for (Rigidbody* rb : impl_->bodies) impl_->refreshProxy(rb->body_);
    // Colliders inside a compound have no object here; the loop over bodies has already covered
    // them.
    for (Collider* c : impl_->colliders) impl_->refreshProxy(c->object_);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->layersCollide(a, b);
}

// Rules are stored by collider id. They outlive removal from the world, since removeCollider keeps
// the id and leaves the set of ignored pairs alone.
void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!a.registered_ || !b.registered_) {
        // Ids are given on registration; a collider not in the world yet gets one now so the rule holds.
        if (!a.id_) a.id_ = impl_->nextId++;
        if (!b.id_) b.id_ = impl_->nextId++;
    }
    const std::uint64_t key = pairKey(a.id_, b.id_);
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
    // Refreshing the proxies makes the new rule apply to pairs that already overlap. A part has no
    // proxy of its own, so its body's is refreshed.
    for (Collider* c : {&a, &b}) {
        if (c->object_) impl_->refreshProxy(c->object_);
        if (c->inCompound_ && c->body_) impl_->refreshProxy(c->body_->body_);
    }
}

bool PhysicsWorld::isIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignoredPairs.count(pairKey(a.id_, b.id_)) != 0;
}
}  // namespace engine
