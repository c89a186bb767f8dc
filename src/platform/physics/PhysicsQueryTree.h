#pragma once
// The queries' own view of the level: a bounding-volume tree over the static colliders that code never
// moved, with the layers below each node, so that a query asking for some layers walks only the branches
// that hold them and never the moving objects; and exact ray tests against Bullet's primitive shapes (box,
// sphere, capsule) in place of its general convex cast. Private to src/platform/physics/.

#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

// Where a ray from `from` to `to` first enters the shape at `pose`, as a fraction of the way below
// `maxFraction`, with the world normal there. False for a shape that is not a box, sphere or capsule
// (`isPrimitive` tells), a miss, or a ray that starts inside.
bool isPrimitive(const btCollisionShape& shape);
bool rayPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar maxFraction, btScalar& fraction, btVector3& normal);

// Where a capsule (its core the segment from a to b, a point for a sphere, grown by `radius`) moving by
// `move` first touches the primitive shape or triangle surface at `pose`, as a fraction of the move below
// `maxFraction`, with the touching point on the shape and the shape's normal there (toward the moving one).
// False for a miss, for a shape that is neither (`isPrimitive`, `isTriangleSurface` tell), or when it
// starts touching or inside the shape (on a triangle surface: each triangle it starts touching is passed).
bool isTriangleSurface(const btCollisionShape& shape);
bool sweepPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& a,
                    const btVector3& b, btScalar radius, const btVector3& move, btScalar maxFraction,
                    btScalar& fraction, btVector3& point, btVector3& normal);

// Whether the segment from `from` along d (`inv`: inverseDirection(d)) crosses the box [min, max] before the
// fraction `limit` of d, and the fraction where it enters. The walks of both query trees use it.
inline bool segmentCrossesBox(const btVector3& from, const btVector3& inv, const btVector3& min,
                              const btVector3& max, btScalar limit, btScalar& enter);
// 1 / d per axis, a large number for a zero component.
inline btVector3 inverseDirection(const btVector3& d) {
    btVector3 inv(0, 0, 0);
    for (int k = 0; k < 3; ++k) inv[k] = d[k] != 0 ? btScalar(1) / d[k] : btScalar(BT_LARGE_FLOAT);
    return inv;
}

class StaticQueryTree {
  public:
    struct Item {
        btCollisionObject* object;
        btVector3 min, max;
        std::uint32_t layer;  // one bit
        bool solid;           // not a trigger
    };

    void build(std::vector<Item> items);
    void clear();
    bool empty() const { return nodes_.empty(); }
    std::size_t size() const { return items_.size(); }

    // Visits the items whose boxes, grown by `grow` on each side, the segment from `from` to `to` crosses
    // before `maxFraction`, nearer branches first. `visit(item)` may lower maxFraction (a closer hit).
    template <class Visit>
    void segment(const btVector3& from, const btVector3& to, const btVector3& grow, std::uint32_t mask,
                 bool triggers, const btScalar& maxFraction, Visit&& visit) const;
    // Visits the items whose boxes touch the box [min, max].
    template <class Visit>
    void overlap(const btVector3& min, const btVector3& max, std::uint32_t mask, bool triggers,
                 Visit&& visit) const;

  private:
    struct Node {
        btVector3 min, max;
        std::uint32_t layers = 0;       // of every item below
        std::uint32_t solidLayers = 0;  // of the solid items below
        int first = 0;                  // leaf: first item (an inner node's left child is the next node)
        int count = 0;                  // leaf: item count; inner: 0
        int right = 0;                  // inner: right child
    };
    int buildNode(int first, int count);

    std::vector<Item> items_;
    std::vector<Node> nodes_;
};

// ---- inline walks ----------------------------------------------------------------------------------------

inline bool segmentCrossesBox(const btVector3& from, const btVector3& inv, const btVector3& min,
                              const btVector3& max, btScalar limit, btScalar& enter) {
    btScalar t0 = 0, t1 = limit;
    for (int k = 0; k < 3; ++k) {
        btScalar a = (min[k] - from[k]) * inv[k];
        btScalar b = (max[k] - from[k]) * inv[k];
        if (a > b) std::swap(a, b);
        // A zero direction gives inf and -inf, or NaN when the start lies on the plane: treat as inside.
        if (a > t0) t0 = a;
        if (b < t1) t1 = b;
        if (t0 > t1) return false;
    }
    enter = t0;
    return true;
}

template <class Visit>
void StaticQueryTree::segment(const btVector3& from, const btVector3& to, const btVector3& grow,
                              std::uint32_t mask, bool triggers, const btScalar& maxFraction,
                              Visit&& visit) const {
    if (nodes_.empty()) return;
    const btVector3 inv = inverseDirection(to - from);
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[static_cast<std::size_t>(stack[--top])];
        if (((triggers ? n.layers : n.solidLayers) & mask) == 0) continue;
        btScalar enter;
        if (!segmentCrossesBox(from, inv, n.min - grow, n.max + grow, maxFraction, enter)) continue;
        if (n.count > 0) {
            for (int i = n.first; i < n.first + n.count; ++i) {
                const Item& it = items_[static_cast<std::size_t>(i)];
                if ((it.layer & mask) == 0 || (!triggers && !it.solid)) continue;
                btScalar e;
                if (!segmentCrossesBox(from, inv, it.min - grow, it.max + grow, maxFraction, e)) continue;
                visit(it);
            }
            continue;
        }
        // Nearer child on top of the stack.
        const int left = static_cast<int>(&n - nodes_.data()) + 1;
        const Node& l = nodes_[static_cast<std::size_t>(left)];
        const Node& r = nodes_[static_cast<std::size_t>(n.right)];
        btScalar el = BT_LARGE_FLOAT, er = BT_LARGE_FLOAT;
        const bool hl = segmentCrossesBox(from, inv, l.min - grow, l.max + grow, maxFraction, el);
        const bool hr = segmentCrossesBox(from, inv, r.min - grow, r.max + grow, maxFraction, er);
        if (top + 2 > 64) continue;  // never for trees of sane depth; a safe stop rather than overflow
        if (hl && hr) {
            if (el <= er) {
                stack[top++] = n.right;
                stack[top++] = left;
            } else {
                stack[top++] = left;
                stack[top++] = n.right;
            }
        } else if (hl) {
            stack[top++] = left;
        } else if (hr) {
            stack[top++] = n.right;
        }
    }
}

template <class Visit>
void StaticQueryTree::overlap(const btVector3& min, const btVector3& max, std::uint32_t mask, bool triggers,
                              Visit&& visit) const {
    if (nodes_.empty()) return;
    auto touches = [&](const btVector3& a, const btVector3& b) {
        return a.x() <= max.x() && b.x() >= min.x() && a.y() <= max.y() && b.y() >= min.y() &&
               a.z() <= max.z() && b.z() >= min.z();
    };
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const int index = stack[--top];
        const Node& n = nodes_[static_cast<std::size_t>(index)];
        if (((triggers ? n.layers : n.solidLayers) & mask) == 0 || !touches(n.min, n.max)) continue;
        if (n.count > 0) {
            for (int i = n.first; i < n.first + n.count; ++i) {
                const Item& it = items_[static_cast<std::size_t>(i)];
                if ((it.layer & mask) == 0 || (!triggers && !it.solid) || !touches(it.min, it.max)) continue;
                visit(it);
            }
            continue;
        }
        if (top + 2 > 64) continue;
        stack[top++] = n.right;
        stack[top++] = index + 1;
    }
}

}  // namespace engine
