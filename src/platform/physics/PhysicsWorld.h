#pragma once
// The physics world (on Bullet) as a module of the engine: it owns the simulation, steps it on the
// engine's fixed step (after the components' FixedUpdate) and then reports contacts and triggers.
//
// After each step, in a fixed order: exits of pairs that stopped touching, then enters and stays, each in
// the order of the pair's colliders' creation. Events go to the enabled components of each collider's
// object and, when it differs, of its body's object. Pairs report only when at least one party has a body
// (kinematic included); ignored pairs (layer matrix or collider pair) report nothing; a party that is
// disabled or destroyed leaves its pairs without an exit.
//
// Game code uses engine::Physics for queries; components register themselves.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/scene/EngineModule.h"

namespace engine {

class Collider;
class Rigidbody;
class ConstantForce;
class SpringJoint;
class Joint;

class PhysicsWorld : public EngineModule {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world (made on first use); existing() does not make one.
    static PhysicsWorld& get();
    static PhysicsWorld* existing();

    // ---- settings
    Vector3 gravity() const;
    void setGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    // Pairs closer than this count as touching for events.
    float contactOffset = 0.01f;

    // ---- collision rules
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool isIgnored(const Collider& a, const Collider& b) const;

    // ---- queries (engine::Physics is the front end)
    struct Query {
        int layerMask = ~0;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    };
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const Query& q,
                 RaycastHit* hit);
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const Query& q);
    // Sweeps a sphere (radius, a == b) or a capsule (cap centres a and b).
    bool sweep(const Vector3& a, const Vector3& b, float radius, const Vector3& direction, float maxDistance,
               const Query& q, RaycastHit* hit);
    std::vector<Collider*> overlapSphere(const Vector3& position, float radius, const Query& q);
    bool checkCapsule(const Vector3& a, const Vector3& b, float radius, const Query& q);

    // Pushes every transform moved by code into the world.
    void syncTransforms();
    // Rebuilds the shapes whose size, offset or trigger flag changed since (otherwise done before the next
    // step or query).
    void applyShapeChanges();

    // ---- introspection (tests, benchmarks)
    int colliderCount() const;
    int bodyCount() const;
    long long stepCount() const;
    // Static colliders, for the navigation bake.
    std::vector<Collider*> staticColliders() const;
    // Counts changes of the static colliders marked navigationStatic: one joining, leaving, moving or
    // changing shape (the navigation mesh is rebuilt when it differs from the one it was baked at).
    unsigned long long staticGeometryVersion() const;

    // ---- module hooks
    void physicsStep(float dt) override;
    int moduleOrder() const override { return -100; }

    // ---- registration (components call these)
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);  // shape, trigger flag or offset changed
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void bodyChanged(Rigidbody& b);  // mass, kinematic flag or constraints changed
    void addConstantForce(ConstantForce& f);
    void removeConstantForce(ConstantForce& f);
    void addSpring(SpringJoint& j);
    void removeSpring(SpringJoint& j);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    // Pushes one body's transform into the world (before reading or changing its motion).
    void syncBody(Rigidbody& b);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
