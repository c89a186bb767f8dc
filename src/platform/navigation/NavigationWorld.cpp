#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

namespace {

NavigationWorld* g_nav = nullptr;

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxQueryNodes = 8192;
constexpr int kInitialCrowd = 128;
constexpr int kMaxCorners = 32;
// Levels up to this many cells across are baked as one tile.
constexpr int kSingleTileLimit = 512;
constexpr int kAutoTileSize = 128;

void toArr(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Recast's own log goes nowhere; its failures come back as return values we report.
struct Context : rcContext {
    Context() : rcContext(false) {}
};

}  // namespace

struct NavigationWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    int crowdCapacity = 0;
    float crowdMaxRadius = 0.0f;
    dtQueryFilter defaultFilter;
    int tiles = 0;
    int polys = 0;
    // Recast's detail mesh lies one cell height above the surface it was baked from; positions going
    // out are lowered by this and positions coming in raised, so agents stand on the real floor.
    float lift = 0.0f;
    std::vector<NavMeshAgent*> agents;

    Impl() {
        defaultFilter.setIncludeFlags(0xffff);
        defaultFilter.setExcludeFlags(0);
    }
    ~Impl() { reset(); }

    void reset() {
        dtFreeCrowd(crowd);
        crowd = nullptr;
        crowdCapacity = 0;
        dtFreeNavMeshQuery(query);
        query = nullptr;
        dtFreeNavMesh(mesh);
        mesh = nullptr;
        tiles = 0;
        polys = 0;
        for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
    }

    static dtQueryFilter filterFor(int areaMask) {
        dtQueryFilter f;
        f.setIncludeFlags(areaMask == NavMesh::AllAreas ? 0xffff
                                                        : static_cast<unsigned short>(areaMask & 0xffff));
        f.setExcludeFlags(0);
        return f;
    }

    Vector3 in(const Vector3& p) const { return p + Vector3(0, lift, 0); }
    Vector3 out(const float* p) const { return Vector3(p[0], p[1] - lift, p[2]); }

    bool finishMesh(dtNavMesh* built, int tileCount, float surfaceLift) {
        dtNavMeshQuery* q = dtAllocNavMeshQuery();
        if (!q || dtStatusFailed(q->init(built, kMaxQueryNodes))) {
            Log::error("Navigation: the path query could not be set up");
            dtFreeNavMeshQuery(q);
            dtFreeNavMesh(built);
            return false;
        }
        reset();
        mesh = built;
        query = q;
        lift = surfaceLift;
        tiles = tileCount;
        polys = 0;
        const dtNavMesh* cm = mesh;
        for (int i = 0; i < mesh->getMaxTiles(); ++i) {
            const dtMeshTile* t = cm->getTile(i);
            if (t && t->header) polys += t->header->polyCount;
        }
        rebuildCrowd(kInitialCrowd);
        return true;
    }

    // ---- the crowd -----------------------------------------------------------------------------------
    void rebuildCrowd(int capacity) {
        dtFreeCrowd(crowd);
        crowd = nullptr;
        if (!mesh) return;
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
        // Avoidance quality as Detour's samples use it for their "high" setting.
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = 7;
        params.adaptiveRings = 3;
        params.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &params);
        for (NavMeshAgent* a : agents) {
            a->crowdIndex_ = -1;
            placeAgent(*a);
        }
    }

    dtCrowdAgentParams paramsFor(NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(0.01f, a.radius);
        p.height = std::max(0.01f, a.height);
        p.maxAcceleration = std::max(0.0f, a.acceleration);
        p.maxSpeed = std::max(0.0f, a.speed);
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (a.obstacleAvoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 0;
        p.separationWeight = 2.0f;
        p.queryFilterType = 0;
        p.userData = &a;
        a.appliedSpeed_ = a.speed;
        a.appliedAccel_ = a.acceleration;
        a.appliedRadius_ = a.radius;
        a.appliedHeight_ = a.height;
        a.appliedAvoidance_ = a.obstacleAvoidance;
        return p;
    }

    void placeAgent(NavMeshAgent& a) {
        if (!crowd || a.crowdIndex_ >= 0) return;
        // A bigger agent or more agents than the crowd was made for: make a new crowd that fits them all.
        if (a.radius > crowdMaxRadius || static_cast<int>(agents.size()) > crowdCapacity) {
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
        a.crowdIndex_ = idx;
        const dtCrowdAgent* ag = crowd->getAgent(idx);
        if (ag->state == DT_CROWDAGENT_STATE_WALKING) {
            writeTransform(a, *ag);
            if (a.hasDestination_) requestTarget(a, a.destination_);
        }
    }

    dtCrowdAgent* agentOf(const NavMeshAgent& a) const {
        if (!crowd || a.crowdIndex_ < 0) return nullptr;
        dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
        return (ag && ag->active) ? ag : nullptr;
    }

    // Nearest polygon to a world point; `at` gets the point on it in the mesh's own heights.
    bool nearest(const Vector3& p, const Vector3& extents, const dtQueryFilter& f, dtPolyRef& ref,
                 float* at) const {
        if (!query) return false;
        float pos[3], ext[3];
        toArr(in(p), pos);
        toArr(extents, ext);
        ref = 0;
        const dtStatus st = query->findNearestPoly(pos, ext, &f, &ref, at);
        // A successful status with no polygon means nothing was in reach.
        return dtStatusSucceed(st) && ref != 0;
    }

    bool requestTarget(NavMeshAgent& a, const Vector3& target) {
        dtCrowdAgent* ag = agentOf(a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
        dtPolyRef ref = 0;
        float pos[3];
        const dtQueryFilter f = filterFor(a.areaMask);
        if (!nearest(target, g_nav->searchExtents, f, ref, pos)) return false;
        if (!crowd->requestMoveTarget(a.crowdIndex_, ref, pos)) return false;
        a.targetRef_ = ref;
        a.destination_ = out(pos);
        a.hasDestination_ = true;
        return true;
    }

    void writeTransform(NavMeshAgent& a, const dtCrowdAgent& ag) {
        Transform& t = a.transform();
        if (a.updatePosition) t.setPosition(out(ag.npos) + Vector3(0, a.baseOffset, 0));
        a.writtenVersion_ = t.worldVersion();
    }

    // Code moved the object: carry the agent there along the mesh, or put it down there when it cannot get
    // there along the surface (through a wall, onto another floor).
    void followTransform(NavMeshAgent& a, dtCrowdAgent& ag) {
        const Vector3 wanted = a.transform().position() - Vector3(0, a.baseOffset, 0);
        float p[3];
        toArr(in(wanted), p);
        const dtQueryFilter& f = *crowd->getFilter(0);
        ag.corridor.movePosition(p, query, &f);
        dtVcopy(ag.npos, ag.corridor.getPos());
        const float dx = ag.npos[0] - wanted.x, dz = ag.npos[2] - wanted.z;
        if (dx * dx + dz * dz > 1e-4f) {
            dtPolyRef ref = 0;
            float at[3];
            if (nearest(wanted, Vector3(a.radius * 2, a.height, a.radius * 2), f, ref, at)) {
                ag.corridor.reset(ref, at);
                dtVcopy(ag.npos, at);
                if (a.hasDestination_ && a.targetRef_) {
                    float target[3];
                    toArr(in(a.destination_), target);
                    crowd->requestMoveTarget(a.crowdIndex_, a.targetRef_, target);
                }
            }
        }
        ag.boundary.reset();
        ag.ncorners = 0;
        writeTransform(a, ag);
    }

    // Distance to the destination along the corners the crowd keeps, when they reach it.
    static bool cornersReachEnd(const dtCrowdAgent& ag, float& dist) {
        dist = 0.0f;
        if (ag.ncorners == 0) return false;
        const float* prev = ag.npos;
        for (int i = 0; i < ag.ncorners; ++i) {
            dist += dtVdist(prev, &ag.cornerVerts[i * 3]);
            prev = &ag.cornerVerts[i * 3];
        }
        return (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    }

    void update(float dt) {
        if (!crowd || agents.empty()) return;
        for (NavMeshAgent* a : agents) {
            dtCrowdAgent* ag = agentOf(*a);
            if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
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
            if (changed || p.maxSpeed != speed) {
                p.maxSpeed = speed;
                crowd->updateAgentParameters(a->crowdIndex_, &p);
            }
        }
        crowd->update(dt, nullptr);
        for (NavMeshAgent* a : agents) {
            dtCrowdAgent* ag = agentOf(*a);
            if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
            writeTransform(*a, *ag);
            if (a->updateRotation && a->angularSpeed > 0.0f) {
                const Vector3 v(ag->vel[0], 0.0f, ag->vel[2]);
                if (v.sqrMagnitude() > 0.01f) {
                    Transform& t = a->transform();
                    const Quaternion goal = Quaternion::lookRotation(v, Vector3::up());
                    t.setRotation(Quaternion::rotateTowards(t.rotation(), goal, a->angularSpeed * dt));
                    a->writtenVersion_ = t.worldVersion();
                }
            }
        }
    }

    // ---- Recast ------------------------------------------------------------------------------------
    bool buildTile(const NavMeshBuildSettings& s, const std::vector<float>& verts,
                   const std::vector<int>& tris, const float* bmin, const float* bmax, int tileSize, int tx,
                   int tz, unsigned char** outData, int* outSize) const {
        Context ctx;
        rcConfig cfg{};
        cfg.cs = s.cellSize;
        cfg.ch = s.cellHeight;
        cfg.walkableSlopeAngle = s.agentMaxSlope;
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
        cfg.maxSimplificationError = s.edgeMaxError;
        cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
        cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
        cfg.maxVertsPerPoly = std::clamp(s.vertsPerPoly, 3, DT_VERTS_PER_POLYGON);
        cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
        cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
        rcVcopy(cfg.bmin, bmin);
        rcVcopy(cfg.bmax, bmax);
        if (tileSize > 0) {
            cfg.tileSize = tileSize;
            cfg.borderSize = cfg.walkableRadius + 3;
            cfg.width = cfg.tileSize + cfg.borderSize * 2;
            cfg.height = cfg.tileSize + cfg.borderSize * 2;
            const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
            cfg.bmin[0] -= border;
            cfg.bmin[2] -= border;
            cfg.bmax[0] += border;
            cfg.bmax[2] += border;
        } else {
            rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        }

        // Triangles overlapping this tile (with its border).
        std::vector<int> local;
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
            for (int k = 0; k < 3; ++k) {
                const float* v = &verts[static_cast<std::size_t>(tris[t + static_cast<std::size_t>(k)]) * 3];
                rcVmin(mn, v);
                rcVmax(mx, v);
            }
            if (mx[0] < cfg.bmin[0] || mn[0] > cfg.bmax[0] || mx[2] < cfg.bmin[2] || mn[2] > cfg.bmax[2])
                continue;
            local.insert(local.end(), {tris[t], tris[t + 1], tris[t + 2]});
        }
        if (local.empty()) return false;
        const int ntris = static_cast<int>(local.size() / 3);
        const int nverts = static_cast<int>(verts.size() / 3);

        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = nullptr;
        rcContourSet* cset = nullptr;
        rcPolyMesh* pmesh = nullptr;
        rcPolyMeshDetail* dmesh = nullptr;
        bool ok = false;
        do {
            if (!solid ||
                !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
                break;
            std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, local.data(), ntris,
                                    areas.data());
            if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, local.data(), areas.data(), ntris, *solid,
                                      cfg.walkableClimb))
                break;
            if (s.filterLowHangingObstacles)
                rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            if (s.filterLedgeSpans) rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            if (s.filterWalkableLowHeightSpans)
                rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
            chf = rcAllocCompactHeightfield();
            if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
                break;
            if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) break;
            if (!rcBuildDistanceField(&ctx, *chf)) break;
            if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) break;
            cset = rcAllocContourSet();
            if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
                break;
            if (cset->nconts == 0) break;
            pmesh = rcAllocPolyMesh();
            if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) break;
            dmesh = rcAllocPolyMeshDetail();
            if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                                 cfg.detailSampleMaxError, *dmesh))
                break;
            if (pmesh->nverts >= 0xffff) {
                Log::error(
                    "Navigation: a tile has {0} vertices, more than one tile can hold; use smaller tiles",
                    pmesh->nverts);
                break;
            }
            for (int i = 0; i < pmesh->npolys; ++i) {
                if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
                pmesh->flags[i] = kWalkableFlag;
            }
            dtNavMeshCreateParams params{};
            params.verts = pmesh->verts;
            params.vertCount = pmesh->nverts;
            params.polys = pmesh->polys;
            params.polyAreas = pmesh->areas;
            params.polyFlags = pmesh->flags;
            params.polyCount = pmesh->npolys;
            params.nvp = pmesh->nvp;
            params.detailMeshes = dmesh->meshes;
            params.detailVerts = dmesh->verts;
            params.detailVertsCount = dmesh->nverts;
            params.detailTris = dmesh->tris;
            params.detailTriCount = dmesh->ntris;
            params.walkableHeight = s.agentHeight;
            params.walkableRadius = s.agentRadius;
            params.walkableClimb = s.agentMaxClimb;
            params.tileX = tx;
            params.tileY = tz;
            rcVcopy(params.bmin, pmesh->bmin);
            rcVcopy(params.bmax, pmesh->bmax);
            params.cs = cfg.cs;
            params.ch = cfg.ch;
            params.buildBvTree = true;
            ok = dtCreateNavMeshData(&params, outData, outSize);
        } while (false);
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
        return ok;
    }
};

// ======================================================================================================
NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {
    g_nav = this;
}

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* a : impl_->agents) {
        a->registered_ = false;
        a->crowdIndex_ = -1;
    }
    impl_.reset();
    if (g_nav == this) g_nav = nullptr;
}

NavigationWorld& NavigationWorld::get() {
    if (g_nav) return *g_nav;
    return Engine::get().module<NavigationWorld>();
}

NavigationWorld* NavigationWorld::existing() {
    return g_nav;
}

bool NavigationWorld::hasNavMesh() const {
    return impl_->mesh != nullptr;
}
int NavigationWorld::tileCount() const {
    return impl_->tiles;
}
int NavigationWorld::polygonCount() const {
    return impl_->polys;
}
int NavigationWorld::agentCount() const {
    return static_cast<int>(impl_->agents.size());
}

void NavigationWorld::clear() {
    impl_->reset();
}

void NavigationWorld::sceneLoaded() {
    if (!bakeOnSceneLoad) return;
    PhysicsWorld* physics = PhysicsWorld::existing();
    bool any = false;
    if (physics) {
        for (Collider* c : physics->staticColliders()) any = any || (c->navigationStatic && !c->isTrigger());
    }
    if (any) {
        bake();
    } else {
        impl_->reset();  // the old level's mesh does not fit the new one
    }
}

bool NavigationWorld::bake() {
    std::vector<Vector3> tris;
    if (PhysicsWorld* physics = PhysicsWorld::existing()) {
        for (Collider* c : physics->staticColliders()) {
            if (c->navigationStatic && !c->isTrigger() && c->isActiveAndEnabled()) c->appendTriangles(tris);
        }
    }
    if (tris.empty()) {
        Log::warning("Navigation: nothing to bake (no enabled static collider is marked navigationStatic)");
        impl_->reset();
        return false;
    }
    return bakeTriangles(tris);
}

bool NavigationWorld::bakeTriangles(const std::vector<Vector3>& triangles) {
    const NavMeshBuildSettings& s = buildSettings;
    if (triangles.size() < 3 || s.cellSize <= 0 || s.cellHeight <= 0) {
        Log::warning("Navigation: bake needs triangles and positive cell sizes (cell {0}, height {1})",
                     s.cellSize, s.cellHeight);
        return false;
    }
    std::vector<float> verts;
    verts.reserve(triangles.size() * 3);
    std::vector<int> tris;
    tris.reserve(triangles.size());
    float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        float v[3];
        toArr(triangles[i], v);
        rcVmin(bmin, v);
        rcVmax(bmax, v);
        verts.insert(verts.end(), v, v + 3);
        tris.push_back(static_cast<int>(i));
    }
    tris.resize(tris.size() / 3 * 3);

    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &gw, &gh);
    int tileSize = s.tileSize;
    if (tileSize <= 0) tileSize = std::max(gw, gh) <= kSingleTileLimit ? 0 : kAutoTileSize;

    if (tileSize == 0) {
        unsigned char* data = nullptr;
        int size = 0;
        if (!impl_->buildTile(s, verts, tris, bmin, bmax, 0, 0, 0, &data, &size)) {
            Log::warning("Navigation: the bake found no walkable surface");
            impl_->reset();
            return false;
        }
        dtNavMesh* mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            dtFreeNavMesh(mesh);
            Log::error("Navigation: the baked mesh could not be loaded");
            return false;
        }
        return impl_->finishMesh(mesh, 1, s.cellHeight);
    }

    const int tw = (gw + tileSize - 1) / tileSize;
    const int th = (gh + tileSize - 1) / tileSize;
    const float tileWorld = static_cast<float>(tileSize) * s.cellSize;
    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tw * th)))), 14);
    const int polyBits = 22 - tileBits;
    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        Log::error("Navigation: a tiled mesh of {0} x {1} tiles could not be set up", tw, th);
        return false;
    }
    int built = 0;
    for (int z = 0; z < th; ++z) {
        for (int x = 0; x < tw; ++x) {
            float tmin[3] = {bmin[0] + static_cast<float>(x) * tileWorld, bmin[1],
                             bmin[2] + static_cast<float>(z) * tileWorld};
            float tmax[3] = {bmin[0] + static_cast<float>(x + 1) * tileWorld, bmax[1],
                             bmin[2] + static_cast<float>(z + 1) * tileWorld};
            unsigned char* data = nullptr;
            int size = 0;
            if (!impl_->buildTile(s, verts, tris, tmin, tmax, tileSize, x, z, &data, &size)) continue;
            if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                continue;
            }
            ++built;
        }
    }
    if (built == 0) {
        dtFreeNavMesh(mesh);
        Log::warning("Navigation: the bake found no walkable surface");
        impl_->reset();
        return false;
    }
    return impl_->finishMesh(mesh, built, s.cellHeight);
}

bool NavigationWorld::buildFromPolygons(const std::vector<Vector3>& vertices,
                                        const std::vector<std::vector<int>>& polygons, float cellSize,
                                        float cellHeight) {
    const int nvp = 6;
    if (vertices.empty() || polygons.empty() || vertices.size() >= 0xffff || cellSize <= 0 ||
        cellHeight <= 0) {
        Log::warning("Navigation: a polygon mesh needs 1..65534 vertices, polygons and positive cell sizes");
        return false;
    }
    float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    for (const Vector3& v : vertices) {
        float a[3];
        toArr(v, a);
        rcVmin(bmin, a);
        rcVmax(bmax, a);
    }
    std::vector<unsigned short> qverts;
    qverts.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        qverts.push_back(static_cast<unsigned short>(std::lround((v.x - bmin[0]) / cellSize)));
        qverts.push_back(static_cast<unsigned short>(std::lround((v.y - bmin[1]) / cellHeight)));
        qverts.push_back(static_cast<unsigned short>(std::lround((v.z - bmin[2]) / cellSize)));
    }
    // Polygon table: nvp vertex indices then nvp neighbours per polygon.
    const std::size_t np = polygons.size();
    std::vector<unsigned short> polys(np * nvp * 2, RC_MESH_NULL_IDX);
    std::unordered_map<std::uint64_t, std::pair<std::size_t, int>> edges;
    edges.reserve(np * 4);
    for (std::size_t i = 0; i < np; ++i) {
        const auto& poly = polygons[i];
        if (poly.size() < 3 || poly.size() > static_cast<std::size_t>(nvp)) {
            Log::warning("Navigation: polygon {0} has {1} vertices (3 to 6 allowed), skipped", i,
                         poly.size());
            continue;
        }
        bool valid = true;
        for (int idx : poly) valid = valid && idx >= 0 && static_cast<std::size_t>(idx) < vertices.size();
        if (!valid) {
            Log::warning("Navigation: polygon {0} indexes past the {1} vertices, skipped", i,
                         vertices.size());
            continue;
        }
        for (std::size_t j = 0; j < poly.size(); ++j)
            polys[i * nvp * 2 + j] = static_cast<unsigned short>(poly[j]);
    }
    std::size_t valid = 0;
    for (std::size_t i = 0; i < np; ++i) valid += polys[i * nvp * 2] != RC_MESH_NULL_IDX ? 1 : 0;
    if (valid == 0) {
        Log::warning("Navigation: none of the {0} polygons is usable, no mesh built", np);
        return false;
    }
    for (std::size_t i = 0; i < np; ++i) {
        unsigned short* p = &polys[i * nvp * 2];
        int n = 0;
        while (n < nvp && p[n] != RC_MESH_NULL_IDX) ++n;
        for (int j = 0; j < n; ++j) {
            const unsigned a = p[j], b = p[(j + 1) % n];
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            auto [it, inserted] = edges.try_emplace(key, i, j);
            if (!inserted) {
                const auto [other, edge] = it->second;
                p[nvp + j] = static_cast<unsigned short>(other);
                polys[other * nvp * 2 + static_cast<std::size_t>(nvp + edge)] =
                    static_cast<unsigned short>(i);
            }
        }
    }
    std::vector<unsigned char> areas(np, 0);
    std::vector<unsigned short> flags(np, kWalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = qverts.data();
    params.vertCount = static_cast<int>(vertices.size());
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = static_cast<int>(np);
    params.nvp = nvp;
    params.walkableHeight = buildSettings.agentHeight;
    params.walkableRadius = buildSettings.agentRadius;
    params.walkableClimb = buildSettings.agentMaxClimb;
    rcVcopy(params.bmin, bmin);
    rcVcopy(params.bmax, bmax);
    params.bmax[1] += cellHeight;
    params.cs = cellSize;
    params.ch = cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::error("Navigation: the polygon mesh could not be built");
        return false;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        Log::error("Navigation: the polygon mesh could not be loaded");
        return false;
    }
    return impl_->finishMesh(mesh, 1, 0.0f);
}

// ---- queries -------------------------------------------------------------------------------------------

bool NavigationWorld::samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                     int areaMask) const {
    hit = NavMeshHit{};
    if (!impl_->query || !(maxDistance > 0.0f)) return false;
    dtPolyRef ref = 0;
    float at[3];
    const dtQueryFilter f = Impl::filterFor(areaMask);
    if (!impl_->nearest(source, Vector3(maxDistance, maxDistance, maxDistance), f, ref, at)) return false;
    const Vector3 p = impl_->out(at);
    const float d = Vector3::distance(p, source);
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavigationWorld::calculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                    NavMeshPath& path) const {
    path.clearCorners();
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

void NavigationWorld::animate(float dt) {
    if (dt > 0.0f) impl_->update(dt);
}

void NavigationWorld::addAgent(NavMeshAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    agent.slot_ = impl_->agents.size();
    impl_->agents.push_back(&agent);
    agent.crowdIndex_ = -1;
    impl_->placeAgent(agent);
}

bool NavigationWorld::requestDestination(NavMeshAgent& agent, const Vector3& target) {
    return impl_->requestTarget(agent, target);
}

void NavigationWorld::resetAgentPath(NavMeshAgent& agent) {
    if (impl_->agentOf(agent)) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasDestination_ = false;
    agent.targetRef_ = 0;
}

bool NavigationWorld::warpAgent(NavMeshAgent& agent, const Vector3& position) {
    if (!impl_->crowd || !agent.registered_) return false;
    dtPolyRef ref = 0;
    float at[3];
    const dtQueryFilter f = Impl::filterFor(agent.areaMask);
    if (!impl_->nearest(position, Vector3(agent.radius * 2, agent.height, agent.radius * 2), f, ref, at)) {
        return false;
    }
    if (agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.hasDestination_ = false;
    agent.targetRef_ = 0;
    agent.transform().setPosition(impl_->out(at) + Vector3(0, agent.baseOffset, 0));
    impl_->placeAgent(agent);
    return impl_->agentOf(agent) != nullptr;
}

const dtCrowdAgent* NavigationWorld::agentState(const NavMeshAgent& agent) const {
    return impl_->agentOf(agent);
}
const dtNavMeshQuery* NavigationWorld::pathQuery() const {
    return impl_->query;
}
float NavigationWorld::surfaceLift() const {
    return impl_->lift;
}

void NavigationWorld::removeAgent(NavMeshAgent& agent) {
    if (!agent.registered_) return;
    if (impl_->crowd && agent.crowdIndex_ >= 0) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.registered_ = false;
    auto& list = impl_->agents;
    list.erase(std::remove(list.begin(), list.end(), &agent), list.end());
}

}  // namespace engine
