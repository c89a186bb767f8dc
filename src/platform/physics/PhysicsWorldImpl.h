#pragma once
// The physics world's private side, shared by its sources (rules, binding, syncing, contacts, queries):
// the Bullet world, the registered colliders and bodies, and the state kept between steps. Not for use
// outside src/platform/physics/.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayeredBroadphase.h"
#include "platform/physics/PhysicsQueryTree.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

// What a Bullet object stands for (its user index); the user pointer is the Collider or the Rigidbody.
constexpr int kStandalone = 1;
constexpr int kBody = 2;

inline std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    if (a > b) std::swap(a, b);
    return (a << 32) | (b & 0xffffffffull);
}

inline btTransform shapePose(const Collider& c) {
    return btTransform(bt(c.shapeWorldRotation()), bt(c.shapeWorldPosition()));
}
inline btTransform objectPose(const Transform& t) {
    return btTransform(bt(t.rotation()), bt(t.position()));
}

// Receivers of an event: a component that is not itself a piece of the physics machinery.
inline bool hasReceivers(GameObject& go) {
    for (const auto& comp : go.components()) {
        Component* c = comp.get();
        if (dynamic_cast<Collider*>(c) || dynamic_cast<Rigidbody*>(c)) continue;
        if (!c->isDestroyed() && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The effective shape scale: terrain ignores scale, everything else uses the lossy scale's magnitudes.
inline Vector3 shapeScale(const Collider& c) {
    if (c.kind() == Collider::Kind::Terrain) return Vector3::one();
    const Vector3 s = c.transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

struct PhysicsWorld::Impl {
    struct Dispatcher : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration* cfg, Impl* i) : btCollisionDispatcher(cfg), impl(i) {}
        Impl* impl;
    };
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (!Impl::proxiesMayPair(p0, p1)) return false;
            return impl->objectsPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    // Bullet's default pools hold 4096 manifolds and pair algorithms, megabytes touched for every world
    // (each scene load makes one); a scene needs a few hundred, and past the pools Bullet allocates.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    LayeredBroadphase broadphase{&Impl::isFixed};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;

    std::array<std::uint32_t, 32> layerRows{};  // bit j of row i: layers i and j collide
    std::unordered_set<std::uint64_t> ignoredPairs;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    // How many of those each object holds: finding a collider's body looks into the components of those
    // objects only, not of every object above the collider.
    std::unordered_map<const GameObject*, int> bodiesOn;
    std::vector<ConstantForce*> forces;
    std::vector<SpringJoint*> springs;
    std::vector<Joint*> joints;
    std::vector<Ref<Collider>> dirty;  // shape changes waiting for the next step or query
    // Bodies parents first, so writing a parent's pose back never moves an already written child.
    std::vector<Rigidbody*> writeOrder;
    bool writeOrderDirty = true;
    std::uint64_t nextId = 1;
    unsigned long long staticGeometryVersion = 0;
    long long steps = 0;

    // Query syncing: what may have been moved by code since the last step, by layer.
    std::array<std::vector<Rigidbody*>, 32> bodiesByLayer;
    std::array<std::vector<Collider*>, 32> movableByLayer;
    std::uint32_t occupiedLayers = 0;
    bool bucketsDirty = true;
    // The layers synced for queries while no transform has moved since (the latest transform version).
    unsigned long long querySyncedVersion = 0;
    std::uint32_t querySyncedLayers = 0;
    // Queries: the statics code never moved, in a tree of their own; the rest by layer (above).
    StaticQueryTree staticTree;
    bool staticTreeDirty = true;
    // Statics that joined since the tree was built (pooled marks and props appearing): tested one by one
    // until there are too many, so that one joining does not rebuild the whole tree.
    std::vector<Collider*> freshStatics;
    static constexpr std::size_t kFreshStaticsLimit = 64;

    // Events.
    struct Contact {
        std::size_t entry;
        Vector3 point;
        Vector3 normal;  // from b toward a
        float separation;
    };
    struct Entry {
        std::uint64_t key;
        Collider* a;  // the lower id
        Collider* b;
        bool trigger;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Previous {
        std::uint64_t key;
        Ref<Collider> a, b;
        std::uint64_t idA, idB;
        bool trigger;
    };
    std::vector<Entry> entries;
    std::vector<Contact> contacts;
    std::vector<Contact> sortedContacts;
    std::unordered_map<std::uint64_t, std::size_t> entryIndex;
    std::vector<Previous> previous;

    explicit Impl(PhysicsWorld& o);
    ~Impl();

    // ---- rules ---------------------------------------------------------------------------------------
    bool layersCollide(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerRows[static_cast<std::size_t>(a)] >> b) & 1u;
    }

    bool collidersPair(const Collider& a, const Collider& b) const {
        if (&a == &b) return false;
        if (!a.body_ && !b.body_) return false;           // two static parties never meet
        if (a.body_ && a.body_ == b.body_) return false;  // parts of one body
        if (!layersCollide(a.gameObject().layer(), b.gameObject().layer())) return false;
        if (!ignoredPairs.empty() && ignoredPairs.count(pairKey(a.id_, b.id_))) return false;
        return true;
    }

    static Collider* standaloneOf(const btCollisionObject* o) {
        return o->getUserIndex() == kStandalone ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
    }
    static Rigidbody* bodyOf(const btCollisionObject* o) {
        return o->getUserIndex() == kBody ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
    }
    // A collider without a body: two of them never meet.
    static bool isFixed(const void* object) {
        const Collider* c = standaloneOf(static_cast<const btCollisionObject*>(object));
        return c && !c->body_;
    }

    bool objectsPair(const btCollisionObject* o0, const btCollisionObject* o1) const;

    // Every step, for every pair the broadphase keeps: rules may have changed since the pair was made.
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);

    // Whether a pair that may meet needs Bullet's contacts: when one party is a dynamic body that the
    // contact pushes, or some component of either party hears the events. A kinematic body against the
    // level, unheard, costs no narrow phase.
    static bool needsContacts(const btCollisionObject* o0, const btCollisionObject* o1);

    // Pairs of compound parts are filtered one by one.
    static bool childPair(const btCollisionShape* s0, const btCollisionShape* s1);

    static Collider* colliderOfWrapper(const btCollisionObjectWrapper* w);

    // Friction and bounce of each new or refreshed contact point, from the two colliders' materials now.
    static bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int);

    // ---- proxy filter data ----------------------------------------------------------------------------
    // Each broadphase proxy carries its layers as the group and the layers they may meet as the mask, so
    // most pairs and query candidates are turned away without reading the colliders.
    static bool proxiesMayPair(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    }
    std::uint32_t rowsOf(std::uint32_t layers) const;
    static std::uint32_t partLayers(const Rigidbody& rb);
    void filterData(const btCollisionObject* o, int& group, int& mask) const;
    // Puts the object's current layers on its proxy and lets the broadphase judge its pairs again.
    void refreshProxy(btCollisionObject* o);

    // ---- binding colliders to Bullet -----------------------------------------------------------------
    Rigidbody* findBody(const Collider& c) const;

    void wakeTouching(const btCollisionObject* o);

    void bind(Collider& c);

    void unbind(Collider& c);

    void rebind(Collider& c) {
        unbind(c);
        bind(c);
    }

    // ---- bodies --------------------------------------------------------------------------------------
    void updateLayerBits(Rigidbody& rb);

    void applyMass(Rigidbody& rb);

    // A body of one part without an offset carries that part's own shape; any other, its compound of
    // parts (which always lists the parts, so queries and contacts name them the same way).
    void fitBodyShape(Rigidbody& rb);

    void applyGravityFlag(Rigidbody& rb);

    void configureBody(Rigidbody& rb);

    // Every registered collider below the body (down to nested bodies) belongs to it now.
    void adoptColliders(Rigidbody& rb);

    // ---- syncing transforms into the world ----------------------------------------------------------
    void syncStandalone(Collider& c);

    void syncPart(Collider& c);

    // Code moved the body's transform: teleport (dynamic) or drive (kinematic) the body there.
    void syncBodyPose(Rigidbody& rb);

    void processDirty();

    // Before each step: everything code changed since the last one.
    void syncAll();

    void rebuildBuckets();

    // Before a query: what the query can see and code may have moved.
    void syncForQuery(int mask);

    // ---- query helpers -------------------------------------------------------------------------------
    bool hitTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers);
    }
    static bool colliderMatches(const Collider& c, std::uint32_t mask, bool triggers) {
        return c.registered_ && ((mask >> c.gameObject().layer()) & 1u) && (triggers || !c.isTrigger());
    }
    // Query candidates: the proxy's layers first, then (for triggers) the object.
    static bool proxyMatches(const btBroadphaseProxy* proxy, std::uint32_t mask, bool triggers) {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        if (triggers) return true;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
    static Collider* resolve(const btCollisionObject* o, int childIndex) {
        if (Collider* c = standaloneOf(o)) return c;
        Rigidbody* b = bodyOf(o);
        if (!b) return nullptr;
        if (b->parts_.size() == 1) return b->parts_[0];
        const btCompoundShape* cs = b->compound_;
        if (childIndex < 0 || childIndex >= cs->getNumChildShapes()) return nullptr;
        return static_cast<Collider*>(cs->getChildShape(childIndex)->getUserPointer());
    }

    void rebuildStaticTree();
    // The statics the tree does not hold, on the mask's layers: those code moved and those that joined
    // since it was built. The bodies and their riders come from the broadphase's trees.
    template <class F>
    void forEachLooseStatic(std::uint32_t mask, F&& f);
    // A ray or a convex shape's sweep against the candidates, through the callback's rules.
    void castRay(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers,
                 btCollisionWorld::RayResultCallback& cb);
    // The sphere or capsule (core from a to b, grown by radius; `shape` at `start` is the same) moving
    // to `end`: exact against the primitives, Bullet's sweep against the other shapes.
    void castShape(const btConvexShape& shape, const btTransform& start, const btTransform& end,
                   const btVector3& a, const btVector3& b, btScalar radius, std::uint32_t mask, bool triggers,
                   btCollisionWorld::ConvexResultCallback& cb);
    // The objects whose bounds touch the box: f(const btCollisionObject*).
    template <class F>
    void overlapBox(const btVector3& min, const btVector3& max, std::uint32_t mask, bool triggers, F&& f);

    RaycastHit makeHit(Collider& c, const btVector3& point, const btVector3& normal, float distance,
                       int tri) const;

    // ---- events --------------------------------------------------------------------------------------
    void collectPairs();

    enum class Phase { Enter, Stay, Exit };

    static void sendTrigger(Collider& self, Collider& other, Phase phase);

    void sendCollision(Collider& self, Collider& other, Phase phase, const Entry* e, bool selfIsA);

    void sendPair(Collider& a, Collider& b, bool trigger, Phase phase, const Entry* e);

    void reportEvents();

    void forgetPairsOf(const Collider& c);

    // ---- forces --------------------------------------------------------------------------------------
    void applyDragAndForces(float dt);
    void clampAngular(Rigidbody& rb) {
        btVector3 w = rb.body_->getAngularVelocity();
        const btScalar max = rb.maxAngularVelocity_;
        if (w.length2() > max * max) rb.body_->setAngularVelocity(w.normalized() * max);
    }

    // ---- joints (Bullet constraints) --------------------------------------------------------------------
    btTypedConstraint* buildConstraint(Joint& j, Rigidbody& a, Rigidbody* b);
    void dropConstraint(Joint& j);
    // Before a body leaves the world: the constraints holding it go (they come back when it returns).
    void dropJointsOf(const Rigidbody& rb);
    // Before a step: constraints for joints whose bodies are in the world, and their break thresholds.
    void syncJoints(float dt);
    void checkBrokenJoints();

    // ---- carried bodies ------------------------------------------------------------------------------
    // A dynamic body under a kinematic one is carried by its parent's move (the transform hierarchy moves
    // it); for the step its velocity is taken as relative to the carrier, so the carrier's own velocity
    // neither drags it along a second time through the contact nor moves it twice.
    struct Carried {
        Rigidbody* body;
        btVector3 linear, angular;  // the carrier's velocity at the body's centre of mass
    };
    std::vector<Carried> carried;
    static Rigidbody* carrierOf(const Rigidbody& rb);
    void beginCarry(float dt);
    void endCarry(float dt);

    // ---- after a step --------------------------------------------------------------------------------
    // Writes the simulated poses back into the transforms, parents first.
    void writeBackPoses();
};

}  // namespace engine
