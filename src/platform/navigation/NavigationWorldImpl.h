#pragma once
// The navigation world's private side, shared by its sources (baking, queries, the crowd): the Detour
// mesh, its path query and crowd, and the registered agents. Not for use outside src/platform/navigation/
// (and the navigation benchmarks, which compare the engine with Detour used directly).

#include <vector>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Transform.h"

namespace engine {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxQueryNodes = 8192;
constexpr int kInitialCrowd = 128;
// Levels up to this many cells across are baked as one tile.
constexpr int kSingleTileLimit = 512;
constexpr int kAutoTileSize = 128;

inline void toArr(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

struct NavigationWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    int crowdCapacity = 0;
    float crowdMaxRadius = 0.0f;
    int tiles = 0;
    int polys = 0;
    // Recast's detail mesh lies one cell height above the surface it was baked from; positions going
    // out are lowered by this and positions coming in raised, so agents stand on the real floor.
    float lift = 0.0f;
    std::vector<NavMeshAgent*> agents;

    Impl() = default;
    ~Impl() { reset(); }

    void reset();

    static dtQueryFilter filterFor(int areaMask) {
        dtQueryFilter f;
        f.setIncludeFlags(areaMask == NavMesh::AllAreas ? 0xffff
                                                        : static_cast<unsigned short>(areaMask & 0xffff));
        f.setExcludeFlags(0);
        return f;
    }

    Vector3 in(const Vector3& p) const { return p + Vector3(0, lift, 0); }
    Vector3 out(const float* p) const { return Vector3(p[0], p[1] - lift, p[2]); }

    bool finishMesh(dtNavMesh* built, int tileCount, float surfaceLift);

    // ---- the crowd -----------------------------------------------------------------------------------
    void rebuildCrowd(int capacity);

    dtCrowdAgentParams paramsFor(NavMeshAgent& a) const;

    void placeAgent(NavMeshAgent& a);

    dtCrowdAgent* agentOf(const NavMeshAgent& a) const {
        if (!crowd || a.crowdIndex_ < 0) return nullptr;
        dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
        return (ag && ag->active) ? ag : nullptr;
    }

    // Nearest polygon to a world point; `at` gets the point on it in the mesh's own heights.
    bool nearest(const Vector3& p, const Vector3& extents, const dtQueryFilter& f, dtPolyRef& ref,
                 float* at) const;

    bool requestTarget(NavMeshAgent& a, const Vector3& target);
    void planNow(dtCrowdAgent& ag, dtPolyRef targetRef, const float* targetPos, const dtQueryFilter& f);

    void writeTransform(NavMeshAgent& a, const dtCrowdAgent& ag);

    // Code moved the object: carry the agent there along the mesh, or put it down there when it cannot get
    // there along the surface (through a wall, onto another floor).
    void followTransform(NavMeshAgent& a, dtCrowdAgent& ag);

    // Distance to the destination along the corners the crowd keeps, when they reach it.
    static bool cornersReachEnd(const dtCrowdAgent& ag, float& dist);

    void update(float dt);

    // ---- Recast ------------------------------------------------------------------------------------
    bool buildTile(const NavMeshBuildSettings& s, const std::vector<float>& verts,
                   const std::vector<int>& tris, const float* bmin, const float* bmax, int tileSize, int tx,
                   int tz, unsigned char** outData, int* outSize) const;

    // ---- access for the agents' own state and the benchmarks
    static Impl* of(const NavigationWorld* w) { return w ? w->impl_.get() : nullptr; }
    // The crowd's record of an agent (null while it is off the mesh or there is no navigation world).
    static dtCrowdAgent* stateOf(const NavMeshAgent& a) {
        Impl* impl = of(NavigationWorld::existing());
        return impl ? impl->agentOf(a) : nullptr;
    }
};

}  // namespace engine
