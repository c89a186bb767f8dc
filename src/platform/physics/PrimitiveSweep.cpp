// Exact sweeps of a sphere or capsule against the primitive shapes, by conservative advancement on exact
// closest points: the moving shape is advanced by the gap over the closing speed along the line between
// the closest points, a step that can never pass the first touch (both shapes are convex and only move
// straight), until the gap closes. In doubles, in the target shape's frame.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/PhysicsQueryTree.h"

namespace engine {

namespace {

struct V {
    double x = 0, y = 0, z = 0;
    double& operator[](int k) { return k == 0 ? x : (k == 1 ? y : z); }
    double operator[](int k) const { return k == 0 ? x : (k == 1 ? y : z); }
    V operator+(const V& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(const V& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const V& o) const { return x * o.x + y * o.y + z * o.z; }
};

V of(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btVector3 bt3(const V& v) {
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

// The closest points of the moving core (segment p0 p1) and the target's core: q on the moving one, c on
// the target.
struct Closest {
    V q, c;
};

double clamp01(double s) {
    return std::clamp(s, 0.0, 1.0);
}

// Segment p0 p1 against the point at the origin.
Closest toPoint(const V& p0, const V& p1) {
    const V d = p1 - p0;
    const double dd = d.dot(d);
    const double s = dd > 0 ? clamp01(-p0.dot(d) / dd) : 0.0;
    return {p0 + d * s, V{}};
}

// Segment p0 p1 against segment a b.
Closest toSegment(const V& p0, const V& p1, const V& a, const V& b) {
    const V d1 = p1 - p0, d2 = b - a, r = p0 - a;
    const double aa = d1.dot(d1), ee = d2.dot(d2), f = d2.dot(r);
    double s = 0, t = 0;
    if (aa <= 1e-18 && ee <= 1e-18) return {p0, a};
    if (aa <= 1e-18) {
        t = clamp01(f / ee);
    } else {
        const double c = d1.dot(r);
        if (ee <= 1e-18) {
            s = clamp01(-c / aa);
        } else {
            const double bb = d1.dot(d2);
            const double denom = aa * ee - bb * bb;
            s = denom > 1e-18 ? clamp01((bb * f - c * ee) / denom) : 0.0;
            t = (bb * s + f) / ee;
            if (t < 0) {
                t = 0;
                s = clamp01(-c / aa);
            } else if (t > 1) {
                t = 1;
                s = clamp01((bb - c) / aa);
            }
        }
    }
    return {p0 + d1 * s, a + d2 * t};
}

// Segment p0 p1 against the box of half extents h at the origin. The squared distance from the box along
// the segment is a convex sum of per-axis quadratics that change form where the segment crosses a face
// plane: minimised exactly on each piece between those crossings.
Closest toBox(const V& p0, const V& p1, const V& h) {
    const V d = p1 - p0;
    std::array<double, 8> cuts{};
    int n = 0;
    cuts[static_cast<std::size_t>(n++)] = 0.0;
    cuts[static_cast<std::size_t>(n++)] = 1.0;
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0) continue;
        for (double face : {-h[k], h[k]}) {
            const double s = (face - p0[k]) / d[k];
            if (s > 0 && s < 1) cuts[static_cast<std::size_t>(n++)] = s;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + n);
    auto gap2 = [&](double s) {
        double g = 0;
        for (int k = 0; k < 3; ++k) {
            const double x = p0[k] + d[k] * s;
            const double out = std::fabs(x) > h[k] ? std::fabs(x) - h[k] : 0.0;
            g += out * out;
        }
        return g;
    };
    double best = 0, bestGap = gap2(0.0);
    for (int i = 0; i + 1 < n; ++i) {
        const double lo = cuts[static_cast<std::size_t>(i)], hi = cuts[static_cast<std::size_t>(i + 1)];
        if (hi <= lo) continue;
        const double mid = 0.5 * (lo + hi);
        // On this piece each axis is inside its slab, or outside one given face.
        double num = 0, den = 0;
        for (int k = 0; k < 3; ++k) {
            const double x = p0[k] + d[k] * mid;
            if (std::fabs(x) <= h[k]) continue;
            const double face = x > 0 ? h[k] : -h[k];
            num += d[k] * (face - p0[k]);
            den += d[k] * d[k];
        }
        const double s = den > 0 ? std::clamp(num / den, lo, hi) : mid;
        const double g = gap2(s);
        if (g < bestGap) {
            bestGap = g;
            best = s;
        }
    }
    if (gap2(1.0) < bestGap) best = 1.0;
    const V q = p0 + d * best;
    return {q, {std::clamp(q.x, -h.x, h.x), std::clamp(q.y, -h.y, h.y), std::clamp(q.z, -h.z, h.z)}};
}

}  // namespace

bool sweepPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& a,
                    const btVector3& b, btScalar radius, const btVector3& move, btScalar maxFraction,
                    btScalar& fraction, btVector3& point, btVector3& normal) {
    const int type = shape.getShapeType();
    const btMatrix3x3& basis = pose.getBasis();
    // Into the shape's frame (the transpose of a rotation is its inverse).
    const V a0 = of((a - pose.getOrigin()) * basis);
    const V b0 = of((b - pose.getOrigin()) * basis);
    const V m = of(move * basis);
    double reach = radius;  // the sum of both shapes' radii around their cores
    V h, c0, c1;            // the target's core: box half extents, or a segment (a point for a sphere)
    if (type == BOX_SHAPE_PROXYTYPE) {
        h = of(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    } else if (type == SPHERE_SHAPE_PROXYTYPE) {
        reach += static_cast<const btSphereShape&>(shape).getRadius();
    } else if (type == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        reach += capsule.getRadius();
        c1[capsule.getUpAxis()] = capsule.getHalfHeight();
        c0[capsule.getUpAxis()] = -capsule.getHalfHeight();
    } else {
        return false;
    }
    auto closest = [&](double t) {
        const V p0 = a0 + m * t, p1 = b0 + m * t;
        if (type == BOX_SHAPE_PROXYTYPE) return toBox(p0, p1, h);
        if (type == SPHERE_SHAPE_PROXYTYPE) return toPoint(p0, p1);
        return toSegment(p0, p1, c0, c1);
    };
    // Converged when the gap is this small; sweeps of sane lengths take a handful of steps.
    constexpr double kTouch = 1e-7;
    constexpr int kSteps = 100;
    double t = 0;
    for (int step = 0; step < kSteps; ++step) {
        const Closest c = closest(t);
        const V between = c.q - c.c;
        const double dist = std::sqrt(between.dot(between));
        const double gap = dist - reach;
        if (step == 0 && gap <= kTouch) return false;  // starts touching or inside: not hit
        if (dist <= 0) return false;
        const V n = between * (1.0 / dist);
        if (gap <= kTouch) {
            if (t <= 0 || t >= maxFraction) return false;
            fraction = static_cast<btScalar>(t);
            const V onTarget = c.c + n * (reach - radius);
            point = pose * bt3(onTarget);
            normal = basis * bt3(n);
            return true;
        }
        const double closing = -m.dot(n);
        if (closing <= 0) return false;  // moving apart along the line between them: never touches
        t += gap / closing;
        if (t >= maxFraction) return false;
    }
    return false;
}

}  // namespace engine
