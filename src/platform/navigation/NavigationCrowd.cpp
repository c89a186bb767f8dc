// The agents as a Detour crowd: placing them on the mesh, their targets, following code that moves their
// objects, and moving them each frame.
#include <algorithm>
#include <cmath>

#include "platform/navigation/NavigationWorldImpl.h"

namespace engine {

// Frees the old crowd and places all registered agents in a new one on the current mesh. Without a
// mesh, or when init fails, crowd stays null and the other methods treat that as having no agents
// to move.
void NavigationWorld::Impl::rebuildCrowd(int capacity) {
    dtFreeCrowd(crowd);
    crowd = nullptr;
    if (!mesh) return;
    // The crowd is made for a radius of at least 2, so smaller agents added later fit without a
    // rebuild; one with radius 3 makes placeAgent build a new crowd.
    float maxRadius = 2.0f;
    for (NavMeshAgent* a : agents) maxRadius = std::max(maxRadius, a->radius);
    crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(capacity, maxRadius, mesh)) {
        Log::error("Navigation: the agent crowd could not be set up for {0} agents", capacity);
        dtFreeCrowd(crowd);
        crowd = nullptr;
        return;
    }
    crowdCapacity = capacity;
    crowdMaxRadius = maxRadius;
    // Avoidance qualities by crowding (see fitAvoidance): Detour's "high", "medium" and "low"
    // sampling patterns.
    dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    const unsigned char patterns[kAvoidanceTypes][3] = {{7, 3, 3}, {5, 2, 2}, {5, 2, 1}};
    for (int i = 0; i < kAvoidanceTypes; ++i) {
        params.adaptiveDivs = patterns[i][0];
        params.adaptiveRings = patterns[i][1];
        params.adaptiveDepth = patterns[i][2];
        crowd->setObstacleAvoidanceParams(i, &params);
    }
    for (NavMeshAgent* a : agents) {
        // Indices belong to the crowd just freed. Without this reset placeAgent would take the
        // agent for one already placed and return.
        a->crowdIndex_ = -1;
        placeAgent(*a);
    }
}

// Translates the agent's public fields into Detour's and notes on the agent which values were
// applied, so update can tell when one changes. Calling it without handing the result to the crowd
// would hide such a change.
dtCrowdAgentParams NavigationWorld::Impl::paramsFor(NavMeshAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = std::max(0.01f, a.radius);
    p.height = std::max(0.01f, a.height);
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = std::max(0.0f, a.speed);
    // Both ranges scale with the clamped radius: 0.5 gives 6 for collisions and 15 for path
    // optimization.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.obstacleAvoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    p.queryFilterType = 0;
    p.userData = &a;
    // The raw values are noted, not the clamped ones. A radius of 0 goes to Detour as 0.01 but is
    // compared as 0, so it does not look changed every frame.
    a.appliedSpeed_ = a.speed;
    a.appliedAccel_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
    a.appliedAvoidance_ = a.obstacleAvoidance;
    return p;
}

// Adds the agent to the crowd at its object's position less baseOffset. The agent has to be in the
// agents list already, because a rebuild places only what is listed.
void NavigationWorld::Impl::placeAgent(NavMeshAgent& a) {
    if (!crowd || a.crowdIndex_ >= 0) return;
    // A bigger agent or more agents than the crowd was made for: make a new crowd that fits them all.
    if (a.radius > crowdMaxRadius || static_cast<int>(agents.size()) > crowdCapacity) {
        // At least doubles the capacity, so rebuilds stay rare: 4 with five agents gives max(8,
        // 21) = 21. The rebuild places this agent too, hence the return.
        rebuildCrowd(std::max(crowdCapacity * 2, static_cast<int>(agents.size()) + 16));
        return;
    }
    float pos[3];
    toArr(in(a.transform().position() - Vector3(0, a.baseOffset, 0)), pos);
    dtCrowdAgentParams p = paramsFor(a);
    const int idx = crowd->addAgent(pos, &p);
    if (idx < 0) {
        rebuildCrowd(crowdCapacity * 2);
        return;
    }
    // Set before requestTarget below, which addresses the agent by this index.
    a.crowdIndex_ = idx;
    const dtCrowdAgent* ag = crowd->getAgent(idx);
    // The walking state means Detour found a polygon for the agent. The object is then moved onto
    // the mesh, and a destination from before a rebuild is asked for again.
    if (ag->state == DT_CROWDAGENT_STATE_WALKING) {
        writeTransform(a, *ag);
        if (a.hasDestination_) requestTarget(a, a.destination_);
    }
}

// Snaps the target to the mesh and asks the crowd for a path. On failure the earlier destination
// stays as it was.
bool NavigationWorld::Impl::requestTarget(NavMeshAgent& a, const Vector3& target) {
    dtCrowdAgent* ag = agentOf(a);
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
    dtPolyRef ref = 0;
    float pos[3];
    const dtQueryFilter f = filterFor(a.areaMask);
    if (!nearest(target, NavigationWorld::existing()->searchExtents, f, ref, pos)) return false;
    if (!crowd->requestMoveTarget(a.crowdIndex_, ref, pos)) return false;
    a.targetRef_ = ref;
    // Keeps the snapped point, not the one asked for. placeAgent passes destination_ itself as the
    // target, so it is overwritten only after the last use of target.
    a.destination_ = out(pos);
    a.hasDestination_ = true;
    return true;
}

// The crowd plans requested paths over the next frames; the frame's navigation update plans them here at
// once instead, before the crowd moves, so the path state holds from that frame on and the first move
// follows the path. Without a path the crowd's own request stays.
void NavigationWorld::Impl::planNow(dtCrowdAgent& ag, dtPolyRef targetRef, const float* targetPos,
                                    const dtQueryFilter& f) {
    static thread_local dtPolyRef path[kMaxPathPolys];
    int n = 0;
    const dtStatus st = query->findPath(ag.corridor.getFirstPoly(), targetRef, ag.npos, targetPos, &f, path,
                                        &n, kMaxPathPolys);
    // Leaves the crowd's own request untouched, so its planning over later frames can still answer
    // it.
    if (dtStatusFailed(st) || n == 0) return;
    float end[3];
    dtVcopy(end, targetPos);
    // The path ends in another polygon when the target cannot be reached or the path exceeds
    // kMaxPathPolys. The agent then heads for the point of the last polygon closest to the target.
    ag.partial = path[n - 1] != targetRef;
    if (ag.partial) query->closestPointOnPoly(path[n - 1], targetPos, end, nullptr);
    ag.corridor.setCorridor(end, path, n);
    ag.boundary.reset();
    // Marks the request as answered, so the crowd does not plan it a second time.
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = false;
    ag.targetReplanTime = 0;
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                          DT_CROWDAGENT_MAX_CORNERS, query, &f);
}

// Moves the object to the agent's place on the mesh, unless updatePosition is off, in which case
// it stays where it is.
void NavigationWorld::Impl::writeTransform(NavMeshAgent& a, const dtCrowdAgent& ag) {
    Transform& t = a.transform();
    if (a.updatePosition) t.setPosition(out(ag.npos) + Vector3(0, a.baseOffset, 0));
    // Read after the write, so that update sees only changes made by other code. Any further write
    // to the transform has to renew it, as the rotation in update does.
    a.writtenVersion_ = t.worldVersion();
}

// Brings the agent to where other code has put its object. It first slides along the mesh within
// its corridor and, if that falls short, jumps to the nearest point on the mesh.
void NavigationWorld::Impl::followTransform(NavMeshAgent& a, dtCrowdAgent& ag) {
    const Vector3 wanted = a.transform().position() - Vector3(0, a.baseOffset, 0);
    float p[3];
    toArr(in(wanted), p);
    const dtQueryFilter& f = *crowd->getFilter(0);
    ag.corridor.movePosition(p, query, &f);
    dtVcopy(ag.npos, ag.corridor.getPos());
    const float dx = ag.npos[0] - wanted.x, dz = ag.npos[2] - wanted.z;
    // Squared horizontal distance: 1e-4 is a gap of 0.01. Height is left out, since the mesh
    // surface may lie a little above or below the object.
    if (dx * dx + dz * dz > 1e-4f) {
        dtPolyRef ref = 0;
        float at[3];
        if (nearest(wanted, Vector3(a.radius * 2, a.height, a.radius * 2), f, ref, at)) {
            // The reset drops the path, so the destination has to be requested again from the new
            // polygon.
            ag.corridor.reset(ref, at);
            dtVcopy(ag.npos, at);
            if (a.hasDestination_ && a.targetRef_) {
                float target[3];
                toArr(in(a.destination_), target);
                crowd->requestMoveTarget(a.crowdIndex_, a.targetRef_, target);
            }
        }
    }
    // The wall segments and corners were computed for the old position and must be renewed before
    // the crowd steers by them.
    ag.boundary.reset();
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys,
                                          DT_CROWDAGENT_MAX_CORNERS, query, &f);
    writeTransform(a, ag);
}

// Sums the distance from the agent through its known corners. The crowd keeps only the next few,
// so dist is the whole remaining way only when the result is true; on false it may be just a part.
bool NavigationWorld::Impl::cornersReachEnd(const dtCrowdAgent& ag, float& dist) {
    dist = 0.0f;
    if (ag.ncorners == 0) return false;
    const float* prev = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        dist += dtVdist(prev, &ag.cornerVerts[i * 3]);
        prev = &ag.cornerVerts[i * 3];
    }
    return (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
}

// Each sampled velocity is tested against every neighbour, so an agent in a dense pack samples fewer of
// them: its avoidance costs about as much as in the open, and a crowd's cost grows with its size rather
// than with its size times its density. An agent that is to stand still (no speed, a destination) has zero
// as its only velocity, with or without sampling: it samples none.
void NavigationWorld::Impl::fitAvoidance(const NavMeshAgent& a, const dtCrowdAgent& ag, float speed,
                                         dtCrowdAgentParams& p) {
    p.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    const bool standing = speed == 0.0f && ag.targetState != DT_CROWDAGENT_TARGET_NONE &&
                          ag.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
    // Starting from a cleared flag makes the result depend on the current state alone: avoidance
    // returns as soon as the agent may move again.
    if (a.obstacleAvoidance && !standing) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Up to 2 neighbours use pattern 0, 3 or 4 use pattern 1, and 5 or more use pattern 2, as set
    // in rebuildCrowd.
    p.obstacleAvoidanceType = static_cast<unsigned char>(ag.nneis <= 2 ? 0 : ag.nneis <= 4 ? 1 : 2);
}

// Runs in a fixed order: take over outside moves and settings, plan new requests, let the crowd
// move, then write the objects. Outside moves have to come first, because the final write would
// overwrite them.
void NavigationWorld::Impl::update(float dt) {
    if (!crowd || agents.empty()) return;
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = agentOf(*a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        // A version other than the one last written means that other code has moved the object.
        if (a->transform().worldVersion() != a->writtenVersion_) followTransform(*a, *ag);
        dtCrowdAgentParams p = ag->params;
        bool changed = false;
        if (a->speed != a->appliedSpeed_ || a->acceleration != a->appliedAccel_ ||
            a->radius != a->appliedRadius_ || a->height != a->appliedHeight_ ||
            a->obstacleAvoidance != a->appliedAvoidance_) {
            p = paramsFor(*a);
            changed = true;
        }
        // Stopped, arrived within the stopping distance, or braking toward it.
        float speed = a->speed;
        if (a->isStopped_) {
            speed = 0.0f;
        } else if (a->hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            float left = 0.0f;
            // Braking needs the full remaining distance, so it waits until the corners reach the
            // end of the path.
            if (cornersReachEnd(*ag, left)) {
                const float toStop = left - a->stoppingDistance;
                if (toStop <= 0.0f && a->stoppingDistance > 0.0f) {
                    speed = 0.0f;
                } else if (a->autoBraking && a->stoppingDistance > 0.0f && a->acceleration > 0.0f) {
                    // Slow down so the agent can stop at the stopping distance: v = sqrt(2 a d).
                    speed = std::min(speed, std::sqrt(2.0f * a->acceleration * std::max(toStop, 0.0f)));
                }
            }
        }
        fitAvoidance(*a, *ag, speed, p);
        // Parameters go to the crowd only when something differs. speed is the limit for this
        // frame and may be below a->speed, so it is compared with the crowd's value, not the
        // agent's.
        if (changed || p.maxSpeed != speed || p.updateFlags != ag->params.updateFlags ||
            p.obstacleAvoidanceType != ag->params.obstacleAvoidanceType) {
            p.maxSpeed = speed;
            crowd->updateAgentParameters(a->crowdIndex_, &p);
        }
    }
    // Destinations set since the last update: planned now, before the crowd moves the agents.
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = agentOf(*a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        if (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) {
            const float target[3] = {ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]};
            planNow(*ag, ag->targetRef, target, filterFor(a->areaMask));
        }
    }
    crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = agentOf(*a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
        writeTransform(*a, *ag);
        if (a->updateRotation && a->angularSpeed > 0.0f) {
            const Vector3 v(ag->vel[0], 0.0f, ag->vel[2]);
            // Below a speed of 0.1 the direction of the velocity is mostly jitter, so the agent
            // keeps its heading.
            if (v.sqrMagnitude() > 0.01f) {
                Transform& t = a->transform();
                const Quaternion goal = Quaternion::lookRotation(v, Vector3::up());
                t.setRotation(Quaternion::rotateTowards(t.rotation(), goal, a->angularSpeed * dt));
                // The rotation changed the version again; without this the next update would take
                // it for an outside move.
                a->writtenVersion_ = t.worldVersion();
            }
        }
    }
}
// ---- agents --------------------------------------------------------------------------------------------

void NavigationWorld::animate(float dt) {
    // The mesh is brought up to date even when dt is 0; only the movement is skipped.
    impl_->ensureMesh();
    if (dt > 0.0f) impl_->update(dt);
}

// Keeps a plain pointer, so removeAgent has to run before the agent is destroyed. Adding an agent
// twice has no effect.
void NavigationWorld::addAgent(NavMeshAgent& agent) {
    impl_->ensureMesh();
    if (agent.registered_) return;
    agent.registered_ = true;
    // Listed before placing, because placeAgent compares the list's size with the capacity.
    // Without a crowd the agent simply waits in the list for the next rebuild.
    impl_->agents.push_back(&agent);
    agent.crowdIndex_ = -1;
    impl_->placeAgent(agent);
}

bool NavigationWorld::requestDestination(NavMeshAgent& agent, const Vector3& target) {
    impl_->ensureMesh();
    return impl_->requestTarget(agent, target);
}

// Clearing hasDestination_ also keeps a later crowd rebuild from requesting the old target again.
void NavigationWorld::resetAgentPath(NavMeshAgent& agent) {
    if (impl_->agentOf(agent)) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasDestination_ = false;
    agent.targetRef_ = 0;
}

// Jumps to the mesh point near position and drops the destination. If there is none within two
// radii sideways and one height up or down, it returns false before anything has changed.
bool NavigationWorld::warpAgent(NavMeshAgent& agent, const Vector3& position) {
    impl_->ensureMesh();
    if (!impl_->crowd || !agent.registered_) return false;
    dtPolyRef ref = 0;
    float at[3];
    const dtQueryFilter f = Impl::filterFor(agent.areaMask);
    if (!impl_->nearest(position, Vector3(agent.radius * 2, agent.height, agent.radius * 2), f, ref, at)) {
        return false;
    }
    // The agent leaves the crowd and is added anew at the new position; placeAgent does nothing
    // while crowdIndex_ is still set.
    if (agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.hasDestination_ = false;
    agent.targetRef_ = 0;
    agent.transform().setPosition(impl_->out(at) + Vector3(0, agent.baseOffset, 0));
    impl_->placeAgent(agent);
    return impl_->agentOf(agent) != nullptr;
}

void NavigationWorld::removeAgent(NavMeshAgent& agent) {
    if (!agent.registered_) return;
    // Detour only frees the slot, so the indices of the other agents stay valid.
    if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.registered_ = false;
    auto& list = impl_->agents;
    list.erase(std::remove(list.begin(), list.end(), &agent), list.end());
}

}  // namespace engine
