// Baking the navigation mesh with Recast: from the static colliders marked navigationStatic, from
// triangles (one tile, or tiles for large levels), or from ready-made polygons.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <unordered_map>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Exact comparison of the settings that shape a bake. rebuildTiles relies on it to refuse patching
// a mesh made with other values, so a new setting that affects tiles must be compared here too, or
// old and new tiles would be mixed.
bool sameSettings(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
    return a.cellSize == b.cellSize && a.cellHeight == b.cellHeight && a.agentHeight == b.agentHeight &&
           a.agentRadius == b.agentRadius && a.agentMaxClimb == b.agentMaxClimb &&
           a.agentMaxSlope == b.agentMaxSlope && a.regionMinSize == b.regionMinSize &&
           a.regionMergeSize == b.regionMergeSize && a.edgeMaxLength == b.edgeMaxLength &&
           a.edgeMaxError == b.edgeMaxError && a.vertsPerPoly == b.vertsPerPoly &&
           a.detailSampleDistance == b.detailSampleDistance &&
           a.detailSampleMaxError == b.detailSampleMaxError && a.tileSize == b.tileSize &&
           a.filterLowHangingObstacles == b.filterLowHangingObstacles &&
           a.filterLedgeSpans == b.filterLedgeSpans &&
           a.filterWalkableLowHeightSpans == b.filterWalkableLowHeightSpans;
}

// Recast's own log goes nowhere; its failures come back as return values we report.
struct Context : rcContext {
    // Passing false turns off Recast's timers as well as its log.
    Context() : rcContext(false) {}
};

}  // namespace

// Runs the Recast steps for one area, from triangles to Detour tile data. A tileSize of 0 means
// the whole bounds as a single tile without a border. It writes only to its locals and the two
// outputs, which lets addTiles call it from several threads. False means failure or simply no
// walkable surface; on true the caller owns outData and must hand it to Detour or dtFree it.
bool NavigationWorld::Impl::buildTile(const NavMeshBuildSettings& s, const std::vector<float>& verts,
                                      const std::vector<int>& tris, const float* bmin, const float* bmax,
                                      int tileSize, int tx, int tz, unsigned char** outData,
                                      int* outSize) const {
    Context ctx;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // World sizes become whole cells, each rounded to the stricter side: height and radius up,
    // climb down. With cells 0.2 wide and 0.3 high, a 2.0 m agent needs 7 cells of headroom, a 0.4
    // m climb allows 1 and a 0.5 m radius takes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The region settings are side lengths in cells, while Recast wants areas: 8 becomes 64 cells.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    // Detour polygons hold at most DT_VERTS_PER_POLYGON vertices, and fewer than 3 make no
    // polygon.
    cfg.maxVertsPerPoly = std::clamp(s.vertsPerPoly, 3, DT_VERTS_PER_POLYGON);
    // Recast takes either 0, meaning no extra height samples, or a distance of at least 0.9 cells.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    if (tileSize > 0) {
        cfg.tileSize = tileSize;
        // The border lets erosion and region building see the geometry just outside the tile, so
        // that neighbouring tiles agree along their common edge. A radius of 3 cells gives a
        // border of 6, and a 64-cell tile is then rasterized on a 76 x 76 grid.
        cfg.borderSize = cfg.walkableRadius + 3;
        cfg.width = cfg.tileSize + cfg.borderSize * 2;
        cfg.height = cfg.tileSize + cfg.borderSize * 2;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // Only x and z grow; tiles divide the ground plane and span the full height.
        cfg.bmin[0] -= border;
        cfg.bmin[2] -= border;
        cfg.bmax[0] += border;
        cfg.bmax[2] += border;
    } else {
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    }

    // Triangles overlapping this tile (with its border).
    std::vector<int> local;
    // The bound t + 2 ignores an incomplete triple at the end.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &verts[static_cast<std::size_t>(tris[t + static_cast<std::size_t>(k)]) * 3];
            rcVmin(mn, v);
            rcVmax(mx, v);
        }
        // This compares bounding boxes on the ground plane only. A triangle whose box touches the
        // tile but which itself misses it is kept, and the rasterizer clips it away.
        if (mx[0] < cfg.bmin[0] || mn[0] > cfg.bmax[0] || mx[2] < cfg.bmin[2] || mn[2] > cfg.bmax[2])
            continue;
        local.insert(local.end(), {tris[t], tris[t + 1], tris[t + 2]});
    }
    // The outputs are still untouched here, so a tile without geometry is recognised by its null
    // data.
    if (local.empty()) return false;
    const int ntris = static_cast<int>(local.size() / 3);
    // All vertices are counted, not just the used ones, because local still indexes the full
    // vertex array.
    const int nverts = static_cast<int>(verts.size() / 3);

    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    bool ok = false;
    // The loop runs once; a break from any step jumps to the common clean-up with ok still false.
    do {
        if (!solid ||
            !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            break;
        // Area 0 is Recast's null area. Triangles within the slope limit get marked walkable next,
        // and steeper ones stay 0 but are still rasterized, so walls and cliffs block what lies
        // under or behind them.
        std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, local.data(), ntris,
                                areas.data());
        if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, local.data(), areas.data(), ntris, *solid,
                                  cfg.walkableClimb))
            break;
        // The order matters: the first filter makes low obstacles such as kerbs walkable again,
        // and would undo the ledge filter if it ran after it.
        if (s.filterLowHangingObstacles) rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        if (s.filterLedgeSpans) rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        if (s.filterWalkableLowHeightSpans) rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        chf = rcAllocCompactHeightfield();
        if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
            break;
        // Walkable area shrinks by the agent's radius, so the mesh describes where the agent's
        // centre may be. It has to happen before regions are cut, since polygons are traced from
        // them.
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) break;
        if (!rcBuildDistanceField(&ctx, *chf)) break;
        // The region step floods outward from the distance field built just above. The border
        // cells are set apart here so that they produce no polygons.
        if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) break;
        cset = rcAllocContourSet();
        if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) break;
        // No contours means nothing walkable survived the filters and erosion; the caller decides
        // whether that deserves a message.
        if (cset->nconts == 0) break;
        pmesh = rcAllocPolyMesh();
        if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) break;
        dmesh = rcAllocPolyMeshDetail();
        if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *dmesh))
            break;
        // Vertex indices are 16 bits wide and 0xffff is reserved as the null index.
        if (pmesh->nverts >= 0xffff) {
            Log::error("Navigation: a tile has {0} vertices, more than one tile can hold; use smaller tiles",
                       pmesh->nverts);
            break;
        }
        // Recast's walkable marker is replaced by area number 0. The flag is needed as well,
        // because Detour's query filter passes over polygons that have no flags set.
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
        // These three are world units, unlike the cell counts in cfg.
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
    // Reached on success too: dtCreateNavMeshData has copied what it needs into its own buffer.
    // The Recast free functions accept null, so steps that never ran need no checks.
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    return ok;
}
void NavigationWorld::sceneLoaded() {
    if (!bakeOnSceneLoad) return;
    // A mesh baked from this very geometry while the scene was being built (a level that bakes as it
    // places its environment) is kept: baking it again would give the same mesh.
    PhysicsWorld* physics = PhysicsWorld::existing();
    // Pending collider changes are applied first, or the version compared below would be out of
    // date.
    if (physics) physics->applyShapeChanges();
    const bool bakedFromThisScene = impl_->mesh && impl_->source == Impl::Source::Automatic && physics &&
                                    impl_->bakedVersion == physics->staticGeometryVersion();
    // Set only after the comparison above, which has to see the previous source. From here on
    // ensureMesh may maintain the mesh again, even if the last one was given by code.
    impl_->source = Impl::Source::Automatic;
    if (bakedFromThisScene) return;
    // The old level's mesh does not fit the new one: bake the new level's (or none) now.
    impl_->bakedVersion = ~0ull;
    impl_->reset();
    impl_->ensureMesh();
}

bool NavigationWorld::bake() {
    // Collecting applies pending shape changes, so the version read afterwards already covers
    // them. Recording it keeps ensureMesh from baking the same geometry a second time.
    std::vector<Impl::Baked> entries = Impl::walkableColliders();
    if (PhysicsWorld* physics = PhysicsWorld::existing())
        impl_->bakedVersion = physics->staticGeometryVersion();
    impl_->source = Impl::Source::Automatic;
    if (entries.empty()) {
        Log::warning("Navigation: nothing to bake (no enabled static collider is marked navigationStatic)");
        impl_->reset();
        impl_->baked.clear();
        return false;
    }
    // The triangles must be taken before entries is moved into baked on the next line.
    std::vector<Vector3> tris = Impl::trianglesOf(entries);
    impl_->baked = std::move(entries);
    return impl_->bakeAll(buildSettings, tris);
}

bool NavigationWorld::bakeTriangles(const std::vector<Vector3>& triangles) {
    // Marking the mesh as given makes ensureMesh leave it alone when static colliders change;
    // sceneLoaded can switch back to automatic.
    impl_->source = Impl::Source::Given;
    impl_->baked.clear();
    return impl_->bakeAll(buildSettings, triangles);
}

// ---- the walkable geometry and its changes --------------------------------------------------------------

std::vector<NavigationWorld::Impl::Baked> NavigationWorld::Impl::walkableColliders() {
    std::vector<Baked> out;
    PhysicsWorld* physics = PhysicsWorld::existing();
    if (!physics) return out;
    physics->applyShapeChanges();
    for (Collider* c : physics->staticColliders()) {
        // Triggers do not block movement, and disabled colliders are not there to stand on.
        if (!c->navigationStatic || c->isTrigger() || !c->isActiveAndEnabled()) continue;
        const Bounds b = c->bounds();
        // The id and box kept here are what ensureMesh later compares to find out what changed.
        out.push_back({c, c->physicsId(), b.min(), b.max()});
    }
    return out;
}

std::vector<Vector3> NavigationWorld::Impl::trianglesOf(const std::vector<Baked>& entries) {
    std::vector<Vector3> tris;
    // This follows the collider pointers, so it needs a freshly collected list; of the stored
    // entries ensureMesh reads only ids and boxes.
    for (const Baked& b : entries) b.collider->appendTriangles(tris);
    return tris;
}

void NavigationWorld::Impl::ensureMesh() {
    // Only meshes the world bakes by itself are kept up to date; given ones stay as they are.
    if (!owner || !owner->bakeOnSceneLoad || source != Source::Automatic) return;
    PhysicsWorld* physics = PhysicsWorld::existing();
    if (!physics) return;
    physics->applyShapeChanges();
    // The usual way out: one version comparison, with no colliders or triangles gathered.
    if (physics->staticGeometryVersion() == bakedVersion) return;
    // Recorded before the work, so a bake that fails is not tried again until the geometry
    // changes.
    bakedVersion = physics->staticGeometryVersion();
    std::vector<Baked> now = walkableColliders();
    if (now.empty()) {
        if (mesh) reset();
        baked.clear();
        return;
    }
    std::vector<Vector3> tris = trianglesOf(now);
    // What changed: colliders that joined, left or moved, as the boxes they occupied and occupy.
    std::vector<std::pair<Vector3, Vector3>> changed;
    // Merges the old and new lists in step, which needs both in ascending id order. With old ids
    // 1, 2, 4 and new ids 1, 4, 5, collider 2 has left, 5 has joined, and 1 and 4 are compared by
    // box.
    std::size_t i = 0, j = 0;
    while (i < baked.size() || j < now.size()) {
        if (j == now.size() || (i < baked.size() && baked[i].id < now[j].id)) {
            changed.emplace_back(baked[i].min, baked[i].max);
            ++i;
        } else if (i == baked.size() || now[j].id < baked[i].id) {
            changed.emplace_back(now[j].min, now[j].max);
            ++j;
        } else {
            if (baked[i].min != now[j].min || baked[i].max != now[j].max) {
                // A moved collider dirties two places: the ground it freed and the ground it now
                // covers.
                changed.emplace_back(baked[i].min, baked[i].max);
                changed.emplace_back(now[j].min, now[j].max);
            }
            ++i;
            ++j;
        }
    }
    baked = std::move(now);
    // The version also rises for static colliders that are not part of navigation; then nothing
    // here differs and the mesh stays.
    if (changed.empty() && mesh) return;
    // Patching is tried first, and a refusal falls back to a full bake.
    if (!mesh || !rebuildTiles(owner->buildSettings, tris, changed)) bakeAll(owner->buildSettings, tris);
}

// ---- building -------------------------------------------------------------------------------------------

bool NavigationWorld::Impl::bakeAll(const NavMeshBuildSettings& s, const std::vector<Vector3>& triangles) {
    if (triangles.size() < 3 || s.cellSize <= 0 || s.cellHeight <= 0) {
        Log::warning("Navigation: bake needs triangles and positive cell sizes (cell {0}, height {1})",
                     s.cellSize, s.cellHeight);
        return false;
    }
    Geometry g = geometryOf(triangles);
    const bool reuse = owner && owner->reuseBakes;
    const std::uint64_t key = reuse ? bakeKey(s, g) : 0;
    // The key covers settings and geometry, so an equal earlier bake can stand in for all the work
    // below.
    if (reuse && reuseBake(key, s)) return true;
    int gw = 0, gh = 0;
    rcCalcGridSize(g.bmin, g.bmax, s.cellSize, &gw, &gh);
    int tileSize = s.tileSize;
    // A positive setting wins. Otherwise a level whose longer side fits kSingleTileLimit cells
    // becomes one tile, and a larger one is split.
    if (tileSize <= 0) tileSize = std::max(gw, gh) <= kSingleTileLimit ? 0 : kAutoTileSize;
    // Cleared until a tiled bake succeeds, so that rebuildTiles refuses to patch a single-tile
    // mesh.
    grid = Grid{};

    if (tileSize == 0) {
        unsigned char* data = nullptr;
        int size = 0;
        if (!buildTile(s, g.verts, g.tris, g.bmin, g.bmax, 0, 0, 0, &data, &size)) {
            Log::warning("Navigation: the bake found no walkable surface");
            reset();
            return false;
        }
        dtNavMesh* built = dtAllocNavMesh();
        // With DT_TILE_FREE_DATA Detour owns the data once init succeeds; after a failure it is
        // still ours to free.
        if (!built || dtStatusFailed(built->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            dtFreeNavMesh(built);
            Log::error("Navigation: the baked mesh could not be loaded");
            return false;
        }
        if (!finishMesh(built, 1, s.cellHeight)) return false;
        if (reuse) keepBake(key);
        return true;
    }

    Grid t;
    rcVcopy(t.bmin, g.bmin);
    rcVcopy(t.bmax, g.bmax);
    t.tileSize = tileSize;
    // Rounds up so that a partly filled last tile counts: 300 cells in tiles of 128 give (300 +
    // 127) / 128 = 3.
    t.tw = (gw + tileSize - 1) / tileSize;
    t.th = (gh + tileSize - 1) / tileSize;
    t.tileWorld = static_cast<float>(tileSize) * s.cellSize;
    t.settings = s;
    const int tileBits =
        std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(t.tw * t.th)))), 14);
    // Tile and polygon numbers share 22 bits of a 32-bit polygon reference, the rest being
    // Detour's salt. A 3 x 5 grid has 15 tiles, rounded up to 16, so 4 bits go to tiles and 18 to
    // polygons. The cap of 14 tile bits leaves at least 8, or 256 polygons per tile.
    const int polyBits = 22 - tileBits;
    dtNavMeshParams params{};
    rcVcopy(params.orig, t.bmin);
    params.tileWidth = t.tileWorld;
    params.tileHeight = t.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    dtNavMesh* built = dtAllocNavMesh();
    if (!built || dtStatusFailed(built->init(&params))) {
        dtFreeNavMesh(built);
        Log::error("Navigation: a tiled mesh of {0} x {1} tiles could not be set up", t.tw, t.th);
        return false;
    }
    std::vector<std::pair<int, int>> all;
    for (int z = 0; z < t.th; ++z)
        for (int x = 0; x < t.tw; ++x) all.emplace_back(x, z);
    const int count = addTiles(*built, s, g, t, all);
    // Without a single tile there is nothing to walk on, and the empty mesh is released here.
    if (count == 0) {
        dtFreeNavMesh(built);
        Log::warning("Navigation: the bake found no walkable surface");
        reset();
        return false;
    }
    if (!finishMesh(built, count, s.cellHeight)) return false;
    // Stored last, so the grid describes a mesh that is really in place when rebuildTiles uses it.
    grid = t;
    if (reuse) keepBake(key);
    return true;
}

NavigationWorld::Impl::Geometry NavigationWorld::Impl::geometryOf(const std::vector<Vector3>& triangles) {
    Geometry g;
    // Vertices are not shared between triangles: triangle 2 simply uses indices 6, 7 and 8.
    g.verts.reserve(triangles.size() * 3);
    g.tris.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        float v[3];
        toArr(triangles[i], v);
        rcVmin(g.bmin, v);
        rcVmax(g.bmax, v);
        g.verts.insert(g.verts.end(), v, v + 3);
        g.tris.push_back(static_cast<int>(i));
    }
    // Drops an incomplete last triangle; 8 indices become 6.
    g.tris.resize(g.tris.size() / 3 * 3);
    return g;
}

// Builds the listed tiles and adds them to target, returning how many it accepted. bakeAll passes
// the full grid and rebuildTiles just the dirty tiles, whose places must be empty by then.
int NavigationWorld::Impl::addTiles(dtNavMesh& target, const NavMeshBuildSettings& s, const Geometry& g,
                                    const Grid& t, const std::vector<std::pair<int, int>>& tiles) const {
    // Tiles are independent: they are built on worker threads, then added here in order.
    struct Result {
        unsigned char* data = nullptr;
        int size = 0;
    };
    std::vector<Result> results(tiles.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to exactly one thread, so every result slot has a
        // single writer and needs no lock.
        for (std::size_t k = next++; k < tiles.size(); k = next++) {
            const auto [x, z] = tiles[k];
            // Corners are computed from the grid origin instead of by adding up, so neighbouring
            // tiles share the same edge. With tiles 32 m wide and an origin of 0, tile 1 spans 32
            // to 64.
            const float tmin[3] = {t.bmin[0] + static_cast<float>(x) * t.tileWorld, t.bmin[1],
                                   t.bmin[2] + static_cast<float>(z) * t.tileWorld};
            const float tmax[3] = {t.bmin[0] + static_cast<float>(x + 1) * t.tileWorld, t.bmax[1],
                                   t.bmin[2] + static_cast<float>(z + 1) * t.tileWorld};
            buildTile(s, g.verts, g.tris, tmin, tmax, t.tileSize, x, z, &results[k].data, &results[k].size);
        }
    };
    // hardware_concurrency may return 0, hence the minimum of 1. Neither more than 8 threads nor
    // more threads than tiles are used.
    const unsigned workers = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()),
                                                std::min<std::size_t>(tiles.size(), 8));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker itself: 4 workers mean 3 new threads.
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    // The results may be read only after every worker has finished.
    for (std::thread& th : pool) th.join();
    int added = 0;
    for (Result& r : results) {
        if (!r.data) continue;
        // Changing the mesh is not thread-safe, so it is done here on the calling thread. A
        // refused tile still belongs to us and is freed.
        if (dtStatusFailed(target.addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(r.data);
            continue;
        }
        ++added;
    }
    return added;
}

// Replaces just the tiles near the changed boxes and keeps the rest. All refusals come before the
// first change to the mesh, so after false the caller can bake anew from an intact state.
bool NavigationWorld::Impl::rebuildTiles(const NavMeshBuildSettings& s, const std::vector<Vector3>& triangles,
                                         const std::vector<std::pair<Vector3, Vector3>>& changed) {
    // Only a tiled mesh of the same settings and bounds can be patched; anything else is baked anew.
    if (grid.tileSize == 0 || !sameSettings(grid.settings, s)) return false;
    Geometry g = geometryOf(triangles);
    for (int k = 0; k < 3; ++k) {
        // Tiles are laid out from the old bounds, so geometry outside them has no tile. Geometry
        // that shrank still fits.
        if (g.bmin[k] < grid.bmin[k] || g.bmax[k] > grid.bmax[k]) return false;
    }
    // A tile reads the geometry within its border too.
    const float border =
        static_cast<float>(static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 4) * s.cellSize;
    std::vector<std::pair<int, int>> dirty;
    for (int z = 0; z < grid.th; ++z) {
        for (int x = 0; x < grid.tw; ++x) {
            // This border is one cell wider than the one in buildTile, which errs toward
            // rebuilding a tile. With an origin of 0, 32 m tiles and a 2 m border, tile 1 reacts
            // to changes from 30 to 66.
            const float x0 = grid.bmin[0] + static_cast<float>(x) * grid.tileWorld - border;
            const float z0 = grid.bmin[2] + static_cast<float>(z) * grid.tileWorld - border;
            const float x1 = x0 + grid.tileWorld + 2 * border, z1 = z0 + grid.tileWorld + 2 * border;
            for (const auto& [mn, mx] : changed) {
                // Boxes that merely touch count as overlapping, and height is ignored because a
                // tile spans all of it.
                if (mn.x <= x1 && mx.x >= x0 && mn.z <= z1 && mx.z >= z0) {
                    dirty.emplace_back(x, z);
                    break;
                }
            }
        }
    }
    // The old tile has to go first, since addTile refuses an occupied place. With null outputs
    // Detour frees the tile's data itself. A place without a tile yields reference 0, which
    // removeTile rejects harmlessly.
    for (const auto& [x, z] : dirty) mesh->removeTile(mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
    addTiles(*mesh, s, g, grid, dirty);
    // Counted afresh over the whole mesh, because a rebuilt tile can have a different polygon
    // count or be gone.
    tiles = 0;
    polys = 0;
    // Detour's public getTile is the const one, so it is called through a const pointer.
    const dtNavMesh* cm = mesh;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = cm->getTile(i);
        // Unused tile slots exist too and have no header.
        if (tile && tile->header) {
            ++tiles;
            polys += tile->header->polyCount;
        }
    }
    lastRebuiltTiles = static_cast<int>(dirty.size());
    return true;
}

bool NavigationWorld::buildFromPolygons(const std::vector<Vector3>& vertices,
                                        const std::vector<std::vector<int>>& polygons, float cellSize,
                                        float cellHeight) {
    // Keeps ensureMesh from replacing this mesh with one baked from colliders.
    impl_->source = Impl::Source::Given;
    impl_->baked.clear();
    const int nvp = 6;
    // Vertex indices are stored in 16 bits with 0xffff as the null index, which limits the count
    // to 65534.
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
        // Detour stores vertices as whole cells from the lower bound: x 12.3 with a bound of 10
        // and cells of 0.1 becomes 23.
        qverts.push_back(static_cast<unsigned short>(std::lround((v.x - bmin[0]) / cellSize)));
        qverts.push_back(static_cast<unsigned short>(std::lround((v.y - bmin[1]) / cellHeight)));
        qverts.push_back(static_cast<unsigned short>(std::lround((v.z - bmin[2]) / cellSize)));
    }
    // Polygon table: nvp vertex indices then nvp neighbours per polygon.
    const std::size_t np = polygons.size();
    // Everything starts as null: an unused vertex slot ends a polygon, and an unset neighbour
    // makes that edge a border.
    std::vector<unsigned short> polys(np * nvp * 2, RC_MESH_NULL_IDX);
    std::unordered_map<std::uint64_t, std::pair<std::size_t, int>> edges;
    edges.reserve(np * 4);
    for (std::size_t i = 0; i < np; ++i) {
        const auto& poly = polygons[i];
        if (poly.size() < 3 || poly.size() > static_cast<std::size_t>(nvp)) {
            Log::warning("Navigation: polygon {0} has {1} vertices (3 to 6 allowed), skipped", i,
                         poly.size());
            // A skipped polygon keeps its row of nulls, so the other polygons' numbers, used as
            // neighbour links, do not shift.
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
    // A null first vertex marks a row that was skipped.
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
            // The modulo closes the outline: in a triangle, edge 2 runs from vertex 2 back to
            // vertex 0.
            const unsigned a = p[j], b = p[(j + 1) % n];
            // Ordering the two indices gives both directions of an edge the same key, so 7-3 in
            // one polygon meets 3-7 in the next.
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            auto [it, inserted] = edges.try_emplace(key, i, j);
            if (!inserted) {
                const auto [other, edge] = it->second;
                // The second polygon on an edge finds the first one's entry and links both ways;
                // without these links no path could cross the edge.
                p[nvp + j] = static_cast<unsigned short>(other);
                polys[other * nvp * 2 + static_cast<std::size_t>(nvp + edge)] =
                    static_cast<unsigned short>(i);
            }
        }
    }
    std::vector<unsigned char> areas(np, 0);
    std::vector<unsigned short> flags(np, kWalkableFlag);
    // No detail mesh is given, so Detour triangulates the polygons itself and heights follow their
    // flat triangles.
    dtNavMeshCreateParams params{};
    params.verts = qverts.data();
    params.vertCount = static_cast<int>(vertices.size());
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = static_cast<int>(np);
    params.nvp = nvp;
    // Agent sizes are only recorded here. Nothing is eroded, so the polygon edges are the limits
    // for the agent's centre.
    params.walkableHeight = buildSettings.agentHeight;
    params.walkableRadius = buildSettings.agentRadius;
    params.walkableClimb = buildSettings.agentMaxClimb;
    rcVcopy(params.bmin, bmin);
    rcVcopy(params.bmax, bmax);
    // Raising the top by one cell keeps the bounds of a completely flat mesh from having zero
    // height.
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
}  // namespace engine
