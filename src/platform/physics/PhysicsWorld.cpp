#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

namespace {

PhysicsWorld* g_world = nullptr;

// What a Bullet object stands for (its user index); the user pointer is the Collider or the Rigidbody.
constexpr int kStandalone = 1;
constexpr int kBody = 2;

// Rays and sweeps are capped to this length so "infinite" queries stay finite for the engine.
constexpr float kMaxQueryDistance = 100000.0f;
// A sweep hit this early means the shape started overlapping that collider: not a hit.
constexpr btScalar kSweepStartFraction = btScalar(1e-6);

inline std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    if (a > b) std::swap(a, b);
    return (a << 32) | (b & 0xffffffffull);
}

btTransform shapePose(const Collider& c) {
    return btTransform(bt(c.shapeWorldRotation()), bt(c.shapeWorldPosition()));
}
btTransform objectPose(const Transform& t) {
    return btTransform(bt(t.rotation()), bt(t.position()));
}

bool sameScale(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

bool samePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < btScalar(1e-12) &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - btScalar(1)) < btScalar(1e-7);
}

// The effective shape scale: terrain ignores scale, everything else uses the lossy scale's magnitudes.
Vector3 shapeScale(const Collider& c) {
    if (c.kind() == Collider::Kind::Terrain) return Vector3::one();
    const Vector3 s = c.transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Receivers of an event: a component that is not itself a piece of the physics machinery.
bool hasReceivers(GameObject& go) {
    for (const auto& comp : go.components()) {
        Component* c = comp.get();
        if (dynamic_cast<Collider*>(c) || dynamic_cast<Rigidbody*>(c)) continue;
        if (!c->isDestroyed() && c->isActiveAndEnabled()) return true;
    }
    return false;
}

template <class F>
void forEachReceiver(GameObject& go, F&& f) {
    // Callbacks may add components; indices stay valid, new ones are included.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        f(*c);
    }
}

}  // namespace

// ======================================================================================================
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

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;

    std::array<std::uint32_t, 32> layerRows{};  // bit j of row i: layers i and j collide
    std::unordered_set<std::uint64_t> ignoredPairs;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<ConstantForce*> forces;
    std::vector<SpringJoint*> springs;
    std::vector<Ref<Collider>> dirty;  // shape changes waiting for the next step or query
    // Bodies parents first, so writing a parent's pose back never moves an already written child.
    std::vector<Rigidbody*> writeOrder;
    bool writeOrderDirty = true;
    std::uint64_t nextId = 1;
    long long steps = 0;

    // Query syncing: what may have been moved by code since the last step, by layer.
    std::array<std::vector<Rigidbody*>, 32> bodiesByLayer;
    std::array<std::vector<Collider*>, 32> movableByLayer;
    std::uint32_t occupiedLayers = 0;
    bool bucketsDirty = true;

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

    explicit Impl(PhysicsWorld& o)
        : owner(o), dispatcher(&config, this), world(&dispatcher, &broadphase, &solver, &config) {
        layerRows.fill(0xffffffffu);
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&Impl::nearCallback);
        world.setGravity(btVector3(0, btScalar(-9.81), 0));
        // Static objects sleep and keep their bounds; only moving ones are refreshed each step.
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        // Components normally leave before the world goes; free whatever is left.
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
            delete c->shape_;
            c->shape_ = nullptr;
            c->registered_ = false;
            c->body_ = nullptr;
            c->inCompound_ = false;
        }
    }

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

    bool objectsPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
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

    // Every step, for every pair the broadphase keeps: rules may have changed since the pair was made.
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        Impl* impl = static_cast<Dispatcher&>(d).impl;
        if (!proxiesMayPair(pair.m_pProxy0, pair.m_pProxy1) ||
            !impl->objectsPair(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                               static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject))) {
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                d.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    // Pairs of compound parts are filtered one by one.
    static bool childPair(const btCollisionShape* s0, const btCollisionShape* s1) {
        if (!g_world) return true;
        auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
        auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
        if (!c0 || !c1) return true;
        return g_world->impl_->collidersPair(*c0, *c1);
    }

    static Collider* colliderOfWrapper(const btCollisionObjectWrapper* w) {
        if (auto* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer())) return c;
        const btCollisionObject* o = w->getCollisionObject();
        if (Collider* s = standaloneOf(o)) return s;
        if (Rigidbody* b = bodyOf(o); b && b->parts_.size() == 1) return b->parts_[0];
        return nullptr;
    }

    // Friction and bounce of each new or refreshed contact point, from the two colliders' materials now.
    static bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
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

    // ---- proxy filter data ----------------------------------------------------------------------------
    // Each broadphase proxy carries its layers as the group and the layers they may meet as the mask, so
    // most pairs and query candidates are turned away without reading the colliders.
    static bool proxiesMayPair(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    }
    std::uint32_t rowsOf(std::uint32_t layers) const {
        std::uint32_t m = 0;
        for (std::uint32_t bits = layers; bits; bits &= bits - 1)
            m |= layerRows[static_cast<std::size_t>(std::countr_zero(bits))];
        return m;
    }
    static std::uint32_t partLayers(const Rigidbody& rb) {
        std::uint32_t bits = 0;
        for (Collider* p : rb.parts_) bits |= 1u << p->gameObject().layer();
        return bits;
    }
    void filterData(const btCollisionObject* o, int& group, int& mask) const {
        std::uint32_t layers = 0;
        if (Collider* c = standaloneOf(o)) layers = 1u << c->gameObject().layer();
        if (Rigidbody* b = bodyOf(o)) layers = partLayers(*b);
        group = static_cast<int>(layers);
        mask = static_cast<int>(rowsOf(layers));
    }
    // Puts the object's current layers on its proxy and lets the broadphase judge its pairs again.
    void refreshProxy(btCollisionObject* o) {
        if (!o || !o->getBroadphaseHandle()) return;
        int group, mask;
        filterData(o, group, mask);
        o->getBroadphaseHandle()->m_collisionFilterGroup = group;
        o->getBroadphaseHandle()->m_collisionFilterMask = mask;
        world.refreshBroadphaseProxy(o);
    }

    // ---- binding colliders to Bullet -----------------------------------------------------------------
    Rigidbody* findBody(const Collider& c) const {
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            for (const auto& comp : t->gameObject().components()) {
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_) return rb;
            }
        }
        return nullptr;
    }

    void wakeTouching(const btCollisionObject* o) {
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = nullptr;
            if (m->getBody0() == o) other = m->getBody1();
            if (m->getBody1() == o) other = m->getBody0();
            if (other && bodyOf(other)) const_cast<btCollisionObject*>(other)->activate(true);
        }
    }

    void bind(Collider& c) {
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
        const bool movedSince = c.syncedVersion_ != 0 && c.syncedVersion_ != version;
        c.syncedVersion_ = version;
        Rigidbody* rb = findBody(c);
        c.body_ = rb;
        if (rb && c.isConvex() && !c.isTrigger()) {
            const btTransform rel = objectPose(rb->transform()).inverse() * shapePose(c);
            rb->compound_->addChildShape(rel, c.shape_);
            c.relPosition_ = toV(rel.getOrigin());
            c.relRotation_ = toQ(rel.getRotation());
            c.inCompound_ = true;
            rb->parts_.push_back(&c);
            rb->massDirty_ = true;
            applyMass(*rb);
            world.updateSingleAabb(rb->body_);
            refreshProxy(rb->body_);
            updateLayerBits(*rb);
            return;
        }
        auto* o = new btCollisionObject();
        o->setCollisionShape(c.shape_);
        o->setWorldTransform(shapePose(c));
        o->setUserPointer(&c);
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
            o->setActivationState(DISABLE_DEACTIVATION);
            rb->riders_.push_back(&c);
            updateLayerBits(*rb);
            c.movable_ = true;
        } else {
            o->setActivationState(ISLAND_SLEEPING);
            if (movedSince) c.movable_ = true;
        }
        bucketsDirty = true;
    }

    void unbind(Collider& c) {
        if (c.inCompound_ && c.body_) {
            Rigidbody& rb = *c.body_;
            btCompoundShape* cs = rb.compound_;
            for (int i = cs->getNumChildShapes() - 1; i >= 0; --i) {
                if (cs->getChildShape(i) == c.shape_) cs->removeChildShapeByIndex(i);
            }
            rb.parts_.erase(std::remove(rb.parts_.begin(), rb.parts_.end(), &c), rb.parts_.end());
            rb.massDirty_ = true;
            applyMass(rb);
            world.updateSingleAabb(rb.body_);
            refreshProxy(rb.body_);
            rb.body_->activate(true);
            updateLayerBits(rb);
        }
        if (c.object_) {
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

    void rebind(Collider& c) {
        unbind(c);
        bind(c);
    }

    // ---- bodies --------------------------------------------------------------------------------------
    void updateLayerBits(Rigidbody& rb) {
        unsigned bits = 1u << rb.gameObject().layer();
        for (Collider* p : rb.parts_) bits |= 1u << p->gameObject().layer();
        for (Collider* r : rb.riders_) bits |= 1u << r->gameObject().layer();
        if (bits != rb.layerBits_) {
            rb.layerBits_ = bits;
            bucketsDirty = true;
        }
    }

    void applyMass(Rigidbody& rb) {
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
                const btScalar i = btScalar(0.1) * rb.mass_;  // a half-metre ball, for a body without shape
                inertia.setValue(i, i, i);
            }
            body.setMassProps(rb.mass_, inertia);
        }
        body.updateInertiaTensor();
        body.setLinearFactor(bt(rb.linearFactor()));
        body.setAngularFactor(bt(rb.angularFactor()));
    }

    void applyGravityFlag(Rigidbody& rb) {
        btRigidBody& body = *rb.body_;
        if (rb.useGravity_ && !rb.isKinematic_) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(world.getGravity());
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
    }

    void configureBody(Rigidbody& rb) {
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
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
        }
    }

    // Every registered collider below the body (down to nested bodies) belongs to it now.
    void adoptColliders(Rigidbody& rb) {
        std::vector<Collider*> mine;
        for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(false)) {
            if (c->registered_ && findBody(*c) == &rb) mine.push_back(c);
        }
        std::sort(mine.begin(), mine.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
        for (Collider* c : mine) rebind(*c);
    }

    // ---- syncing transforms into the world ----------------------------------------------------------
    void syncStandalone(Collider& c) {
        const unsigned long long v = c.transform().worldVersion();
        if (v == c.syncedVersion_) return;
        c.syncedVersion_ = v;
        if (!sameScale(shapeScale(c), c.builtScale_)) {
            rebind(c);
            return;
        }
        // Re-parented under a body, or away from the one it rides on.
        if (&c.gameObject() != (c.body_ ? &c.body_->gameObject() : nullptr) && findBody(c) != c.body_) {
            rebind(c);
            return;
        }
        if (!c.object_) return;
        c.object_->setWorldTransform(shapePose(c));
        world.updateSingleAabb(c.object_);
        if (!c.body_ && !c.movable_) {
            c.movable_ = true;  // a static that code moves: synced before queries from now on
            bucketsDirty = true;
        }
        if (!c.body_) wakeTouching(c.object_);
    }

    void syncPart(Collider& c) {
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
        const btTransform rel = objectPose(rb.transform()).inverse() * shapePose(c);
        const btTransform old(bt(c.relRotation_), bt(c.relPosition_));
        if (samePose(rel, old)) return;
        btCompoundShape* cs = rb.compound_;
        for (int i = 0; i < cs->getNumChildShapes(); ++i) {
            if (cs->getChildShape(i) == c.shape_) {
                cs->updateChildTransform(i, rel, true);
                break;
            }
        }
        c.relPosition_ = toV(rel.getOrigin());
        c.relRotation_ = toQ(rel.getRotation());
        world.updateSingleAabb(rb.body_);
    }

    // Code moved the body's transform: teleport (dynamic) or drive (kinematic) the body there.
    void syncBodyPose(Rigidbody& rb) {
        Transform& t = rb.transform();
        const unsigned long long v = t.worldVersion();
        if (v != rb.syncedVersion_) {
            rb.syncedVersion_ = v;
            const btTransform x = objectPose(t);
            btRigidBody& body = *rb.body_;
            body.setWorldTransform(x);
            if (!rb.isKinematic_) {
                body.setInterpolationWorldTransform(x);
                body.activate(true);
            }
            world.updateSingleAabb(&body);
        }
        for (Collider* r : rb.riders_) syncStandalone(*r);
    }

    void processDirty() {
        if (dirty.empty()) return;
        auto list = std::move(dirty);
        dirty.clear();
        for (auto& ref : list) {
            Collider* c = ref.get();
            if (c && c->registered_ && c->shapeDirty_) rebind(*c);
        }
    }

    // Before each step: everything code changed since the last one.
    void syncAll() {
        processDirty();
        for (Rigidbody* rb : bodies) updateLayerBits(*rb);
        // Index loop: a rebind may append colliders of the same body, never remove registered ones.
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Collider& c = *colliders[i];
            if (c.gameObject().layer() != c.syncedLayer_) {
                c.syncedLayer_ = c.gameObject().layer();
                if (c.object_) refreshProxy(c.object_);
                if (c.body_) {
                    updateLayerBits(*c.body_);
                    if (c.inCompound_) refreshProxy(c.body_->body_);
                }
                bucketsDirty = true;
            }
            if (c.kind() == Collider::Kind::Terrain) {
                auto& tc = static_cast<TerrainCollider&>(c);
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

    void rebuildBuckets() {
        for (auto& b : bodiesByLayer) b.clear();
        for (auto& m : movableByLayer) m.clear();
        occupiedLayers = 0;
        for (Rigidbody* rb : bodies) {
            for (unsigned bits = rb->layerBits_; bits; bits &= bits - 1) {
                const int l = std::countr_zero(bits);
                bodiesByLayer[static_cast<std::size_t>(l)].push_back(rb);
                occupiedLayers |= 1u << l;
            }
        }
        for (Collider* c : colliders) {
            if (!c->movable_ || c->body_ || !c->object_) continue;
            const int l = c->gameObject().layer();
            movableByLayer[static_cast<std::size_t>(l)].push_back(c);
            occupiedLayers |= 1u << l;
        }
        bucketsDirty = false;
    }

    // Before a query: what the query can see and code may have moved.
    void syncForQuery(int mask) {
        processDirty();
        if (bucketsDirty) rebuildBuckets();
        for (std::uint32_t bits = static_cast<std::uint32_t>(mask) & occupiedLayers; bits; bits &= bits - 1) {
            const auto l = static_cast<std::size_t>(std::countr_zero(bits));
            for (Rigidbody* rb : bodiesByLayer[l]) syncBodyPose(*rb);
            for (Collider* c : movableByLayer[l]) syncStandalone(*c);
        }
    }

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

    RaycastHit makeHit(Collider& c, const btVector3& point, const btVector3& normal, float distance,
                       int tri) const {
        RaycastHit h;
        h.point = toV(point);
        h.normal = toV(normal.length2() > 0 ? normal.normalized() : normal);
        h.distance = distance;
        h.triangleIndex = tri;
        h.collider_.reset(&c);
        h.rigidbody_.reset(c.body_);
        return h;
    }

    // ---- events --------------------------------------------------------------------------------------
    void collectPairs() {
        entries.clear();
        contacts.clear();
        entryIndex.clear();
        const float offset = owner.contactOffset;
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int np = m->getNumContacts();
            if (np == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int j = 0; j < np; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > offset) continue;
                Collider* c0 = resolve(o0, pt.m_index0);
                Collider* c1 = resolve(o1, pt.m_index1);
                if (!c0 || !c1 || !collidersPair(*c0, *c1)) continue;
                const std::uint64_t key = pairKey(c0->id_, c1->id_);
                auto [it, inserted] = entryIndex.try_emplace(key, entries.size());
                const bool swap = c0->id_ > c1->id_;
                if (inserted) {
                    Entry e;
                    e.key = key;
                    e.a = swap ? c1 : c0;
                    e.b = swap ? c0 : c1;
                    e.trigger = c0->isTrigger() || c1->isTrigger();
                    entries.push_back(e);
                }
                if (entries[it->second].trigger) continue;
                const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5);
                Vector3 normal = toV(pt.m_normalWorldOnB);  // from o1 toward o0
                if (swap) normal = -normal;                 // a is o1: from o0 toward o1
                contacts.push_back({it->second, toV(mid), normal, static_cast<float>(pt.getDistance())});
            }
        }
        // Contacts grouped by entry, in the order found.
        std::vector<std::size_t> counts(entries.size() + 1, 0);
        for (const Contact& c : contacts) ++counts[c.entry + 1];
        for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i].first = counts[i];
            entries[i].count = counts[i + 1] - counts[i];
        }
        sortedContacts.resize(contacts.size());
        std::vector<std::size_t> fill(counts.begin(), counts.end() - 1);
        for (const Contact& c : contacts) sortedContacts[fill[c.entry]++] = c;
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& x, const Entry& y) { return x.key < y.key; });
    }

    enum class Phase { Enter, Stay, Exit };

    static void sendTrigger(Collider& self, Collider& other, Phase phase) {
        auto deliver = [&](GameObject& go) {
            forEachReceiver(go, [&](Component& comp) {
                switch (phase) {
                    case Phase::Enter:
                        comp.OnTriggerEnter(other);
                        break;
                    case Phase::Stay:
                        comp.OnTriggerStay(other);
                        break;
                    case Phase::Exit:
                        comp.OnTriggerExit(other);
                        break;
                }
            });
        };
        GameObject& own = self.gameObject();
        deliver(own);
        if (self.body_ && &self.body_->gameObject() != &own) deliver(self.body_->gameObject());
    }

    void sendCollision(Collider& self, Collider& other, Phase phase, const Entry* e, bool selfIsA) {
        GameObject& own = self.gameObject();
        GameObject* bodyObj =
            (self.body_ && &self.body_->gameObject() != &own) ? &self.body_->gameObject() : nullptr;
        if (!hasReceivers(own) && !(bodyObj && hasReceivers(*bodyObj))) return;
        Collision col;
        col.collider_.reset(&other);
        col.rigidbody_.reset(other.body_);
        const Vector3 vSelf = self.body_ ? self.body_->preStepVelocity_ : Vector3::zero();
        const Vector3 vOther = other.body_ ? other.body_->preStepVelocity_ : Vector3::zero();
        col.relativeVelocity = vOther - vSelf;
        if (e) {
            col.contacts.reserve(e->count);
            for (std::size_t i = e->first; i < e->first + e->count; ++i) {
                const Contact& c = sortedContacts[i];
                ContactPoint p;
                p.point = c.point;
                p.normal = selfIsA ? c.normal : -c.normal;
                p.separation = c.separation;
                p.thisCollider_.reset(&self);
                p.otherCollider_.reset(&other);
                col.contacts.push_back(std::move(p));
            }
        }
        auto deliver = [&](GameObject& go) {
            forEachReceiver(go, [&](Component& comp) {
                switch (phase) {
                    case Phase::Enter:
                        comp.OnCollisionEnter(col);
                        break;
                    case Phase::Stay:
                        comp.OnCollisionStay(col);
                        break;
                    case Phase::Exit:
                        comp.OnCollisionExit(col);
                        break;
                }
            });
        };
        deliver(own);
        if (bodyObj) deliver(*bodyObj);
    }

    void sendPair(Collider& a, Collider& b, bool trigger, Phase phase, const Entry* e) {
        if (trigger) {
            sendTrigger(a, b, phase);
            if (a.registered_ && b.registered_) sendTrigger(b, a, phase);
        } else {
            sendCollision(a, b, phase, e, true);
            if (a.registered_ && b.registered_) sendCollision(b, a, phase, e, false);
        }
    }

    void reportEvents() {
        collectPairs();
        // Snapshot what touches now before any callback can change the world.
        std::vector<Previous> now;
        now.reserve(entries.size());
        for (const Entry& e : entries)
            now.push_back({e.key, Ref<Collider>(e.a), Ref<Collider>(e.b), e.a->id_, e.b->id_, e.trigger});

        auto alive = [](const Ref<Collider>& r, std::uint64_t id) {
            Collider* c = r.get();
            // A party marked for destruction is gone as far as events go.
            return c && c->registered_ && c->id_ == id && !c->isDestroyed();
        };
        // Exits first: a party that left one contact and entered another ends up "in" the new one.
        std::size_t j = 0;
        for (const Previous& p : previous) {
            while (j < entries.size() && entries[j].key < p.key) ++j;
            const bool still =
                j < entries.size() && entries[j].key == p.key && entries[j].trigger == p.trigger;
            if (still) continue;
            if (alive(p.a, p.idA) && alive(p.b, p.idB))
                sendPair(*p.a.get(), *p.b.get(), p.trigger, Phase::Exit, nullptr);
        }
        // Then enters and stays.
        std::size_t k = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Previous& cur = now[i];
            while (k < previous.size() && previous[k].key < cur.key) ++k;
            const bool stay =
                k < previous.size() && previous[k].key == cur.key && previous[k].trigger == cur.trigger;
            if (!alive(cur.a, cur.idA) || !alive(cur.b, cur.idB)) continue;
            sendPair(*cur.a.get(), *cur.b.get(), cur.trigger, stay ? Phase::Stay : Phase::Enter, &entries[i]);
        }
        previous = std::move(now);
    }

    void forgetPairsOf(const Collider& c) {
        previous.erase(std::remove_if(previous.begin(), previous.end(),
                                      [&](const Previous& p) { return p.idA == c.id_ || p.idB == c.id_; }),
                       previous.end());
    }

    // ---- forces --------------------------------------------------------------------------------------
    void applyDragAndForces(float dt);
    void clampAngular(Rigidbody& rb) {
        btVector3 w = rb.body_->getAngularVelocity();
        const btScalar max = rb.maxAngularVelocity_;
        if (w.length2() > max * max) rb.body_->setAngularVelocity(w.normalized() * max);
    }
};

// ======================================================================================================
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    g_world = this;
    gContactAddedCallback = &Impl::contactAdded;
    gCompoundChildShapePairCallback = &Impl::childPair;
    gCompoundCompoundChildShapePairCallback = &Impl::childPair;
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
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
    impl_->world.setGravity(bt(g));
    for (Rigidbody* rb : impl_->bodies) {
        impl_->applyGravityFlag(*rb);
        rb->body_->activate(true);
    }
}

// ---- rules ---------------------------------------------------------------------------------------------

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::warning("Physics.ignoreLayerCollision: layers {0} and {1} must be 0..31", a, b);
        return;
    }
    auto& rows = impl_->layerRows;
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (ignore) {
        rows[ua] &= ~(1u << b);
        rows[ub] &= ~(1u << a);
    } else {
        rows[ua] |= 1u << b;
        rows[ub] |= 1u << a;
    }
    // Every proxy's mask depends on the matrix.
    for (Rigidbody* rb : impl_->bodies) impl_->refreshProxy(rb->body_);
    for (Collider* c : impl_->colliders) impl_->refreshProxy(c->object_);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->layersCollide(a, b);
}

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
    for (Collider* c : {&a, &b}) {
        if (c->object_) impl_->refreshProxy(c->object_);
        if (c->inCompound_ && c->body_) impl_->refreshProxy(c->body_->body_);
    }
}

bool PhysicsWorld::isIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignoredPairs.count(pairKey(a.id_, b.id_)) != 0;
}

// ---- registration ------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    // A collider keeps its id for life, so pair ignores made before it joined still hold.
    if (!c.id_) c.id_ = impl_->nextId++;
    c.slot_ = impl_->colliders.size();
    impl_->colliders.push_back(&c);
    c.movable_ = false;
    c.syncedVersion_ = 0;
    impl_->bind(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (!c.registered_) return;
    impl_->unbind(c);
    impl_->forgetPairsOf(c);
    c.registered_ = false;
    auto& list = impl_->colliders;
    const std::size_t slot = c.slot_;
    if (slot < list.size() && list[slot] == &c) {
        list[slot] = list.back();
        list[slot]->slot_ = slot;
        list.pop_back();
    }
    impl_->bucketsDirty = true;
}

void PhysicsWorld::colliderChanged(Collider& c) {
    if (!c.registered_) return;
    impl_->dirty.emplace_back(&c);
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.body_) return;
    rb.id_ = impl_->nextId++;
    rb.compound_ = new btCompoundShape(true, 2);
    btRigidBody::btRigidBodyConstructionInfo info(rb.isKinematic_ ? 0 : rb.mass_, nullptr, rb.compound_);
    rb.body_ = new btRigidBody(info);
    rb.body_->setUserPointer(&rb);
    rb.body_->setUserIndex(kBody);
    rb.body_->setWorldTransform(objectPose(rb.transform()));
    rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
    rb.syncedVersion_ = rb.transform().worldVersion();
    impl_->configureBody(rb);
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
    std::vector<Collider*> mine = rb.parts_;
    mine.insert(mine.end(), rb.riders_.begin(), rb.riders_.end());
    for (Collider* c : mine) impl_->unbind(*c);
    impl_->wakeTouching(rb.body_);
    impl_->world.removeRigidBody(rb.body_);
    delete rb.body_;
    delete rb.compound_;
    rb.body_ = nullptr;
    rb.compound_ = nullptr;
    auto& list = impl_->bodies;
    const std::size_t slot = rb.slot_;
    if (slot < list.size() && list[slot] == &rb) {
        list[slot] = list.back();
        list[slot]->slot_ = slot;
        list.pop_back();
    }
    // Its colliders fall to the next body up, or become static.
    std::sort(mine.begin(), mine.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    for (Collider* c : mine) impl_->bind(*c);
    impl_->bucketsDirty = true;
    impl_->writeOrderDirty = true;
}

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

void PhysicsWorld::syncBody(Rigidbody& rb) {
    if (rb.body_) impl_->syncBodyPose(rb);
}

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

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
long long PhysicsWorld::stepCount() const {
    return impl_->steps;
}

std::vector<Collider*> PhysicsWorld::staticColliders() const {
    std::vector<Collider*> out;
    for (Collider* c : impl_->colliders) {
        if (!c->body_) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    return out;
}

void PhysicsWorld::syncTransforms() {
    impl_->syncAll();
}

// ---- stepping ------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::applyDragAndForces(float dt) {
    for (Rigidbody* rb : bodies) {
        btRigidBody& body = *rb->body_;
        rb->preStepVelocity_ = toV(body.getLinearVelocity());
        if (rb->isKinematic_ || !body.isActive()) continue;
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
        if (other && !other->body_) other = nullptr;
        const Vector3 a = rb->position() + rb->rotation() * j->anchor;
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
        if (d < 1e-6f) continue;
        const Vector3 dir = delta / d;
        float f = 0.0f;
        if (d > j->maxDistance) {
            f = j->spring * (d - j->maxDistance);
        } else if (d < j->minDistance) {
            f = -j->spring * (j->minDistance - d);
        }
        if (f == 0.0f) continue;
        const Vector3 closing =
            (other ? other->getPointVelocity(b) : Vector3::zero()) - rb->getPointVelocity(a);
        f += j->damper * Vector3::dot(closing, dir);
        if (std::fabs(f) > j->breakForce) {
            j->broken_ = true;
            continue;
        }
        if (!rb->isKinematic_) rb->addForceAtPosition(dir * f, a);
        if (other && !other->isKinematic_) other->addForceAtPosition(dir * -f, b);
    }
}

void PhysicsWorld::physicsStep(float dt) {
    if (dt <= 0.0f) return;
    Impl& w = *impl_;
    w.syncAll();
    w.applyDragAndForces(dt);
    w.world.stepSimulation(dt, 0, dt);
    ++w.steps;
    if (w.writeOrderDirty) {
        w.writeOrderDirty = false;
        std::vector<std::pair<int, Rigidbody*>> depth;
        depth.reserve(w.bodies.size());
        for (Rigidbody* rb : w.bodies) {
            int d = 0;
            for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++d;
            depth.emplace_back(d, rb);
        }
        std::stable_sort(depth.begin(), depth.end(), [](const auto& a, const auto& b) {
            return a.first < b.first || (a.first == b.first && a.second->id_ < b.second->id_);
        });
        w.writeOrder.clear();
        for (auto& [d, rb] : depth) w.writeOrder.push_back(rb);
    }
    for (Rigidbody* rb : w.writeOrder) {
        btRigidBody& body = *rb->body_;
        if (rb->isKinematic_) {
            if (!rb->hasPendingMove_) continue;
            rb->hasPendingMove_ = false;
        } else {
            if (!body.isActive()) continue;
            w.clampAngular(*rb);
        }
        // Write the simulated pose back; the children (its colliders among them) move with it.
        Transform& t = rb->transform();
        const btTransform& x = body.getWorldTransform();
        t.setPositionAndRotation(toV(x.getOrigin()), toQ(x.getRotation()));
        rb->syncedVersion_ = t.worldVersion();
        for (Collider* p : rb->parts_) p->syncedVersion_ = p->transform().worldVersion();
        for (Collider* r : rb->riders_) {
            r->syncedVersion_ = r->transform().worldVersion();
            if (r->object_) {
                r->object_->setWorldTransform(shapePose(*r));
                w.world.updateSingleAabb(r->object_);
            }
        }
    }
    w.reportEvents();
}

// ---- queries -------------------------------------------------------------------------------------------

namespace {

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
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::Impl::proxyMatches(proxy, mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::resolve(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        // A standalone object passed the proxy test already; a body's part has its own layer.
        const bool part = r.m_collisionObject->getUserIndex() == kBody;
        if (part && !PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) return m_closestHitFraction;
        // Rays never hit what they start in (only an origin inside the object's box can be).
        const btBroadphaseProxy* proxy = r.m_collisionObject->getBroadphaseHandle();
        const bool inBox = proxy && from.x() >= proxy->m_aabbMin.x() && from.x() <= proxy->m_aabbMax.x() &&
                           from.y() >= proxy->m_aabbMin.y() && from.y() <= proxy->m_aabbMax.y() &&
                           from.z() >= proxy->m_aabbMin.z() && from.z() <= proxy->m_aabbMax.z();
        if (inBox && c->containsPoint(origin)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const bool triangles = !c->isConvex();  // concave shapes are never compound parts
        const int tri = triangles && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!all) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = c;
            bestNormal = n;
            bestTri = tri;
            return r.m_hitFraction;
        }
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
        if (r.m_hitFraction <= kSweepStartFraction) return m_closestHitFraction;  // started overlapping it
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::resolve(r.m_hitCollisionObject, child);
        if (!c || !PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best = c;
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::uint32_t mask;
    bool triggers;
    const btCollisionObject* self;
    bool found = false;

    OverlapCollector(std::uint32_t m, bool t, const btCollisionObject* s) : mask(m), triggers(t), self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (found) return false;
        return PhysicsWorld::Impl::proxyMatches(proxy, mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
        Collider* c = PhysicsWorld::Impl::colliderOfWrapper(other);
        if (c && PhysicsWorld::Impl::colliderMatches(*c, mask, triggers)) found = true;
        return 0;
    }
};

// Normalised direction and capped length, or false for a zero direction.
bool prepareDirection(const Vector3& direction, float maxDistance, Vector3& dir, float& length) {
    const float m = direction.magnitude();
    if (!(m >= 1e-12f) || !(maxDistance > 0.0f)) return false;
    dir = direction / m;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Query& q,
                           RaycastHit* hit) {
    Vector3 dir;
    float length;
    if (!prepareDirection(direction, maxDistance, dir, length)) return false;
    impl_->syncForQuery(q.layerMask);
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + dir * length);
    RayCollector cb(*impl_, static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers), origin,
                    from, to, length, false);
    impl_->world.rayTest(from, to, cb);
    if (!cb.best) return false;
    if (hit) {
        const btScalar f = cb.m_closestHitFraction;
        *hit = impl_->makeHit(*cb.best, from.lerp(to, f), cb.bestNormal, static_cast<float>(f) * length,
                              cb.bestTri);
    }
    return true;
}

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
    impl_->world.rayTest(from, to, cb);
    // Nearest first; equal distances in collider creation order.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const RayCollector::Candidate& a, const RayCollector::Candidate& b) {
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
    btCapsuleShape capsule(radius, segment);
    btConvexShape* shape = &sphere;
    btQuaternion rot = btQuaternion::getIdentity();
    if (segment > 1e-6f) {
        shape = &capsule;
        const Quaternion r = Quaternion::fromToRotation(Vector3::up(), axis / segment);
        rot = bt(r);
    }
    const btTransform start(rot, bt(mid));
    const btTransform end(rot, bt(mid + dir * length));
    SweepCollector cb(static_cast<std::uint32_t>(q.layerMask), impl_->hitTriggers(q.triggers));
    impl_->world.convexSweepTest(shape, start, end, cb, 0);
    if (!cb.best) return false;
    if (hit)
        *hit = impl_->makeHit(*cb.best, cb.point, cb.normal,
                              static_cast<float>(cb.m_closestHitFraction) * length, -1);
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& position, float radius, const Query& q) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    impl_->syncForQuery(q.layerMask);
    const auto mask = static_cast<std::uint32_t>(q.layerMask);
    const bool triggers = impl_->hitTriggers(q.triggers);
    struct Cb : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } cb;
    const btVector3 r(radius, radius, radius);
    impl_->broadphase.aabbTest(bt(position) - r, bt(position) + r, cb);
    const float r2 = radius * radius;
    auto consider = [&](Collider& c) {
        if (!Impl::colliderMatches(c, mask, triggers)) return;
        if (c.bounds().sqrDistance(position) <= r2) out.push_back(&c);
    };
    for (const btCollisionObject* o : cb.objects) {
        if (Collider* c = Impl::standaloneOf(o)) consider(*c);
        if (Rigidbody* b = Impl::bodyOf(o)) {
            for (Collider* p : b->parts_) consider(*p);
        }
    }
    std::sort(out.begin(), out.end(),
              [](Collider* x, Collider* y) { return x->physicsId() < y->physicsId(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool PhysicsWorld::checkCapsule(const Vector3& a, const Vector3& b, float radius, const Query& q) {
    if (!(radius > 0.0f)) return false;
    impl_->syncForQuery(q.layerMask);
    const Vector3 axis = b - a;
    const float segment = axis.magnitude();
    btSphereShape sphere(radius);
    btCapsuleShape capsule(radius, segment);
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

// ---- collider state that needs the engine's shapes ------------------------------------------------

Bounds Collider::bounds() const {
    if (!shape_) return Bounds(transform().position(), Vector3::zero());
    btVector3 mn, mx;
    shape_->getAabb(shapePose(*this), mn, mx);
    return Bounds::fromMinMax(toV(mn), toV(mx));
}

Rigidbody* Collider::attachedRigidbody() const {
    if (registered_) return body_;
    return getComponentInParent<Rigidbody>();
}

}  // namespace engine
