// Queries on the navigation mesh: the nearest point, and paths as corner polylines.
#include "platform/navigation/NavigationWorldImpl.h"

namespace engine {

// Raises the point by the mesh's lift through in() before the lookup, so `at` comes back in the
// mesh's own heights and needs out() before it reaches a caller. Without a query, ref and at are
// left untouched.
bool NavigationWorld::Impl::nearest(const Vector3& p, const Vector3& extents, const dtQueryFilter& f,
                                    dtPolyRef& ref, float* at) const {
    if (!query) return false;
    float pos[3], ext[3];
    toArr(in(p), pos);
    toArr(extents, ext);
    ref = 0;
    const dtStatus st = query->findNearestPoly(pos, ext, &f, &ref, at);
    // A successful status with no polygon means nothing was in reach.
    return dtStatusSucceed(st) && ref != 0;
}
bool NavigationWorld::samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                     int areaMask) const {
    // The hit is cleared first, so a failed call never leaves an earlier result behind.
    // ensureMesh() has to run before the query test, since it may be what creates the query.
    hit = NavMeshHit{};
    impl_->ensureMesh();
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (!impl_->query || !(maxDistance > 0.0f)) return false;
    dtPolyRef ref = 0;
    float at[3];
    const dtQueryFilter f = Impl::filterFor(areaMask);
    if (!impl_->nearest(source, Vector3(maxDistance, maxDistance, maxDistance), f, ref, at)) return false;
    const Vector3 p = impl_->out(at);
    const float d = Vector3::distance(p, source);
    // The search volume is a box, whose corners lie further out than maxDistance. With maxDistance
    // 2, a point offset by (1.5, 0, 1.5) is inside the box but about 2.12 away, so it is refused
    // here.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavigationWorld::calculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                    NavMeshPath& path) const {
    path.clearCorners();
    impl_->ensureMesh();
    if (!impl_->query) return false;
    const dtQueryFilter f = Impl::filterFor(areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (!impl_->nearest(source, searchExtents, f, startRef, start)) return false;
    if (!impl_->nearest(target, searchExtents, f, endRef, end)) return false;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const dtStatus st =
        impl_->query->findPath(startRef, endRef, start, end, &f, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // When the target cannot be reached, findPath still succeeds with a route towards it, so only
    // the last polygon tells the two cases apart. The end point is then pulled onto that polygon,
    // so the corners finish where the route does.
    bool partial = polys[npolys - 1] != endRef;
    if (partial) impl_->query->closestPointOnPoly(polys[npolys - 1], end, end, nullptr);
    static thread_local float straight[kMaxPathPolys * 3];
    int ns = 0;
    impl_->query->findStraightPath(start, end, polys, npolys, straight, nullptr, nullptr, &ns, kMaxPathPolys,
                                   0);
    path.corners.reserve(static_cast<std::size_t>(ns));
    for (int i = 0; i < ns; ++i) path.corners.push_back(impl_->out(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// ---- agents --------------------------------------------------------------------------------------------
}  // namespace engine
