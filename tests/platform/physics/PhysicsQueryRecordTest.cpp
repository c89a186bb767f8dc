// Every query kind on a fixed random scene of boxes, spheres and capsules (rotated, offset, on several
// layers, triggers among them, some moving with bodies), against the results recorded before. Faster query
// code must find the same colliders in the same order, with the same points, normals and distances: no
// rule may change.
//
// Rays and sweeps are exact against the primitives, and the record holds those exact results. (It first
// held Bullet's: its convex casts stopped up to 2 cm short of round shapes, rounded the boxes' edges by
// their 4 cm margin, and missed a few grazing touches, five sweeps of some 430 hitting a farther collider or
// none.) Each hit is also checked against the geometry to 1e-4: a ray's point lies on its collider's
// surface with the surface normal there and the distance from the origin; a sweep's point lies on its
// collider's surface and on the swept shape's surface where it has travelled the hit's distance, with the
// normal from the point toward the shape's core.
//
// To record afresh (only after a deliberate rule change): DH_RECORD_PHYSICS_QUERIES=<file> runs the
// queries and writes the table that PhysicsQueryRecord.inc holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

struct Row {
    int query;     // index of the query
    int kind;      // QueryKind
    int collider;  // index of the collider hit; -1 none (or false), -2 true
    float px, py, pz, nx, ny, nz, d;
};

enum QueryKind { Ray, RayAll, SphereCast, CapsuleCast, Overlap, CheckSphere, CheckCapsule };

const Row kRecorded[] = {
#include "platform/physics/PhysicsQueryRecord.inc"
};

struct Lcg {
    std::uint32_t s;
    explicit Lcg(std::uint32_t seed) : s(seed) {}
    float next() {
        s = 1664525u * s + 1013904223u;
        return static_cast<float>(static_cast<double>(s) / 4294967296.0);
    }
    float in(float a, float b) { return a + (b - a) * next(); }
    int pick(int n) { return std::min(n - 1, static_cast<int>(next() * static_cast<float>(n))); }
    Vector3 point(float h) { return {in(-h, h), in(-h, h), in(-h, h)}; }
    Vector3 direction() {
        for (;;) {
            const Vector3 v = point(1.0f);
            const float m = v.magnitude();
            if (m > 0.1f && m <= 1.0f) return v / m;
        }
    }
    Quaternion rotation() { return Quaternion::angleAxis(in(0.0f, 360.0f), direction()); }
};

// 120 colliders in a 24 m cube: standalone statics (some axis-aligned, some rotated, some scaled or with
// a centre offset), triggers, and a few kinematic bodies carrying one or two parts.
struct Scene {
    Engine e{EngineOptions::atFrameTime(0.02f)};
    std::vector<Collider*> colliders;

    Scene() {
        Log::setConsoleEnabled(false);
        Lcg r(2024);
        for (int i = 0; i < 120; ++i) {
            GameObject& g = e.createObject("c" + std::to_string(i));
            g.setLayer(r.pick(4));
            g.transform().setPosition(r.point(12.0f));
            if (r.next() < 0.6f) g.transform().setRotation(r.rotation());
            if (r.next() < 0.15f)
                g.transform().setLocalScale({r.in(0.5f, 2.0f), r.in(0.5f, 2.0f), r.in(0.5f, 2.0f)});
            Collider* c = nullptr;
            const int shape = i % 3;
            const Vector3 offset = r.next() < 0.3f ? r.point(0.8f) : Vector3::zero();
            if (shape == 0) {
                auto& b = g.addComponent<BoxCollider>();
                b.setSize({r.in(0.3f, 4.0f), r.in(0.3f, 4.0f), r.in(0.3f, 4.0f)});
                b.setCenter(offset);
                c = &b;
            } else if (shape == 1) {
                auto& s = g.addComponent<SphereCollider>();
                s.setRadius(r.in(0.2f, 2.0f));
                s.setCenter(offset);
                c = &s;
            } else {
                auto& k = g.addComponent<CapsuleCollider>();
                k.setRadius(r.in(0.2f, 1.0f));
                k.setHeight(r.in(0.5f, 5.0f));
                k.setDirection(r.pick(3));
                k.setCenter(offset);
                c = &k;
            }
            if (r.next() < 0.1f) c->setIsTrigger(true);
            colliders.push_back(c);
            // Every seventh object moves with a kinematic body; every fourteenth carries a second part.
            if (i % 7 == 3) {
                auto& rb = g.addComponent<Rigidbody>();
                rb.setIsKinematic(true);
                if (i % 14 == 3) {
                    GameObject& child = e.createObject("c" + std::to_string(i) + "part");
                    child.setLayer(g.layer());
                    child.transform().setParent(&g.transform(), false);
                    child.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
                    auto& s = child.addComponent<SphereCollider>();
                    s.setRadius(0.6f);
                    colliders.push_back(&s);
                }
            }
        }
    }

    int indexOf(const Collider* c) const {
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i] == c) return static_cast<int>(i);
        return -3;  // a collider the scene does not know
    }
};

int maskFor(Lcg& r) {
    const int masks[] = {Physics::AllLayers, 1 << 0, (1 << 1) | (1 << 2), ~(1 << 3), 1 << 3};
    return masks[r.pick(5)];
}

QueryTriggerInteraction triggersFor(Lcg& r) {
    const QueryTriggerInteraction t[] = {QueryTriggerInteraction::UseGlobal, QueryTriggerInteraction::Ignore,
                                         QueryTriggerInteraction::Collide};
    return t[r.pick(3)];
}

// How far a point lies off the collider's surface, and the surface normal there (`normal`).
float offSurface(const Collider& c, const Vector3& p, Vector3& normal) {
    const Vector3 s = c.transform().lossyScale();
    const Vector3 abs(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    float err = 0.0f;
    if (const auto* b = dynamic_cast<const BoxCollider*>(&c)) {
        const Quaternion r = c.shapeWorldRotation();
        const Vector3 local = Quaternion::inverse(r) * (p - c.shapeWorldPosition());
        const Vector3 half = Vector3::scale(b->size(), abs) * 0.5f;
        int face = 0;
        float nearest = 1e30f;
        for (int k = 0; k < 3; ++k) {
            const float off = std::fabs(std::fabs(local[k]) - half[k]);
            if (off < nearest) {
                nearest = off;
                face = k;
            }
            err = std::max(err, std::fabs(local[k]) - half[k]);  // outside the box
        }
        err = std::max(err, nearest);
        Vector3 n;
        n[face] = local[face] < 0 ? -1.0f : 1.0f;
        normal = r * n;
    } else if (const auto* sp = dynamic_cast<const SphereCollider*>(&c)) {
        const Vector3 centre = c.shapeWorldPosition();
        const float radius = std::fabs(sp->radius()) * std::max({abs.x, abs.y, abs.z});
        err = std::max(err, std::fabs(Vector3::distance(p, centre) - radius));
        normal = (p - centre).normalized();
    } else if (const auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        Vector3 a, b;
        float radius;
        cap->worldSegment(a, b, radius);
        const Vector3 ab = b - a;
        const float t =
            ab.sqrMagnitude() > 0 ? std::clamp(Vector3::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
        const Vector3 q = a + ab * t;
        err = std::max(err, std::fabs(Vector3::distance(p, q) - radius));
        normal = (p - q).normalized();
    }
    return err;
}

// How far a ray's hit lies off its collider's surface: the point's distance from the surface, the normal's
// difference from the surface normal there, and the distance's difference from the travelled length.
float surfaceError(const Collider& c, const Vector3& origin, const RaycastHit& h) {
    Vector3 normal;
    const float err = offSurface(c, h.point, normal);
    return std::max({err, std::fabs(Vector3::distance(origin, h.point) - h.distance),
                     Vector3::distance(normal, h.normal)});
}

// How far a sweep's hit is from the swept capsule (cap centres a and b, a sphere when they meet) touching
// its collider there: the point off the collider's surface, off the capsule's surface once it has travelled
// the hit's distance, and the normal off the line from the point to the capsule's core.
float sweepError(const Collider& c, const Vector3& a, const Vector3& b, float radius, const Vector3& dir,
                 const RaycastHit& h) {
    Vector3 normal;
    float err = offSurface(c, h.point, normal);
    const Vector3 a1 = a + dir * h.distance, b1 = b + dir * h.distance;
    const Vector3 ab = b1 - a1;
    const float t = ab.sqrMagnitude() > 0
                        ? std::clamp(Vector3::dot(h.point - a1, ab) / ab.sqrMagnitude(), 0.0f, 1.0f)
                        : 0.0f;
    const Vector3 core = a1 + ab * t;
    err = std::max(err, std::fabs(Vector3::distance(core, h.point) - radius));
    return std::max(err, Vector3::distance((core - h.point).normalized(), h.normal));
}

// Runs every query kind from one stream of random inputs and lists what each found; `rayError` gets the
// largest surfaceError of the ray hits.
std::vector<Row> runQueries(Scene& s, float& rayError, float& sweepWorst) {
    std::vector<Row> rows;
    rayError = 0.0f;
    sweepWorst = 0.0f;
    Lcg r(77);
    auto add = [&](int q, int kind, const RaycastHit* h, bool found) {
        Row row{q, kind, found ? s.indexOf(h ? h->collider() : nullptr) : -1, 0, 0, 0, 0, 0, 0, 0};
        if (found && h) {
            row.px = h->point.x;
            row.py = h->point.y;
            row.pz = h->point.z;
            row.nx = h->normal.x;
            row.ny = h->normal.y;
            row.nz = h->normal.z;
            row.d = h->distance;
        }
        rows.push_back(row);
    };
    for (int q = 0; q < 1500; ++q) {
        const int kind = q % 7;
        const Vector3 origin = r.point(14.0f);
        // Half of them aim at a collider (give or take), the others anywhere.
        Vector3 dir = r.direction();
        if (r.next() < 0.5f) {
            const Vector3 aim =
                s.colliders[static_cast<std::size_t>(r.pick(static_cast<int>(s.colliders.size())))]
                    ->transform()
                    .position() +
                r.point(1.0f);
            if ((aim - origin).magnitude() > 1e-3f) dir = (aim - origin).normalized();
        }
        const float length = r.next() < 0.1f ? Physics::Infinity : r.in(2.0f, 40.0f);
        const int mask = maskFor(r);
        const QueryTriggerInteraction triggers = triggersFor(r);
        const float radius = r.in(0.05f, 1.2f);
        const Vector3 other = origin + r.direction() * r.in(0.0f, 3.0f);
        RaycastHit hit;
        switch (kind) {
            case Ray: {
                const bool found = Physics::raycast(origin, dir, hit, length, mask, triggers);
                add(q, kind, &hit, found);
                if (found) rayError = std::max(rayError, surfaceError(*hit.collider(), origin, hit));
                break;
            }
            case RayAll: {
                const auto all = Physics::raycastAll(origin, dir, length, mask, triggers);
                if (all.empty()) add(q, kind, nullptr, false);
                for (const RaycastHit& h : all) {
                    add(q, kind, &h, true);
                    rayError = std::max(rayError, surfaceError(*h.collider(), origin, h));
                }
                break;
            }
            case SphereCast: {
                const bool found = Physics::sphereCast(origin, radius, dir, hit, length, mask, triggers);
                add(q, kind, &hit, found);
                if (found)
                    sweepWorst =
                        std::max(sweepWorst, sweepError(*hit.collider(), origin, origin, radius, dir, hit));
                break;
            }
            case CapsuleCast: {
                const bool found =
                    Physics::capsuleCast(origin, other, radius, dir, hit, length, mask, triggers);
                add(q, kind, &hit, found);
                if (found)
                    sweepWorst =
                        std::max(sweepWorst, sweepError(*hit.collider(), origin, other, radius, dir, hit));
                break;
            }
            case Overlap: {
                const auto found = Physics::overlapSphere(origin, radius * 2.0f, mask, triggers);
                if (found.empty()) add(q, kind, nullptr, false);
                for (Collider* c : found) rows.push_back({q, kind, s.indexOf(c), 0, 0, 0, 0, 0, 0, 0});
                break;
            }
            case CheckSphere:
                rows.push_back({q, kind,
                                Physics::checkSphere(origin, radius * 2.0f, mask, triggers) ? -2 : -1, 0, 0,
                                0, 0, 0, 0, 0});
                break;
            default:
                rows.push_back({q, kind,
                                Physics::checkCapsule(origin, other, radius, mask, triggers) ? -2 : -1, 0, 0,
                                0, 0, 0, 0, 0});
                break;
        }
    }
    return rows;
}

std::string describe(const Row& r) {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "query %d kind %d collider %d p (%.5f %.5f %.5f) n (%.5f %.5f %.5f) d %.5f", r.query,
                  r.kind, r.collider, r.px, r.py, r.pz, r.nx, r.ny, r.nz, r.d);
    return buf;
}

}  // namespace

TEST(PhysicsQueryRecordTest, EveryQueryKindFindsWhatItFoundBefore) {
    Scene scene;
    float rayError = 0.0f, sweepWorst = 0.0f;
    const std::vector<Row> rows = runQueries(scene, rayError, sweepWorst);
    if (const char* path = std::getenv("DH_RECORD_PHYSICS_QUERIES")) {
        std::FILE* f = std::fopen(path, "w");
        ASSERT_NE(f, nullptr) << path;
        std::fprintf(
            f,
            "// Recorded by PhysicsQueryRecordTest (DH_RECORD_PHYSICS_QUERIES): query, kind, collider,\n"
            "// point, normal, distance.\n");
        for (const Row& r : rows) {
            std::fprintf(f, "{%d, %d, %d, %.9g, %.9g, %.9g, %.9g, %.9g, %.9g, %.9g},\n", r.query, r.kind,
                         r.collider, r.px, r.py, r.pz, r.nx, r.ny, r.nz, r.d);
        }
        std::fclose(f);
        GTEST_SKIP() << "recorded " << rows.size() << " rows to " << path;
    }
    const std::size_t recorded = sizeof(kRecorded) / sizeof(kRecorded[0]);
    ASSERT_EQ(rows.size(), recorded);
    int hits = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& a = rows[i];
        const Row& b = kRecorded[i];
        const float at = 1e-4f, facing = 1e-4f;
        const bool same = a.query == b.query && a.kind == b.kind && a.collider == b.collider &&
                          std::fabs(a.px - b.px) <= at && std::fabs(a.py - b.py) <= at &&
                          std::fabs(a.pz - b.pz) <= at && std::fabs(a.nx - b.nx) <= facing &&
                          std::fabs(a.ny - b.ny) <= facing && std::fabs(a.nz - b.nz) <= facing &&
                          std::fabs(a.d - b.d) <= at;
        EXPECT_TRUE(same) << "now:    " << describe(a) << "\nbefore: " << describe(b);
        if (a.collider >= 0) ++hits;
    }
    // The scene is dense enough that most kinds hit something.
    EXPECT_GT(hits, 300);
    EXPECT_LT(rayError, 1e-4f);
    EXPECT_LT(sweepWorst, 1e-4f);
}
