// The world's broadphase: one tree per class of proxy, pairs searched only between classes that may meet.
#include "platform/physics/LayeredBroadphase.h"

#include <algorithm>

namespace engine {

namespace {

// How far a moved box is grown in its tree, so that small moves do not re-insert it every step (as
// Bullet's own tree broadphase does).
constexpr btScalar kMargin = btScalar(0.05);
constexpr btScalar kLookAhead = btScalar(3);         // steps
constexpr btScalar kLookAheadLimit = btScalar(0.5);  // longest step grown ahead, metres

template <class F>
struct LeafVisitor : btDbvt::ICollide {
    F f;
    explicit LeafVisitor(F fn) : f(fn) {}
    void Process(const btDbvtNode* leaf) override { f(leaf); }
};
template <class F>
LeafVisitor<F> visitor(F f) {
    return LeafVisitor<F>(f);
}

}  // namespace

LayeredBroadphase::LayeredBroadphase(FixedTest fixed) : fixed_(fixed) {}

LayeredBroadphase::~LayeredBroadphase() {
    // Proxies still in the world when it goes (the world removes its objects first; this is a guard).
    auto free = visitor([](const btDbvtNode* leaf) { delete static_cast<Proxy*>(leaf->data); });
    for (auto& c : classes_) {
        if (c->tree.m_root) btDbvt::enumLeaves(c->tree.m_root, free);
        c->tree.clear();
    }
}

int LayeredBroadphase::classOf(int group, int mask, bool fixed) {
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        const Class& c = *classes_[i];
        if (c.group == group && c.mask == mask && c.fixed == fixed) return static_cast<int>(i);
    }
    auto c = std::make_unique<Class>();
    c->group = group;
    c->mask = mask;
    c->fixed = fixed;
    const int index = static_cast<int>(classes_.size());
    classes_.push_back(std::move(c));
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        Class& other = *classes_[i];
        const bool meet = (group & other.mask) != 0 && (other.group & mask) != 0 && !(fixed && other.fixed);
        if (!meet) continue;
        other.partners.push_back(index);
        if (static_cast<int>(i) != index) classes_.back()->partners.push_back(static_cast<int>(i));
    }
    return index;
}

void LayeredBroadphase::queueMoved(Proxy& p) {
    if (p.movedStamp == stamp_) return;
    p.movedStamp = stamp_;
    moved_.push_back(&p);
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher*) {
    auto* p = new Proxy();
    p->m_clientObject = userPtr;
    p->m_collisionFilterGroup = collisionFilterGroup;
    p->m_collisionFilterMask = collisionFilterMask;
    p->m_aabbMin = aabbMin;
    p->m_aabbMax = aabbMax;
    p->m_uniqueId = nextId_++;
    (void)shapeType;
    p->cls = classOf(collisionFilterGroup, collisionFilterMask, fixed_(userPtr));
    Class& c = *classes_[static_cast<std::size_t>(p->cls)];
    p->leaf = c.tree.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), p);
    c.changed = true;
    queueMoved(*p);
    return p;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto* p = static_cast<Proxy*>(proxy);
    Class& c = *classes_[static_cast<std::size_t>(p->cls)];
    c.tree.remove(p->leaf);
    c.changed = true;
    if (p->movedStamp == stamp_) moved_.erase(std::find(moved_.begin(), moved_.end(), p));
    pairs_.removeOverlappingPairsContainingProxy(p, dispatcher);
    delete p;
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher*) {
    auto* p = static_cast<Proxy*>(proxy);
    const btVector3 step = aabbMin - p->m_aabbMin;
    p->m_aabbMin = aabbMin;
    p->m_aabbMax = aabbMax;
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (p->leaf->volume.Contain(box)) return;  // still inside its grown box: its pairs hold
    Class& c = *classes_[static_cast<std::size_t>(p->cls)];
    // A steady walker's box is grown ahead along its last step as well, so that it leaves the grown box
    // every few steps rather than every step; a jump (a teleport) gets no such growth.
    const btVector3 ahead =
        step.length2() < kLookAheadLimit * kLookAheadLimit ? step * kLookAhead : btVector3(0, 0, 0);
    c.tree.update(p->leaf, box, ahead, kMargin);
    c.changed = true;
    queueMoved(*p);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (moved_.empty()) return;
    for (std::size_t i = 0; i < moved_.size(); ++i) moved_[i]->movedIndex = static_cast<int>(i);
    // New pairs: each moved proxy against the trees it may meet. A pair of two moved proxies is taken
    // from the earlier one's search, since every box is already where it ends up.
    for (Proxy* p : moved_) {
        const btDbvtVolume& volume = p->leaf->volume;
        auto found = visitor([&](const btDbvtNode* leaf) {
            auto* q = static_cast<Proxy*>(leaf->data);
            if (q == p || (q->movedStamp == stamp_ && q->movedIndex < p->movedIndex)) return;
            pairs_.addOverlappingPair(p, q);
        });
        for (int k : classes_[static_cast<std::size_t>(p->cls)]->partners) {
            const btDbvt& tree = classes_[static_cast<std::size_t>(k)]->tree;
            if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, found);
        }
    }
    // Old pairs of the moved proxies whose boxes came apart.
    btBroadphasePairArray& list = pairs_.getOverlappingPairArray();
    for (int i = 0; i < list.size();) {
        auto* a = static_cast<Proxy*>(list[i].m_pProxy0);
        auto* b = static_cast<Proxy*>(list[i].m_pProxy1);
        if ((a->movedStamp == stamp_ || b->movedStamp == stamp_) &&
            !Intersect(a->leaf->volume, b->leaf->volume)) {
            pairs_.removeOverlappingPair(a, b, dispatcher);  // the last pair takes its place
            continue;
        }
        ++i;
    }
    moved_.clear();
    ++stamp_;
    for (auto& c : classes_) {
        if (!c->changed) continue;
        c->changed = false;
        c->tree.optimizeIncremental(1 + c->tree.m_leaves / 100);
    }
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    // Stacks of their own: a query's callback may start another query.
    btAlignedObjectArray<const btDbvtNode*> stack;
    auto hit = visitor([&](const btDbvtNode* leaf) { rayCallback.process(static_cast<Proxy*>(leaf->data)); });
    for (auto& c : classes_) {
        if (!c->tree.m_root) continue;
        c->tree.rayTestInternal(c->tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                                rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax, stack, hit);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btAlignedObjectArray<const btDbvtNode*> stack;
    auto hit = visitor([&](const btDbvtNode* leaf) { callback.process(static_cast<Proxy*>(leaf->data)); });
    for (auto& c : classes_) {
        if (c->tree.m_root) c->tree.collideTVNoStackAlloc(c->tree.m_root, volume, stack, hit);
    }
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds;
    bool any = false;
    for (const auto& c : classes_) {
        if (!c->tree.m_root) continue;
        if (!any) {
            bounds = c->tree.m_root->volume;
            any = true;
        } else {
            Merge(bounds, c->tree.m_root->volume, bounds);
        }
    }
    if (!any) bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

}  // namespace engine
