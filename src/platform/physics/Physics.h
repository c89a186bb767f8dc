#pragma once
// Physics queries and world settings for game code. Every query takes a layer mask and a trigger policy.
//
// Rules shared by all queries:
//   - a ray or sweep never hits a collider that contains its origin (a sweep: that its start overlaps);
//   - meshes and terrain are single-sided (only front faces are hit);
//   - a zero direction gives no hit, any other is normalised;
//   - disabled colliders and colliders on inactive objects are not there;
//   - all-hits results come nearest first, one hit per collider.
// Queries see bodies (and what rides on them) where their transforms are at the call. A collider without a
// body that code moves is in place from the next physics step on, and kept in step before every query
// after its first move. A changed object layer reaches the world at the next physics step.
// syncTransforms() puts everything in place at once.

#include <limits>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    // ---- world
    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    // What QueryTriggerInteraction::UseGlobal means; true by default.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);
    // Symmetric: ignoring (a, b) also ignores (b, a). Ignored pairs neither collide nor report events.
    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);
    // Per collider pair; also silences their trigger events.
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);
    // Pushes transforms moved by code into the world now (queries do it themselves).
    static void syncTransforms();

    // ---- rays
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI triggers = QTI::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QTI triggers = QTI::UseGlobal);
    // A ray from start to end.
    static bool linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QTI triggers = QTI::UseGlobal);
    static bool linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);

    // ---- sweeps (the hit distance is how far the shape travelled)
    static bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QTI triggers = QTI::UseGlobal);
    static bool sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QTI triggers = QTI::UseGlobal);
    // A capsule with cap centres point1 and point2.
    static bool capsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                            int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool capsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, float maxDistance = Infinity,
                            int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);

    // ---- overlaps
    // Colliders whose bounds touch the sphere, in creation order.
    static std::vector<Collider*> overlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    // Whether any collider's shape overlaps the sphere or capsule.
    static bool checkSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QTI triggers = QTI::UseGlobal);
    static bool checkCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
};

}  // namespace engine
