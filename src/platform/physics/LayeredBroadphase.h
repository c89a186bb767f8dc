#pragma once
// The world's broadphase: Bullet's bounding-volume trees, one per class of proxy (its layers, the layers it
// may meet, and whether it is a fixed collider without a body), so that a moved proxy is tested only against
// the trees of classes it can pair with. Dinosaurs crowding around the player are kinematic bodies on a layer
// that never meets its own: the plain broadphase walks every pair of their overlapping boxes each step only
// to have the filter turn them away, a cost that grows with the square of the crowd. The same trees give
// the queries their moving candidates, so a ray tests the bodies near it rather than every body on its
// layers. Private to src/platform/physics/.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsQueryTree.h"

namespace engine {

class LayeredBroadphase final : public btBroadphaseInterface {
  public:
    // Tells whether a proxy's client object is fixed: two fixed proxies never pair.
    using FixedTest = bool (*)(const void* clientObject);

    explicit LayeredBroadphase(FixedTest fixed);
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    // New pairs of the proxies that moved out of their trees' boxes since the last call, and the end of
    // their pairs that no longer overlap.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    std::size_t classCount() const { return classes_.size(); }

    // The queries' view of the moving proxies (bodies and the colliders riding them, every class that is
    // not fixed) on the layers `groups`: visits each proxy whose tree box, grown by `grow` on each side,
    // the segment from `from` to `to` crosses before `maxFraction` (which the visit may lower), or that
    // touches the box [min, max]. A tree box holds its proxy's box, so the caller tests that one itself.
    template <class Visit>
    void segmentMoving(std::uint32_t groups, const btVector3& from, const btVector3& to,
                       const btVector3& grow, const btScalar& maxFraction, Visit&& visit) const;
    template <class Visit>
    void overlapMoving(std::uint32_t groups, const btVector3& min, const btVector3& max, Visit&& visit) const;

  private:
    struct Proxy : btBroadphaseProxy {
        btDbvtNode* leaf = nullptr;
        int cls = 0;
        unsigned movedStamp = 0;  // the pair update in which it was last queued
        int movedIndex = 0;       // its place in that queue
    };
    struct Class {
        int group, mask;
        bool fixed;
        btDbvt tree;
        std::vector<int> partners;  // classes whose proxies this one's may pair with (itself included)
        bool changed = false;
    };
    int classOf(int group, int mask, bool fixed);
    bool movingOn(const Class& c, std::uint32_t groups) const {
        return !c.fixed && c.tree.m_root && (static_cast<std::uint32_t>(c.group) & groups) != 0;
    }
    template <class Enter, class Visit>
    static void walk(const btDbvtNode* node, Enter& enter, Visit& visit);
    void queueMoved(Proxy& p);

    FixedTest fixed_;
    btHashedOverlappingPairCache pairs_;
    std::vector<std::unique_ptr<Class>> classes_;
    std::vector<Proxy*> moved_;
    unsigned stamp_ = 1;
    int nextId_ = 1;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

// ---- inline walks ----------------------------------------------------------------------------------------

template <class Enter, class Visit>
void LayeredBroadphase::walk(const btDbvtNode* node, Enter& enter, Visit& visit) {
    if (!enter(node->volume)) return;
    if (node->isleaf()) {
        visit(static_cast<btBroadphaseProxy*>(static_cast<Proxy*>(node->data)));
        return;
    }
    walk(node->childs[0], enter, visit);
    walk(node->childs[1], enter, visit);
}

template <class Visit>
void LayeredBroadphase::segmentMoving(std::uint32_t groups, const btVector3& from, const btVector3& to,
                                      const btVector3& grow, const btScalar& maxFraction,
                                      Visit&& visit) const {
    const btVector3 inv = inverseDirection(to - from);
    auto enter = [&](const btDbvtVolume& v) {
        btScalar at;
        return segmentCrossesBox(from, inv, v.Mins() - grow, v.Maxs() + grow, maxFraction, at);
    };
    for (const auto& c : classes_)
        if (movingOn(*c, groups)) walk(c->tree.m_root, enter, visit);
}

template <class Visit>
void LayeredBroadphase::overlapMoving(std::uint32_t groups, const btVector3& min, const btVector3& max,
                                      Visit&& visit) const {
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    auto enter = [&](const btDbvtVolume& v) { return Intersect(v, box); };
    for (const auto& c : classes_)
        if (movingOn(*c, groups)) walk(c->tree.m_root, enter, visit);
}

}  // namespace engine
