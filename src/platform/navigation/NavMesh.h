#pragma once
// Queries on the level's navigation mesh (see NavigationWorld for how it is built).

#include <limits>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path as a polyline of corners from the start to the end (or, for a partial path, to the reachable
// point nearest the end).
class NavMeshPath {
  public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void clearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float length() const;
};

struct NavMeshHit {
    Vector3 position;
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

class NavMesh {
  public:
    static constexpr int AllAreas = -1;

    // The point of the mesh nearest to source within maxDistance (in every direction).
    static bool samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // A path between two points near the mesh. False when either end is off the mesh; a target that
    // cannot be reached gives a partial path (status PathPartial) and true.
    static bool calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // Whether the level has a navigation mesh.
    static bool available();
};

}  // namespace engine
