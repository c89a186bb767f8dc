#pragma once
// Navigation as a module of the engine (on Recast/Detour): bakes the level's navigation mesh when a scene
// loads, answers path queries and moves the navigation agents (a Detour crowd) each frame, after the
// updates and routines and before animation.
//
// What is baked: the enabled, solid, static colliders marked navigationStatic (their shapes as triangles).
// Slopes up to agentMaxSlope are walkable; steps up to agentMaxClimb are climbed; the mesh keeps
// agentRadius from walls and needs agentHeight of head room.

#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/EngineModule.h"

namespace engine {

class NavMeshAgent;

struct NavMeshBuildSettings {
    // Voxel sizes, world units.
    float cellSize = 0.2f;
    float cellHeight = 0.2f;
    // Agent dimensions, world units (turned into voxels for the bake).
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    // Regions smaller than regionMinSize^2 cells are dropped; those below regionMergeSize^2 merge.
    int regionMinSize = 8;
    int regionMergeSize = 20;
    float edgeMaxLength = 12.0f;  // world units
    float edgeMaxError = 1.3f;    // cells
    int vertsPerPoly = 6;
    float detailSampleDistance = 6.0f;  // in cells; below 0.9 no detail sampling
    float detailSampleMaxError = 1.0f;  // in cell heights
    // Cells per tile side; 0: one tile for levels up to 512 cells across, tiles of 128 cells beyond.
    int tileSize = 0;
    // Recast's optional span filters (low obstacles climbable, ledges and low ceilings unwalkable).
    bool filterLowHangingObstacles = true;
    bool filterLedgeSpans = true;
    bool filterWalkableLowHeightSpans = true;
};

class NavigationWorld : public EngineModule {
  public:
    NavigationWorld();
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld& get();
    static NavigationWorld* existing();

    // ---- building
    NavMeshBuildSettings buildSettings;
    // Keeps the mesh in step with the level: baked when a scene loads, and rebuilt (only the tiles that
    // changed) when a walkable static collider has joined, left or moved, before the next agent placement,
    // path or sample query, so agents created while a scene or template is still being built find it.
    bool bakeOnSceneLoad = true;
    // A bake of triangles and settings baked before takes that mesh instead of baking again: kept in
    // memory for the process, and in the data folder's "navmesh" folder when the engine has a data folder.
    bool reuseBakes = true;
    // Drops the meshes kept in memory (the files stay).
    static void forgetBakes();
    // Bakes from the loaded scene's colliders (see above) now; false, with a log line, when nothing is
    // there. The mesh is then kept in step as above.
    bool bake();
    // Bakes from world-space triangles (three points each, front faces up); the mesh stays as given.
    bool bakeTriangles(const std::vector<Vector3>& triangles);
    // Takes ready-made convex polygons (up to 6 vertices each, clockwise seen from above) as the mesh;
    // polygons sharing an edge are connected. Vertices are snapped to the cell grid.
    bool buildFromPolygons(const std::vector<Vector3>& vertices,
                           const std::vector<std::vector<int>>& polygons, float cellSize = 0.1f,
                           float cellHeight = 0.1f);
    // Drops the mesh; it stays dropped until the next bake or scene load.
    void clear();
    bool hasNavMesh() const;
    int tileCount() const;
    int polygonCount() const;
    // How many tiles the last patch of the mesh rebuilt (tests, benchmarks).
    int lastRebuiltTileCount() const;

    // ---- queries (NavMesh is the front end)
    // Half extents of the box searched around a query's start and end for the nearest polygon.
    Vector3 searchExtents = Vector3(2.0f, 4.0f, 2.0f);
    bool samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;

    // ---- module hooks
    void sceneLoaded() override;
    void animate(float dt) override;
    int moduleOrder() const override { return -50; }

    // ---- agents (NavMeshAgent calls these)
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    int agentCount() const;
    bool requestDestination(NavMeshAgent& agent, const Vector3& target);
    void resetAgentPath(NavMeshAgent& agent);
    bool warpAgent(NavMeshAgent& agent, const Vector3& position);
    // How far the mesh's own heights lie above the floor (see NavMeshAgent's positions).
    float surfaceLift() const;

    struct Impl;

  private:
    friend class NavMeshAgent;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
