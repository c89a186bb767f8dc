// The navigation world itself: the module, its mesh's lifetime and its counts.
#include "platform/navigation/NavigationWorld.h"

#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
// The world constructed last; get() and existing() read it.
NavigationWorld* g_nav = nullptr;
}  // namespace

// The crowd and the query both work on the mesh, so they are freed before it. Agents stay in the
// list but lose their crowd index, so agentOf() returns null for them until they are placed again.
void NavigationWorld::Impl::reset() {
    dtFreeCrowd(crowd);
    crowd = nullptr;
    crowdCapacity = 0;
    dtFreeNavMeshQuery(query);
    query = nullptr;
    dtFreeNavMesh(mesh);
    mesh = nullptr;
    tiles = 0;
    polys = 0;
    grid = Grid{};
    for (NavMeshAgent* a : agents) a->crowdIndex_ = -1;
}

// Takes ownership of `built` whatever the outcome: it is freed on failure and kept on success. The
// new query is set up before reset(), so a failure leaves the previous mesh in use. As reset()
// also empties the grid, a tile layout has to be stored after this call.
bool NavigationWorld::Impl::finishMesh(dtNavMesh* built, int tileCount, float surfaceLift) {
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
    // getMaxTiles() is the number of slots, not of tiles in use; slots without a header are empty
    // and skipped. Two tiles of 40 and 25 polygons give 65.
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* t = cm->getTile(i);
        if (t && t->header) polys += t->header->polyCount;
    }
    rebuildCrowd(kInitialCrowd);
    return true;
}
// ======================================================================================================
NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    g_nav = this;
}

NavigationWorld::~NavigationWorld() {
    // Agents are detached while the list still exists, so none goes on believing it is registered
    // with a world that is gone.
    for (NavMeshAgent* a : impl_->agents) {
        a->registered_ = false;
        a->crowdIndex_ = -1;
    }
    impl_.reset();
    // A newer world may have taken the pointer over; it is cleared only if it still names this
    // one.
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
    impl_->ensureMesh();
    return impl_->mesh != nullptr;
}
// Unlike hasNavMesh(), the counts don't call ensureMesh(), so they describe the mesh as last
// built.
int NavigationWorld::tileCount() const {
    return impl_->tiles;
}
int NavigationWorld::polygonCount() const {
    return impl_->polys;
}
int NavigationWorld::agentCount() const {
    return static_cast<int>(impl_->agents.size());
}

int NavigationWorld::lastRebuiltTileCount() const {
    return impl_->lastRebuiltTiles;
}

void NavigationWorld::clear() {
    impl_->reset();
    // Marking the source as Given is what keeps the level's colliders from bringing the mesh back
    // on the next query.
    impl_->source = Impl::Source::Given;
    impl_->baked.clear();
}
float NavigationWorld::surfaceLift() const {
    return impl_->lift;
}

}  // namespace engine
