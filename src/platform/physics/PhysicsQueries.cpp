// Rays, sweeps and overlap tests against the world, with the engine's rules: layer masks, triggers by
// choice, no hit on what a ray starts in, all hits nearest first.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/PhysicsQueryTree.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Rays and sweeps are capped to this length so "infinite" queries stay finite for the engine.
constexpr float kMaxQueryDistance = 100000.0f;
// A sweep hit this early means the shape started overlapping that collider: not a hit.
constexpr btScalar kSweepStartFraction = btScalar(1e-6);

}  // namespace

// The caller supplies the distance, because a query only knows a fraction of its own length. The
// rigidbody comes from the collider's body_, so a hit on a body's part names that body.
RaycastHit PhysicsWorld::Impl::makeHit(Collider& c, const btVector3& point, const btVector3& normal,
                                       float distance, int tri) const {
    RaycastHit h;
    h.point = toV(point);
    // Normalising a zero vector would divide by zero, so a zero normal is passed through as it is.
    h.normal = toV(normal.length2() > 0 ? normal.normalized() : normal);
    h.distance = distance;
    h.triangleIndex = tri;
    h.collider_.reset(&c);
    h.rigidbody_.reset(c.body_);
    return h;
}
namespace {

// Receives ray results in one of two modes. In closest mode an accepted hit lowers
// m_closestHitFraction, which prunes later candidates. In all mode that limit stays where it
// began, so farther colliders are still reported, and hits keeps one entry per collider.
struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl& w;
    std::uint32_t mask;
    bool triggers;
    Vector3 origin;
    btVector3 from, to;
    float length;
    bool all;
    // closest
    Collider* best = nullptr;
    btVector3 bestNormal;
    int bestTri = -1;
    // all hits: nearest per collider
    struct Candidate {
        Collider* c;
        btScalar fraction;
        btVector3 normal;
        int tri;
    };
    std::vector<Candidate> hits;

    RayCollector(PhysicsWorld::Impl& world, std::uint32_t m, bool t, const Vector3& o, const btVector3& f,
                 const btVector3& e, float len, bool everything)
        : w(world), mask(m), triggers(t), origin(o), from(f), to(e), length(len), all(everything) {
        // Triangles facing away from the ray are skipped, so a mesh is only hit from its front
        // side.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Impl::proxyMatches(proxy, mask, triggers);
    }

    // The returned value is the limit for the rest of the search. A rejected hit returns the
    // unchanged limit, so it can't hide a collider behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The same field carries two meanings: a compound's child index when rayShape or ChildRay
        // filled it in, and a triangle index when it comes from Bullet's mesh test.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::resolve(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        // A standalone object passed the proxy test already; a body's part has its own layer.
        const bool part = r.m_collisionObject->getUserIndex() == kBody;
        if (part && !PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) return m_closestHitFraction;
        // Rays never hit what they start in (only an origin inside the object's box can be).
        const btBroadphaseProxy* proxy = r.m_collisionObject->getBroadphaseHandle();
        // The box comparison is a cheap filter that spares most hits the containsPoint call.
        // Without a proxy inBox is false and the hit is kept.
        const bool inBox = proxy && from.x() >= proxy->m_aabbMin.x() && from.x() <= proxy->m_aabbMax.x() &&
                           from.y() >= proxy->m_aabbMin.y() && from.y() <= proxy->m_aabbMax.y() &&
                           from.z() >= proxy->m_aabbMin.z() && from.z() <= proxy->m_aabbMax.z();
        if (inBox && c->containsPoint(origin)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const bool triangles = !c->isConvex();  // concave shapes are never compound parts
        // For a convex collider the index would be a compound child, so it is reported as -1 and
        // never passed off as a triangle.
        const int tri = triangles && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!all) {
            // There is no comparison with the previous best here: rayPrimitive already refuses a
            // fraction at or beyond the current limit, so a primitive's hit that arrives is
            // nearer.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = c;
            bestNormal = n;
            bestTri = tri;
            return r.m_hitFraction;
        }
        // A mesh can report several triangles, in no particular order. Hits at 0.6 and then 0.4 on
        // one collider leave a single entry at 0.4, with the normal and triangle of the nearer
        // one.
        for (Candidate& h : hits) {
            if (h.c == c) {
                if (r.m_hitFraction < h.fraction) h = {c, r.m_hitFraction, n, tri};
                return m_closestHitFraction;
            }
        }
        hits.push_back({c, r.m_hitFraction, n, tri});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

// Keeps the nearest acceptable hit of a moving shape. It takes results both from the exact tests
// and from Bullet's general sweep in castShape, so it repeats the checks on layer, trigger and
// distance itself.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    std::uint32_t mask;
    bool triggers;
    Collider* best = nullptr;
    btVector3 point, normal;

    SweepCollector(std::uint32_t m, bool t) : mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Impl::proxyMatches(proxy, mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // The threshold is a fraction of the sweep, not a distance: on a sweep of 10 units it
        // covers the first 0.00001 units. Returning the old limit lets the sweep go on to hit
        // something else.
        if (r.m_hitFraction <= kSweepStartFraction) return m_closestHitFraction;  // started overlapping it
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::resolve(r.m_hitCollisionObject, child);
        // proxyMatches judged the whole object. A body's parts can differ in layer, so the
        // collider found is checked again.
        if (!c || !PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) return m_closestHitFraction;
        // On equal fractions the hit that came first stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best = c;
        // The point is stored as it comes, and sweep hands it to makeHit without a transform. Only
        // the normal may still need turning into world space.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Answers yes or no for a probe shape: found is set by the first acceptable contact and never
// cleared, so one collector serves one test.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::uint32_t mask;
    bool triggers;
    const btCollisionObject* self;
    bool found = false;

    OverlapCollector(std::uint32_t m, bool t, const btCollisionObject* s) : mask(m), triggers(t), self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // After the first acceptable contact the remaining objects are refused, which ends the
        // test early.
        if (found) return false;
        return PhysicsWorld::Impl::proxyMatches(proxy, mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance is a gap between the shapes, which Bullet can report for near
        // misses. Exactly touching, at distance 0, counts as overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side of the contact pair, so the other side is found by
        // comparing with self.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
        Collider* c = PhysicsWorld::Impl::colliderOfWrapper(other);
        if (c && PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) found = true;
        return 0;
    }
};

// Passes a compound child's hits on as hits of that child (Bullet leaves the part unnamed when it is
// asked about the child shape alone).
struct ChildRay : btCollisionWorld::RayResultCallback {
    // Held by reference, so the target must outlive this object. rayShape creates both uses within
    // one call.
    btCollisionWorld::RayResultCallback& to;
    int child;
    ChildRay(btCollisionWorld::RayResultCallback& target, int index) : to(target), child(index) {
        // Starting from the target's limit and flags keeps Bullet's pruning and backface filtering
        // the same as if the target were asked directly.
        m_closestHitFraction = to.m_closestHitFraction;
        m_flags = to.m_flags;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The child number goes into the triangle index slot, where RayCollector looks for it. The
        // struct lives on the stack, so the target may read it only during the call below.
        btCollisionWorld::LocalShapeInfo info{-1, child};
        r.m_localShapeInfo = &info;
        const btScalar f = to.addSingleResult(r, normalInWorldSpace);
        // The target may have lowered its limit or left it alone. Copying it back keeps this
        // object's limit in step for the rest of the test.
        m_closestHitFraction = to.m_closestHitFraction;
        return f;
    }
};

// One shape of an object against the ray: exact for the primitives, Bullet's test for the others.
void rayShape(btCollisionObject* o, const btCollisionShape& shape, const btTransform& pose, int child,
              const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
    if (isPrimitive(shape)) {
        btScalar f;
        btVector3 n;
        // The current limit is passed as the maximum, so a primitive behind the best hit so far is
        // dropped before a result is built.
        if (!rayPrimitive(shape, pose, from, to, cb.m_closestHitFraction, f, n)) return;
        btCollisionWorld::LocalShapeInfo info{-1, child};
        // With child -1 no shape info is attached, which the collector reads as an object that is
        // a single shape.
        btCollisionWorld::LocalRayResult r(o, child >= 0 ? &info : nullptr, n, f);
        // True because rayPrimitive already returns its normal in world space.
        cb.addSingleResult(r, true);
        return;
    }
    // Bullet's single-object test takes transforms. A ray has no orientation, so identity
    // rotations carry just the two points.
    const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
    if (child < 0) {
        // The callback is used directly here, so a triangle index from a mesh reaches it intact.
        // Going through ChildRay would overwrite it with the child number.
        btCollisionWorld::rayTestSingle(fromT, toT, o, &shape, pose, cb);
    } else {
        ChildRay forward(cb, child);
        btCollisionWorld::rayTestSingle(fromT, toT, o, &shape, pose, forward);
    }
}

// A standalone object or a body's compound against the ray.
void rayObject(btCollisionObject* o, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& cb) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (o->getUserIndex() != kBody || !shape->isCompound()) {  // a body of one part may carry its shape
        rayShape(o, *shape, o->getWorldTransform(), -1, from, to, cb);
        return;
    }
    const auto* cs = static_cast<const btCompoundShape*>(shape);
    // A child's transform is relative to the body, so it is multiplied on the right of the body's
    // pose to place the part in the world.
    const btTransform& x = o->getWorldTransform();
    for (int i = 0; i < cs->getNumChildShapes(); ++i)
        rayShape(o, *cs->getChildShape(i), x * cs->getChildTransform(i), i, from, to, cb);
}

bool segmentTouchesBox(const btVector3& from, const btVector3& to, const btVector3& min, const btVector3& max,
                       btScalar limit) {
    btScalar t0 = 0, t1 = limit;
    const btVector3 d = to - from;
    for (int k = 0; k < 3; ++k) {
        // Without movement on this axis a division by zero would follow. The segment can then only
        // touch the box if it already lies between the two faces.
        if (d[k] == 0) {
            if (from[k] < min[k] || from[k] > max[k]) return false;
            continue;
        }
        btScalar a = (min[k] - from[k]) / d[k];
        btScalar b = (max[k] - from[k]) / d[k];
        // When moving towards negative values the max face is met first, so the two fractions are
        // put in order.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // The comparison is strict, so a segment that just grazes a corner or ends on a face still
        // counts.
        if (t0 > t1) return false;
    }
    return true;
}

// Normalised direction and capped length, or false for a zero direction.
bool prepareDirection(const Vector3& direction, float maxDistance, Vector3& dir, float& length) {
    const float m = direction.magnitude();
    // Written as negated comparisons so that NaN in either value also fails, as do a zero or
    // negative distance.
    if (!(m >= 1e-12f) || !(maxDistance > 0.0f)) return false;
    dir = direction / m;
    // An infinite maxDistance becomes 100000 here. Otherwise the end point, and the fractions
    // measured against it, would not be finite.
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

// Finds the nearest hit; hit may be null when only the answer matters. An unusable direction or
// distance returns before the world is synced.
bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Query& q,
                           RaycastHit* hit) {
    Vector3 dir;
    float length;
    if (!prepareDirection(direction, maxDistance, dir, length)) return false;
    // Must come before castRay, which reads the static tree, the layer lists and the proxies. The
    // other queries here keep the same order.
    impl_->syncForQuery(q.layerMask);
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + dir * length);
    RayCollector cb(*impl_, static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers), origin,
                    from, to, length, false);
    impl_->castRay(from, to, cb.mask, cb.triggers, cb);
    if (!cb.best) return false;
    if (hit) {
        // The fraction runs over the capped length: 0.25 of a 40 unit ray is a distance of 10, and
        // from.lerp gives the matching point.
        const btScalar f = cb.m_closestHitFraction;
        *hit = impl_->makeHit(*cb.best, from.lerp(to, f), cb.bestNormal, static_cast<float>(f) * length,
                              cb.bestTri);
    }
    return true;
}

// Same path as raycast, but the collector runs in all mode, so colliders behind the first one are
// returned too. A collider appears once, at its nearest hit, and an unusable direction gives an
// empty list.
std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const Query& q) {
    std::vector<RaycastHit> out;
    Vector3 dir;
    float length;
    if (!prepareDirection(direction, maxDistance, dir, length)) return out;
    impl_->syncForQuery(q.layerMask);
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + dir * length);
    RayCollector cb(*impl_, static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers), origin,
                    from, to, length, true);
    impl_->castRay(from, to, cb.mask, cb.triggers, cb);
    // Nearest first; equal distances in collider creation order.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RayCollector::Candidate& a, const RayCollector::Candidate& b) {
                  // Fractions are compared exactly. A tolerance would break the strict ordering
                  // std::sort relies on, while the id makes the result independent of the order in
                  // which candidates were visited.
                  if (a.fraction != b.fraction) return a.fraction < b.fraction;
                  return a.c->physicsId() < b.c->physicsId();
              });
    out.reserve(cb.hits.size());
    for (const auto& h : cb.hits) {
        out.push_back(impl_->makeHit(*h.c, from.lerp(to, h.fraction), h.normal,
                                     static_cast<float>(h.fraction) * length, h.tri));
    }
    return out;
}

// Moves a sphere, or a capsule whose end spheres are centred on a and b, along the direction.
// Shapes and collector live on the stack for the duration of the call.
bool PhysicsWorld::sweep(const Vector3& a, const Vector3& b, float radius, const Vector3& direction,
                         float maxDistance, const Query& q, RaycastHit* hit) {
    Vector3 dir;
    float length;
    if (!prepareDirection(direction, maxDistance, dir, length) || !(radius > 0.0f)) return false;
    impl_->syncForQuery(q.layerMask);
    const Vector3 axis = b - a;
    const float segment = axis.magnitude();
    const Vector3 mid = (a + b) * 0.5f;
    btSphereShape sphere(radius);
    // Bullet's capsule height is the distance between the end centres, without the round ends:
    // points 1 apart with radius 0.5 make a capsule 2 units long.
    btCapsuleShape capsule(radius, segment);
    btConvexShape* shape = &sphere;
    btQuaternion rot = btQuaternion::getIdentity();
    // Nearly equal end points are treated as a sphere, which also keeps the division by segment
    // away from zero. The capsule stands along y, so it is turned from up to the axis.
    if (segment > 1e-6f) {
        shape = &capsule;
        const Quaternion r = Quaternion::fromToRotation(Vector3::up(), axis / segment);
        rot = bt(r);
    }
    const btTransform start(rot, bt(mid));
    // Start and end share one rotation, because castShape only uses the difference of the two
    // positions as the movement.
    const btTransform end(rot, bt(mid + dir * length));
    SweepCollector cb(static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers));
    // The exact tests take the end centres instead of the shape. For a sphere both are the middle
    // point, to match the shape chosen above.
    const btVector3 capA = segment > 1e-6f ? bt(a) : bt(mid), capB = segment > 1e-6f ? bt(b) : bt(mid);
    impl_->castShape(*shape, start, end, capA, capB, radius, cb.mask, cb.triggers, cb);
    if (!cb.best) return false;
    if (hit)
        *hit = impl_->makeHit(*cb.best, cb.point, cb.normal,
                              static_cast<float>(cb.m_closestHitFraction) * length, -1);
    return true;
}

// Collects colliders whose bounds come within radius of the position. The test is against the
// bounds and not the exact shape, so a round collider can be included through a corner of its box.
// A radius of 0 is accepted, a negative one or NaN gives an empty list.
std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& position, float radius, const Query& q) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    impl_->syncForQuery(q.layerMask);
    const auto mask = static_cast<std::uint32_t>(q.layerMask);
    const bool triggers = impl_->hitTriggers(q.triggers);
    const btVector3 r(radius, radius, radius);
    const float r2 = radius * radius;
    auto consider = [&](Collider& c) {
        // overlapBox does not filter its loose statics by trigger, and a body holds parts of
        // different layers, so the full rule is applied to the single collider here.
        if (!Impl::colliderMatches(c, mask, triggers)) return;
        // Both sides are squared, which saves a square root: with radius 3, bounds at a squared
        // distance of 9 still count.
        if (c.bounds().sqrDistance(position) <= r2) out.push_back(&c);
    };
    // The cube around the sphere only gathers candidates. Its corners reach beyond the radius,
    // which consider then sorts out.
    impl_->overlapBox(bt(position) - r, bt(position) + r, mask, triggers, [&](const btCollisionObject* o) {
        if (Collider* c = Impl::standaloneOf(o)) consider(*c);
        if (Rigidbody* b = Impl::bodyOf(o)) {
            for (Collider* p : b->parts_) consider(*p);
        }
    });
    // std::unique removes only neighbouring duplicates, so sorting has to come first. It also
    // gives the list a fixed order.
    std::sort(out.begin(), out.end(),
              [](Collider* x, Collider* y) { return x->physicsId() < y->physicsId(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Tests one position, not a movement, using Bullet's contact test. Unlike overlapSphere it needs a
// radius above 0.
bool PhysicsWorld::checkCapsule(const Vector3& a, const Vector3& b, float radius, const Query& q) {
    if (!(radius > 0.0f)) return false;
    impl_->syncForQuery(q.layerMask);
    const Vector3 axis = b - a;
    const float segment = axis.magnitude();
    btSphereShape sphere(radius);
    btCapsuleShape capsule(radius, segment);
    // The probe is never added to the world; it only lends contactTest a shape and a pose. It
    // points at one of the two shapes above, which therefore have to stay alive until the test
    // returns.
    btCollisionObject probe;
    btQuaternion rot = btQuaternion::getIdentity();
    if (segment > 1e-6f) {
        probe.setCollisionShape(&capsule);
        rot = bt(Quaternion::fromToRotation(Vector3::up(), axis / segment));
    } else {
        probe.setCollisionShape(&sphere);
    }
    probe.setWorldTransform(btTransform(rot, bt((a + b) * 0.5f)));
    OverlapCollector cb(static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers), &probe);
    impl_->world.contactTest(&probe, cb);
    return cb.found;
}

// ---- candidates ----------------------------------------------------------------------------------------

void PhysicsWorld::Impl::rebuildStaticTree() {
    // Static colliders are now taken into the tree, so the fresh list is emptied;
    // forEachLooseStatic would otherwise visit them a second time.
    staticTreeDirty = false;
    freshStatics.clear();
    std::vector<StaticQueryTree::Item> items;
    for (Collider* c : colliders) {
        // Parts of a body are left out here, and movable colliders are reached through
        // movableByLayer instead.
        if (!c->object_ || c->body_ || c->movable_) continue;
        const btBroadphaseProxy* proxy = c->object_->getBroadphaseHandle();
        if (!proxy) continue;
        const bool solid = (c->object_->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
        // The box and the layer are copied into the item, so later changes to the proxy don't
        // reach the tree until it is rebuilt.
        items.push_back({c->object_, proxy->m_aabbMin, proxy->m_aabbMax,
                         static_cast<std::uint32_t>(proxy->m_collisionFilterGroup), solid});
    }
    staticTree.build(std::move(items));
}

// Visits the standalone colliders the tree does not hold: the fresh ones, then the movable ones.
// Only layers are filtered here; triggers and boxes are left to the caller's function.
template <class F>
void PhysicsWorld::Impl::forEachLooseStatic(std::uint32_t mask, F&& f) {
    for (Collider* c : freshStatics) {
        const btBroadphaseProxy* proxy = c->object_->getBroadphaseHandle();
        if (proxy && (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask)) f(c->object_);
    }
    // Walks the set bits from lowest to highest, since bits &= bits - 1 clears the lowest one.
    // Bits 1010 visit layer 1, then layer 3, and empty layers cost nothing.
    for (std::uint32_t bits = mask & occupiedLayers; bits; bits &= bits - 1) {
        for (Collider* c : movableByLayer[static_cast<std::size_t>(std::countr_zero(bits))]) f(c->object_);
    }
}

// Offers the ray to three sources in turn: the static tree, the loose statics and the moving
// objects of the broadphase. They share one callback, so a hit from one source shortens the search
// in the next.
void PhysicsWorld::Impl::castRay(const btVector3& from, const btVector3& to, std::uint32_t mask,
                                 bool triggers, btCollisionWorld::RayResultCallback& cb) {
    // A ray has no thickness, so the boxes are not grown. castShape passes its half size in the
    // same place.
    const btVector3 none(0, 0, 0);
    staticTree.segment(from, to, none, mask, triggers, cb.m_closestHitFraction,
                       [&](const StaticQueryTree::Item& it) { rayObject(it.object, from, to, cb); });
    auto candidate = [&](const btBroadphaseProxy* proxy) {
        if (!proxy || !proxyMatches(proxy, mask, triggers)) return;
        // The limit is read afresh for each candidate, so in closest mode boxes beyond the best
        // hit so far are skipped.
        if (!segmentTouchesBox(from, to, proxy->m_aabbMin, proxy->m_aabbMax, cb.m_closestHitFraction)) return;
        rayObject(static_cast<btCollisionObject*>(proxy->m_clientObject), from, to, cb);
    };
    forEachLooseStatic(mask, [&](btCollisionObject* o) { candidate(o->getBroadphaseHandle()); });
    broadphase.segmentMoving(mask, from, to, none, cb.m_closestHitFraction, candidate);
}

void PhysicsWorld::Impl::castShape(const btConvexShape& shape, const btTransform& start,
                                   const btTransform& end, const btVector3& a, const btVector3& b,
                                   btScalar radius, std::uint32_t mask, bool triggers,
                                   btCollisionWorld::ConvexResultCallback& cb) {
    btVector3 mn, mx;
    shape.getAabb(start, mn, mx);
    // The moving shape is treated as its centre point, and the boxes it may meet are grown by half
    // its size. A box at x 4 to 6 and a sphere of radius 0.5 give 3.5 to 6.5, so a centre moving
    // from 0 to 10 reaches it at fraction 0.35.
    const btVector3 grow = (mx - mn) * btScalar(0.5);
    const btVector3 from = (mn + mx) * btScalar(0.5);
    // Rotation between start and end is ignored, so the exact tests are only right when both
    // transforms have the same one.
    const btVector3 move = end.getOrigin() - start.getOrigin();
    const btVector3 to = from + move;
    // One primitive shape, exactly; `child` names a compound's part.
    auto exact = [&](btCollisionObject* o, const btCollisionShape& s, const btTransform& pose, int child) {
        btScalar f;
        btVector3 point, normal;
        if (!sweepPrimitive(s, pose, a, b, radius, move, cb.m_closestHitFraction, f, point, normal)) return;
        btCollisionWorld::LocalShapeInfo info{-1, child};
        btCollisionWorld::LocalConvexResult r(o, child >= 0 ? &info : nullptr, normal, point, f);
        cb.addSingleResult(r, true);
    };
    auto test = [&](btCollisionObject* o) {
        const btCollisionShape* s = o->getCollisionShape();
        // Triangle surfaces take the exact path as well, although isPrimitive does not include
        // them.
        if (isPrimitive(*s) || isTriangleSurface(*s)) {
            exact(o, *s, o->getWorldTransform(), -1);
            return;
        }
        if (s->isCompound() && o->getUserIndex() == kBody) {
            const auto* cs = static_cast<const btCompoundShape*>(s);
            // The exact path is taken only when the whole compound consists of primitives. One
            // other part sends the entire compound to Bullet's sweep below, so no part is tested
            // twice.
            bool primitives = true;
            for (int i = 0; i < cs->getNumChildShapes() && primitives; ++i)
                primitives = isPrimitive(*cs->getChildShape(i));
            if (primitives) {
                const btTransform& x = o->getWorldTransform();
                for (int i = 0; i < cs->getNumChildShapes(); ++i)
                    exact(o, *cs->getChildShape(i), x * cs->getChildTransform(i), i);
                return;
            }
        }
        // General case, left to Bullet: it reports into the same callback, and SweepCollector
        // compares the fractions. The final 0 allows no penetration.
        btCollisionWorld::objectQuerySingle(&shape, start, end, o, s, o->getWorldTransform(), cb, 0);
    };
    staticTree.segment(from, to, grow, mask, triggers, cb.m_closestHitFraction,
                       [&](const StaticQueryTree::Item& it) { test(it.object); });
    auto candidate = [&](const btBroadphaseProxy* proxy) {
        if (!proxy || !proxyMatches(proxy, mask, triggers)) return;
        if (!segmentTouchesBox(from, to, proxy->m_aabbMin - grow, proxy->m_aabbMax + grow,
                               cb.m_closestHitFraction))
            return;
        test(static_cast<btCollisionObject*>(proxy->m_clientObject));
    };
    forEachLooseStatic(mask, [&](btCollisionObject* o) { candidate(o->getBroadphaseHandle()); });
    broadphase.segmentMoving(mask, from, to, grow, cb.m_closestHitFraction, candidate);
}

// Reports objects whose boxes meet the given box, from the same three sources as castRay. It
// promises nothing about the exact shapes, so the receiver does the finer test.
template <class F>
void PhysicsWorld::Impl::overlapBox(const btVector3& min, const btVector3& max, std::uint32_t mask,
                                    bool triggers, F&& f) {
    staticTree.overlap(min, max, mask, triggers, [&](const StaticQueryTree::Item& it) { f(it.object); });
    auto candidate = [&](const btBroadphaseProxy* p) {
        if (!p) return;
        // Two boxes are apart as soon as they are separated on one axis. The comparisons are
        // strict, so boxes that only touch are reported.
        if (p->m_aabbMin.x() > max.x() || p->m_aabbMax.x() < min.x() || p->m_aabbMin.y() > max.y() ||
            p->m_aabbMax.y() < min.y() || p->m_aabbMin.z() > max.z() || p->m_aabbMax.z() < min.z())
            return;
        f(static_cast<const btCollisionObject*>(p->m_clientObject));
    };
    forEachLooseStatic(mask, [&](btCollisionObject* o) { candidate(o->getBroadphaseHandle()); });
    broadphase.overlapMoving(mask, min, max, candidate);
}

}  // namespace engine
