/*
 * Intersects rays exactly with boxes, spheres and capsules, and builds the tree that sorts static
 * objects by their boxes. rayPrimitive carries the ray into the shape's frame, lets the helper for
 * that shape find the entry, and turns the normal back. The helpers return the entry as a fraction
 * of the ray and report nothing when it starts inside. build fills items_, and buildNode reorders
 * them in place while adding nodes, so leaves are ranges of items_ and the items must keep their
 * order afterwards.
 */
#include "platform/physics/PhysicsQueryTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Must stay at least 1: with 0, a single item would be split into none and one without end.
constexpr int kLeafSize = 2;

// Entry of a ray into a sphere of radius r at the origin: the ray starts outside.
bool raySphere(const btVector3& o, const btVector3& d, btScalar r, btScalar& t) {
    // Solves |o + t * d| = r for the smaller t. With o = (-5, 0, 0), d = (10, 0, 0) and r = 1: a =
    // 100, b = -50, c = 24, disc = 100, so t = 0.4, at x = -1.
    const btScalar a = d.dot(d);
    const btScalar b = o.dot(d);
    const btScalar c = o.dot(o) - r * r;
    if (c <= 0 || a <= 0) return false;
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

// Keeps the latest entry and the earliest exit over the three pairs of faces. The face entered
// last is the one really hit, and it gives the normal. With h = 1, o = -3 and d = 4 on x, entry is
// at 0.5 with normal -1.
bool rayBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t, btVector3& n) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) < btScalar(1e-12)) {
            if (o[k] < -h[k] || o[k] > h[k]) return false;
            continue;
        }
        const btScalar inv = btScalar(1) / d[k];
        btScalar a = (-h[k] - o[k]) * inv;
        btScalar b = (h[k] - o[k]) * inv;
        btScalar s = -1;  // entering through the face at -h
        if (a > b) {
            std::swap(a, b);
            s = 1;
        }
        if (a > enter) {
            enter = a;
            axis = k;
            sign = s;
        }
        exit = std::min(exit, b);
        if (enter > exit) return false;
    }
    if (axis < 0 || enter < 0) return false;  // starts inside, or the box is behind
    t = enter;
    n.setValue(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool rayCapsule(const btVector3& o, const btVector3& d, int up, btScalar halfHeight, btScalar r, btScalar& t,
                btVector3& n) {
    // Outside the capsule: the distance from the start to the segment exceeds the radius.
    btVector3 onAxis(0, 0, 0);
    // The nearest point of the inner segment is the start clamped to it.
    onAxis[up] = std::clamp(o[up], -halfHeight, halfHeight);
    if ((o - onAxis).length2() <= r * r) return false;
    btScalar best = BT_LARGE_FLOAT;
    // The side: the infinite cylinder, where the entry lies between the caps.
    btVector3 o2 = o, d2 = d;
    // Dropping the part along the axis turns the side into a circle test in a plane.
    o2[up] = 0;
    d2[up] = 0;
    const btScalar a = d2.dot(d2);
    // A ray parallel to the axis can't enter through the side, only through a cap.
    if (a > btScalar(1e-12)) {
        const btScalar b = o2.dot(d2);
        const btScalar c = o2.dot(o2) - r * r;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar s = (-b - std::sqrt(disc)) / a;
            const btScalar y = o[up] + s * d[up];
            if (s >= 0 && y >= -halfHeight && y <= halfHeight) {
                best = s;
                n = (o2 + d2 * s) / r;
            }
        }
    }
    // The caps.
    for (const btScalar end : {-halfHeight, halfHeight}) {
        btVector3 c(0, 0, 0);
        c[up] = end;
        btScalar s;
        // The first entry into any of the three pieces is the entry into the capsule, so the
        // smallest fraction wins.
        if (raySphere(o - c, d, r, s) && s < best) {
            best = s;
            n = (o + d * s - c) / r;
        }
    }
    if (best == BT_LARGE_FLOAT) return false;
    t = best;
    return true;
}

}  // namespace

// Keep in step with the switch in rayPrimitive: rayShape doesn't fall back to Bullet for a type
// accepted here, so one without a case would never be hit.
bool isPrimitive(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool rayPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar maxFraction, btScalar& fraction, btVector3& normal) {
    const btMatrix3x3& basis = pose.getBasis();
    // Into the shape's frame (the transpose of a rotation is its inverse).
    const btVector3 o = (from - pose.getOrigin()) * basis;
    // Not normalised, which is what makes t a fraction between from and to.
    const btVector3 d = (to - from) * basis;
    btScalar t = 0;
    btVector3 n(0, 0, 0);
    bool hit = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), t, n);
            break;
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            hit = raySphere(o, d, r, t);
            if (hit) n = (o + d * t) / r;
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            hit = rayCapsule(o, d, c.getUpAxis(), c.getHalfHeight(), c.getRadius(), t, n);
            break;
        }
        default:
            return false;
    }
    // A hit at exactly the limit is refused, so on a tie the earlier one stays.
    if (!hit || t >= maxFraction) return false;
    fraction = t;
    normal = basis * n;
    return true;
}

void StaticQueryTree::clear() {
    items_.clear();
    nodes_.clear();
}

void StaticQueryTree::build(std::vector<Item> items) {
    items_ = std::move(items);
    nodes_.clear();
    if (items_.empty()) return;
    // A leaf holds at least one item, so n items need at most 2n - 1 nodes.
    nodes_.reserve(items_.size() * 2);
    buildNode(0, static_cast<int>(items_.size()));
}

// Builds the subtree for count items, at least one, and returns its index.
int StaticQueryTree::buildNode(int first, int count) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    // Filled as a local and stored by index at the end, because the recursive calls append to
    // nodes_ and could invalidate a reference.
    Node n;
    n.min = items_[static_cast<std::size_t>(first)].min;
    n.max = items_[static_cast<std::size_t>(first)].max;
    btVector3 cmin = (n.min + n.max) * btScalar(0.5), cmax = cmin;
    for (int i = first; i < first + count; ++i) {
        const Item& it = items_[static_cast<std::size_t>(i)];
        n.min.setMin(it.min);
        n.max.setMax(it.max);
        // Layers are merged upwards, with a separate set for solid items, so a node tells which
        // layers occur anywhere below it.
        n.layers |= it.layer;
        if (it.solid) n.solidLayers |= it.layer;
        const btVector3 c = (it.min + it.max) * btScalar(0.5);
        cmin.setMin(c);
        cmax.setMax(c);
    }
    if (count <= kLeafSize) {
        n.first = first;
        n.count = count;
        nodes_[static_cast<std::size_t>(index)] = n;
        return index;
    }
    // Split at the median centre along the widest spread of centres.
    const btVector3 spread = cmax - cmin;
    const int axis =
        spread.x() >= spread.y() && spread.x() >= spread.z() ? 0 : (spread.y() >= spread.z() ? 1 : 2);
    const int half = count / 2;
    auto begin = items_.begin() + first;
    // Only the halves matter, not a full sort. Splitting by count keeps both sides filled even
    // when the centres coincide. Min plus max is twice the centre and orders the same.
    std::nth_element(begin, begin + half, begin + count, [axis](const Item& a, const Item& b) {
        return a.min[axis] + a.max[axis] < b.min[axis] + b.max[axis];
    });
    // The left child's index is not stored, as it is always index + 1. For 5 items the root is 0,
    // the left leaf 1 and the right child 2.
    buildNode(first, half);
    n.right = buildNode(first + half, count - half);
    nodes_[static_cast<std::size_t>(index)] = n;
    return index;
}

}  // namespace engine
