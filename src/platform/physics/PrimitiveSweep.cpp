// Exact sweeps of a sphere or capsule against the primitive shapes, by conservative advancement on exact
// closest points: the moving shape is advanced by the gap over the closing speed along the line between
// the closest points, a step that can never pass the first touch (both shapes are convex and only move
// straight), until the gap closes. In doubles, in the target shape's frame. A terrain or triangle mesh is
// the same sweep against each of its triangles under the swept box (each triangle is convex), the earliest
// touch winning.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

V cross(const V& u, const V& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// The point of triangle t0 t1 t2 closest to p, by the region of the triangle p projects into.
V closestOnTriangle(const V& p, const V& t0, const V& t1, const V& t2) {
    const V ab = t1 - t0, ac = t2 - t0, ap = p - t0;
    const double d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return t0;
    const V bp = p - t1;
    const double d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return t1;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t0 + ab * (d1 / (d1 - d3));
    const V cp = p - t2;
    const double d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return t2;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t0 + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return t1 + (t2 - t1) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double sum = va + vb + vc;
    if (!(sum > 0)) return t0;  // a degenerate triangle: its edges give the answer
    return t0 + ab * (vb / sum) + ac * (vc / sum);
}

// Segment p0 p1 against the triangle t0 t1 t2: the crossing point when the segment passes through it, else
// the nearest of the segment's ends against the triangle and the segment against the triangle's edges.
Closest toTriangle(const V& p0, const V& p1, const V& t0, const V& t1, const V& t2) {
    const V n = cross(t1 - t0, t2 - t0);
    const double s0 = n.dot(p0 - t0), s1 = n.dot(p1 - t0);
    if ((s0 < 0) != (s1 < 0) && s0 != s1) {
        const V x = p0 + (p1 - p0) * (s0 / (s0 - s1));
        const V on = closestOnTriangle(x, t0, t1, t2);
        const V off = on - x;
        if (off.dot(off) <= 1e-24) return {x, x};
    }
    Closest best{p0, closestOnTriangle(p0, t0, t1, t2)};
    auto gap2 = [](const Closest& c) { return (c.q - c.c).dot(c.q - c.c); };
    double bestGap = gap2(best);
    auto consider = [&](const Closest& c) {
        const double g = gap2(c);
        if (g < bestGap) {
            bestGap = g;
            best = c;
        }
    };
    consider({p1, closestOnTriangle(p1, t0, t1, t2)});
    consider(toSegment(p0, p1, t0, t1));
    consider(toSegment(p0, p1, t1, t2));
    consider(toSegment(p0, p1, t2, t0));
    return best;
}

// Conservative advancement of the moving core a0 b0 by m against a convex target given by `closest` (the
// closest points at a fraction of the move), the cores touching at the distance `reach`. The fraction and
// the closest points at the touch; false for a miss before maxFraction or a start touching or inside.
template <class F>
bool advance(F&& closest, const V& m, double reach, double maxFraction, double& fraction, Closest& at) {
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
        if (gap <= kTouch) {
            if (t <= 0 || t >= maxFraction) return false;
            fraction = t;
            at = c;
            return true;
        }
        const double closing = -m.dot(between * (1.0 / dist));
        if (closing <= 0) return false;  // moving apart along the line between them: never touches
        t += gap / closing;
        if (t >= maxFraction) return false;
    }
    return false;
}

// Gathers the triangles of a terrain or triangle mesh under a box of its own frame.
struct TriangleGather : btTriangleCallback {
    std::vector<std::array<V, 3>> triangles;
    void processTriangle(btVector3* t, int /*part*/, int /*index*/) override {
        triangles.push_back({of(t[0]), of(t[1]), of(t[2])});
    }
};

}  // namespace

// A terrain or a static triangle mesh (concave shapes: swept against triangle by triangle).
bool isTriangleSurface(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == TERRAIN_SHAPE_PROXYTYPE || type == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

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
    double t = 0;
    Closest at;
    auto report = [&](double offset) {
        const V between = at.q - at.c;
        const V n = between * (1.0 / std::sqrt(between.dot(between)));
        fraction = static_cast<btScalar>(t);
        point = pose * bt3(at.c + n * offset);
        normal = basis * bt3(n);
        return true;
    };
    if (isTriangleSurface(shape)) {
        const auto& concave = static_cast<const btConcaveShape&>(shape);
        V lo = a0, hi = a0;
        for (const V& p : {b0, a0 + m * maxFraction, b0 + m * maxFraction}) {
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        const V grow{reach + 1e-4, reach + 1e-4, reach + 1e-4};
        TriangleGather gather;
        concave.processAllTriangles(&gather, bt3(lo - grow), bt3(hi + grow));
        double best = maxFraction;
        bool found = false;
        for (const auto& tri : gather.triangles) {
            double f;
            Closest c;
            auto closest = [&](double u) {
                return toTriangle(a0 + m * u, b0 + m * u, tri[0], tri[1], tri[2]);
            };
            if (!advance(closest, m, reach, best, f, c)) continue;
            best = f;
            at = c;
            found = true;
        }
        if (!found) return false;
        t = best;
        return report(0.0);
    }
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
    auto closest = [&](double u) {
        const V p0 = a0 + m * u, p1 = b0 + m * u;
        if (type == BOX_SHAPE_PROXYTYPE) return toBox(p0, p1, h);
        if (type == SPHERE_SHAPE_PROXYTYPE) return toPoint(p0, p1);
        return toSegment(p0, p1, c0, c1);
    };
    if (!advance(closest, m, reach, maxFraction, t, at)) return false;
    return report(reach - radius);
}

}  // namespace engine
