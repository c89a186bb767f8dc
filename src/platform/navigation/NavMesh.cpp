/*
 * Static calls pass straight to the NavigationWorld singleton, so callers need no instance of it;
 * just the path length is worked out here.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavigationWorld.h"

namespace engine {

float NavMeshPath::length() const {
    float total = 0.0f;
    // Starting at 1 lets an empty or one-corner path measure 0.
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::distance(corners[i - 1], corners[i]);
    return total;
}

bool NavMesh::samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavigationWorld::get().samplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return NavigationWorld::get().calculatePath(source, target, areaMask, path);
}

bool NavMesh::available() {
    return NavigationWorld::get().hasNavMesh();
}

}  // namespace engine
