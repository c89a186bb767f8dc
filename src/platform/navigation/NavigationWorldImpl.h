#pragma once
// The navigation world's private side, shared by its sources (baking, queries, the crowd): the Detour
// mesh, its path query and crowd, and the registered agents. Not for use outside src/platform/navigation/
// (and the navigation benchmarks, which compare the engine with Detour used directly).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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

class Collider;

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxQueryNodes = 8192;
constexpr int kInitialCrowd = 128;
// Obstacle avoidance qualities, finest first (the crowd's parameter slots 0 to 2).
constexpr int kAvoidanceTypes = 3;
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
    NavigationWorld* owner = nullptr;

    // ---- the mesh's source -------------------------------------------------------------------------------
    // Automatic: baked from the walkable static colliders and kept in step with them (see ensureMesh);
    // Given: triangles or polygons handed in, or cleared, left alone until the next bake or scene load.
    enum class Source { Automatic, Given };
    Source source = Source::Automatic;
    // A walkable collider as the mesh was last built from it, by id.
    struct Baked {
        Collider* collider;  // only while the list is fresh
        std::uint64_t id;
        Vector3 min, max;
    };
    std::vector<Baked> baked;
    unsigned long long bakedVersion = ~0ull;  // the physics world's static geometry version baked at
    // The tile layout of a tiled mesh (tileSize 0: one tile, rebuilt whole).
    struct Grid {
        float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
        int tileSize = 0, tw = 0, th = 0;
        float tileWorld = 0;
        NavMeshBuildSettings settings;
    };
    Grid grid;
    int lastRebuiltTiles = 0;
    struct Geometry {
        std::vector<float> verts;
        std::vector<int> tris;
        float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    };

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
    // The avoidance flag and quality for this frame: by the neighbours the agent had last frame, none
    // while it is to stand still.
    static void fitAvoidance(const NavMeshAgent& a, const dtCrowdAgent& ag, float speed,
                             dtCrowdAgentParams& p);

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

    // ---- baking --------------------------------------------------------------------------------------
    static std::vector<Baked> walkableColliders();
    static std::vector<Vector3> trianglesOf(const std::vector<Baked>& entries);
    // Before a placement, path or sample: when walkable static geometry joined, left or moved since the
    // last build, rebuilds the tiles it touched (or all of it when the level outgrew the tiles).
    void ensureMesh();
    bool bakeAll(const NavMeshBuildSettings& s, const std::vector<Vector3>& triangles);
    static Geometry geometryOf(const std::vector<Vector3>& triangles);
    // Builds the tiles (on worker threads) and adds them to the mesh; returns how many were added.
    int addTiles(dtNavMesh& target, const NavMeshBuildSettings& s, const Geometry& g, const Grid& t,
                 const std::vector<std::pair<int, int>>& tiles) const;
    // False when the mesh cannot be patched (not tiled, other settings, geometry beyond its tiles).
    bool rebuildTiles(const NavMeshBuildSettings& s, const std::vector<Vector3>& triangles,
                      const std::vector<std::pair<Vector3, Vector3>>& changed);

    // ---- baked meshes kept for reuse (NavigationBakeCache.cpp) ----------------------------------------
    // A hash of everything a bake reads: the settings, the tiling rule and the triangles.
    static std::uint64_t bakeKey(const NavMeshBuildSettings& s, const Geometry& g);
    // Takes the mesh baked under this key from memory or the data folder; false when there is none (or
    // the file is unusable, with an error line).
    bool reuseBake(std::uint64_t key, const NavMeshBuildSettings& s);
    // Keeps the mesh just baked under its key, in memory and in the data folder when there is one.
    void keepBake(std::uint64_t key);
    // Makes the mesh and its tile layout from a kept bake; false (with the reason) when it does not read.
    bool readBake(std::string_view data, std::uint64_t key, const NavMeshBuildSettings& s, std::string* why);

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
