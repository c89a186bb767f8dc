/*
 * Ties an agent component to its entry in the Detour crowd. Commands go through NavigationWorld,
 * while the state getters read the dtCrowdAgent returned by Impl::stateOf and fall back to a
 * neutral value when there is none. Path answers combine hasDestination_ with Detour's own target
 * state. The crowd's heights include surfaceLift, which the getters subtract before handing points
 * out.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

namespace {
Vector3 fromArr(const float* a) {
    return {a[0], a[1], a[2]};
}

// Detour plans a requested path in steps; in these three states the request is made but its
// corridor is not ready.
bool pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (registered_) {
        // existing() can return null, and then there is no crowd left to leave.
        if (NavigationWorld* w = NavigationWorld::existing()) w->removeAgent(*this);
    }
}

void NavMeshAgent::engineEnable() {
    NavigationWorld::get().addAgent(*this);
}

void NavMeshAgent::engineDisable() {
    if (NavigationWorld* w = NavigationWorld::existing()) w->removeAgent(*this);
}

void NavMeshAgent::engineDestroy() {
    if (NavigationWorld* w = NavigationWorld::existing()) w->removeAgent(*this);
}

// ---- travelling ----------------------------------------------------------------------------------------

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        Log::error("NavMeshAgent on {0}: setDestination needs an active agent placed on a navigation mesh",
                   name());
        return false;
    }
    if (!NavigationWorld::get().requestDestination(*this, target)) {
        // Nothing of the mesh near the target: there is no path to it.
        NavigationWorld::get().resetAgentPath(*this);
        // destination() reports the requested point even though no path leads there.
        destination_ = target;
        return false;
    }
    return true;
}

void NavMeshAgent::resetPath() {
    if (NavigationWorld* w = NavigationWorld::existing()) w->resetAgentPath(*this);
    hasDestination_ = false;
}

bool NavMeshAgent::warp(const Vector3& position) {
    NavigationWorld* w = NavigationWorld::existing();
    return w && w->warpAgent(*this, position);
}

// ---- state ---------------------------------------------------------------------------------------------

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    // Detour's invalid and off-mesh-link states both count as not on the mesh.
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

namespace {
// A planned path whose end the agent has not reached yet (Detour keeps no corner within 1 cm of it).
bool following(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.corridor.getPathCount() > 0;
}
}  // namespace

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    // The corner count tells travelling from arrived: the corridor stays valid at the end, but its
    // corners run out.
    return ag && hasDestination_ && following(*ag) && ag->ncorners > 0;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    return ag && hasDestination_ && pending(*ag);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    if (!ag || !hasDestination_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    // This must come before the polygon comparison, because the corridor does not lead to the new
    // target until planning is done.
    if (pending(*ag)) return NavMeshPathStatus::PathComplete;  // not known yet
    // A corridor ending on any polygon other than the requested one stopped at the nearest
    // reachable place.
    return ag->corridor.getLastPoly() == targetRef_ ? NavMeshPathStatus::PathComplete
                                                    : NavMeshPathStatus::PathPartial;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath out;
    const NavigationWorld* w = NavigationWorld::existing();
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    if (!ag || !hasPath()) return out;
    const dtNavMeshQuery* q = NavigationWorld::Impl::of(w)->query;
    if (!q) return out;
    // A straight path has at most one corner per polygon, and the end.
    const int capacity = ag->corridor.getPathCount() + 2;
    // Three floats per corner: a corridor of 5 polygons gets room for 7 corners, 21 floats.
    std::vector<float> verts(static_cast<std::size_t>(capacity) * 3);
    int n = 0;
    q->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                        ag->corridor.getPathCount(), verts.data(), nullptr, nullptr, &n, capacity, 0);
    const Vector3 lift(0, w->surfaceLift(), 0);
    for (int i = 0; i < n; ++i)
        out.corners.push_back(fromArr(&verts[static_cast<std::size_t>(i) * 3]) - lift);
    out.status = pathStatus();
    return out;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* at = NavigationWorld::Impl::stateOf(*this);
    // Arrival is tested first, since hasPath() is false on arrival too and the next line would
    // report infinity.
    if (at && hasDestination_ && following(*at) && at->ncorners == 0) return 0.0f;  // arrived
    if (!hasPath()) return hasDestination_ ? std::numeric_limits<float>::infinity() : 0.0f;
    const NavMeshPath p = path();
    if (p.corners.empty()) return std::numeric_limits<float>::infinity();
    // Along the corners to the corridor's end; a corridor cut short of its target (longer than the crowd
    // keeps) adds the straight rest, so the figure stays finite and never overstates.
    const NavigationWorld* w = NavigationWorld::existing();
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    // The corner gets its lift back so that it is compared with the corridor target at the same
    // height. With corners 7 m long ending 2 m short of that target the result is 9.
    const Vector3 end = p.corners.back() + Vector3(0, w->surfaceLift(), 0);
    return p.length() + Vector3::distance(end, fromArr(ag->corridor.getTarget()));
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    return ag ? fromArr(ag->vel) : Vector3::zero();
}

void NavMeshAgent::setVelocity(const Vector3& v) {
    NavigationWorld* w = NavigationWorld::existing();
    auto* ag = w ? const_cast<dtCrowdAgent*>(NavigationWorld::Impl::stateOf(*this)) : nullptr;
    if (!ag) return;
    // Detour accelerates vel toward nvel, so both are set to agree.
    ag->vel[0] = ag->nvel[0] = v.x;
    ag->vel[1] = ag->nvel[1] = v.y;
    ag->vel[2] = ag->nvel[2] = v.z;
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    // dvel is the velocity wanted before avoidance of other agents alters it.
    return ag ? fromArr(ag->dvel) : Vector3::zero();
}

Vector3 NavMeshAgent::nextPosition() const {
    const NavigationWorld* w = NavigationWorld::existing();
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    // With npos at height 5.2, a lift of 0.2 and a baseOffset of 1 the object belongs at 6.
    return ag ? fromArr(ag->npos) + Vector3(0, baseOffset - w->surfaceLift(), 0) : transform().position();
}

Vector3 NavMeshAgent::steeringTarget() const {
    const NavigationWorld* w = NavigationWorld::existing();
    const dtCrowdAgent* ag = NavigationWorld::Impl::stateOf(*this);
    if (!ag || ag->ncorners == 0) return nextPosition();
    return fromArr(ag->cornerVerts) - Vector3(0, w->surfaceLift(), 0);
}

bool NavMeshAgent::calculatePath(const Vector3& target, NavMeshPath& out) const {
    // baseOffset is taken off again so that the query starts on the mesh surface, not at the
    // object's pivot.
    return NavigationWorld::get().calculatePath(nextPosition() - Vector3(0, baseOffset, 0), target, areaMask,
                                                out);
}

}  // namespace engine
