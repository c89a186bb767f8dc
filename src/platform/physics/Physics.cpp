/*
 * Forwards physics queries and settings to the shared PhysicsWorld, and resolves the weak handles
 * of hit and collision records into objects and transforms. No state is held here: each Physics
 * call fetches the world through PhysicsWorld::get() and passes its arguments on. Queries pack the
 * layer mask and the trigger choice into one argument, and the single-hit rays and sweeps also
 * pass a pointer to the caller's hit record, or null when only yes or no is wanted. Line, sphere
 * cast and sphere check calls are reduced to the world's ray, sweep and capsule queries.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace engine {

// ---- hit records ---------------------------------------------------------------------------------------

GameObject* RaycastHit::gameObject() const {
    // A default-made hit, or one that outlived its collider, gives null here, so callers must test
    // the result.
    Collider* c = collider();
    return c ? &c->gameObject() : nullptr;
}

// The body wins over the collider: for a hit on a child collider of a body higher up, this is the
// ancestor's transform while gameObject() still names the child. If the body is gone but the
// collider lives, the collider's own transform is used.
Transform* RaycastHit::transform() const {
    if (Rigidbody* b = rigidbody()) return &b->transform();
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? &c->gameObject() : nullptr;
}

// Same order as RaycastHit::transform(), here for the other party: null only when both its body
// and its collider handles read empty.
Transform* Collision::transform() const {
    if (Rigidbody* b = rigidbody()) return &b->transform();
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

// ---- world ---------------------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return PhysicsWorld::get().gravity();
}
void Physics::setGravity(const Vector3& g) {
    PhysicsWorld::get().setGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::get().queriesHitTriggers;
}
void Physics::setQueriesHitTriggers(bool value) {
    PhysicsWorld::get().queriesHitTriggers = value;
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::get().ignoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
    // The world answers the opposite question, whether the two layers collide, hence the negation.
    return !PhysicsWorld::get().layersCollide(layer1, layer2);
}
void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::get().ignoreCollision(a, b, ignore);
}
bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::get().isIgnored(a, b);
}
void Physics::syncTransforms() {
    PhysicsWorld::get().syncTransforms();
}

// ---- rays ----------------------------------------------------------------------------------------------

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QTI t) {
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, {layerMask, t}, nullptr);
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI t) {
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, {layerMask, t}, &hit);
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, QTI t) {
    return PhysicsWorld::get().raycastAll(origin, direction, maxDistance, {layerMask, t});
}

bool Physics::linecast(const Vector3& start, const Vector3& end, int layerMask, QTI t) {
    // The segment becomes a ray from start whose length limit is the distance between the points:
    // (1, 0, 0) to (4, 4, 0) gives d = (3, 4, 0) and a limit of 5. The direction is handed over
    // unnormalised, and equal points give a zero direction with a limit of 0.
    const Vector3 d = end - start;
    return PhysicsWorld::get().raycast(start, d, d.magnitude(), {layerMask, t}, nullptr);
}

bool Physics::linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI t) {
    const Vector3 d = end - start;
    return PhysicsWorld::get().raycast(start, d, d.magnitude(), {layerMask, t}, &hit);
}

// ---- sweeps --------------------------------------------------------------------------------------------

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI t) {
    // A sphere is swept as a capsule whose two end points coincide, so origin is passed twice.
    return PhysicsWorld::get().sweep(origin, origin, radius, direction, maxDistance, {layerMask, t}, &hit);
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         int layerMask, QTI t) {
    return PhysicsWorld::get().sweep(origin, origin, radius, direction, maxDistance, {layerMask, t}, nullptr);
}

bool Physics::capsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QTI t) {
    return PhysicsWorld::get().sweep(point1, point2, radius, direction, maxDistance, {layerMask, t}, &hit);
}

bool Physics::capsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, float maxDistance, int layerMask, QTI t) {
    return PhysicsWorld::get().sweep(point1, point2, radius, direction, maxDistance, {layerMask, t}, nullptr);
}

// ---- overlaps ------------------------------------------------------------------------------------------

std::vector<Collider*> Physics::overlapSphere(const Vector3& position, float radius, int layerMask, QTI t) {
    return PhysicsWorld::get().overlapSphere(position, radius, {layerMask, t});
}

bool Physics::checkSphere(const Vector3& position, float radius, int layerMask, QTI t) {
    // With both ends at position the capsule is a sphere, so one world check serves both shapes.
    return PhysicsWorld::get().checkCapsule(position, position, radius, {layerMask, t});
}

bool Physics::checkCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask, QTI t) {
    return PhysicsWorld::get().checkCapsule(start, end, radius, {layerMask, t});
}

}  // namespace engine
