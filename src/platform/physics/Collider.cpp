/*
 * Turns collider settings into Bullet shapes, inside tests and world-space triangles. Setters that
 * alter the shape end in shapeChanged, which marks it dirty and tells the physics world if the
 * collider is registered. buildShape then makes the Bullet shape and, for boxes, spheres and
 * capsules, caches the scaled sizes that the inside tests read, so those answer for the last built
 * shape. appendTriangles reads the transform afresh and needs no built shape. Concave mesh and
 * terrain shapes point into arrays the collider owns, so those arrays must outlive the shape.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

namespace {

float maxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Appends a triangle whose front face looks away from `inside` (for convex solids).
void addOutward(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                const Vector3& inside) {
    // The normal of a, b, c is compared with the direction from the inside point to the triangle.
    // With inside (0,0,-1) and a, b, c at (0,0,0), (1,0,0), (0,1,0), the normal is (0,0,1) and the
    // dot product 1, so the order stays; a negative one swaps b and c.
    const Vector3 n = Vector3::cross(b - a, c - a);
    const Vector3 centroid = (a + b + c) / 3.0f;
    out.push_back(a);
    if (Vector3::dot(n, centroid - inside) >= 0.0f) {
        out.push_back(b);
        out.push_back(c);
    } else {
        out.push_back(c);
        out.push_back(b);
    }
}

// A low-poly ellipsoid-like solid around `center`: rings of points at polar angles, the upper half lifted by
// `halfSegment` along `axis` and the lower half lowered (a capsule; 0 gives a sphere).
void addRoundSolid(std::vector<Vector3>& out, const Vector3& center, const Quaternion& rot, int axis, float r,
                   float halfSegment) {
    constexpr int kSegments = 8;
    constexpr int kRings = 7;  // polar angles 0, 30, 60, 90 (upper), 90 (lower), 120, 150, 180
    // 90 stands twice on purpose: ring 3 is lifted and ring 4 lowered, so the band between them is
    // the straight wall of a capsule. With a half segment of 0 both rings coincide.
    const float angles[kRings + 1] = {0, 30, 60, 90, 90, 120, 150, 180};
    auto local = [&](float polarDeg, float azimuth, bool upper) {
        const float p = polarDeg * 3.14159265f / 180.0f;
        // Polar angle 0 is the tip on the positive axis: radius 0.5 and half segment 0.5 put it at
        // 1.0, half of a capsule 2 high.
        const float along = std::cos(p) * r + (upper ? halfSegment : -halfSegment);
        const float across = std::sin(p) * r;
        Vector3 v;
        const float u = std::cos(azimuth) * across;
        const float w = std::sin(azimuth) * across;
        if (axis == 0)
            v = {along, u, w};
        else if (axis == 2)
            v = {u, w, along};
        else
            v = {u, along, w};
        return center + rot * v;
    };
    for (int ring = 0; ring < kRings; ++ring) {
        // Must match the angle table: indices 0 to 3 belong to the upper half, 4 to 7 to the
        // lower.
        const bool upper0 = ring < 4;
        const bool upper1 = ring + 1 < 4;
        for (int s = 0; s < kSegments; ++s) {
            const float a0 = 2.0f * 3.14159265f * static_cast<float>(s) / kSegments;
            const float a1 = 2.0f * 3.14159265f * static_cast<float>(s + 1) / kSegments;
            const Vector3 p00 = local(angles[ring], a0, upper0);
            const Vector3 p01 = local(angles[ring], a1, upper0);
            const Vector3 p10 = local(angles[ring + 1], a0, upper1);
            const Vector3 p11 = local(angles[ring + 1], a1, upper1);
            // At a pole a ring shrinks to one point, so one triangle of each quad has no area and
            // is dropped here. A unit sphere at the origin gives 7 * 16 - 2 * 8 = 96 triangles.
            if (Vector3::sqrDistance(p00, p01) > 1e-12f) addOutward(out, p00, p10, p01, center);
            if (Vector3::sqrDistance(p10, p11) > 1e-12f) addOutward(out, p01, p10, p11, center);
        }
    }
}

// The Bullet array holds raw pointers into the two vectors, not copies, so the three live and die
// together and the vectors must not grow once the array is set up.
struct MeshData {
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

}  // namespace

// ---- Bounds -----------------------------------------------------------------------------------------------

Bounds Bounds::fromMinMax(const Vector3& mn, const Vector3& mx) {
    Bounds b;
    // Fields are set directly because the two-argument constructor takes a full size, not extents.
    // Each axis needs mn <= mx: swapped corners give negative extents, and contains then rejects
    // all points.
    b.center = (mn + mx) * 0.5f;
    b.extents = (mx - mn) * 0.5f;
    return b;
}

bool Bounds::contains(const Vector3& p) const {
    const Vector3 mn = min();
    const Vector3 mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Axis-aligned boxes meet exactly when their intervals overlap on all three axes; one gap is
    // enough to part them.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::closestPoint(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

float Bounds::sqrDistance(const Vector3& p) const {
    return Vector3::sqrDistance(p, closestPoint(p));
}

void Bounds::encapsulate(const Vector3& p) {
    *this = fromMinMax(Vector3::min(min(), p), Vector3::max(max(), p));
}

void Bounds::encapsulate(const Bounds& b) {
    // Two opposite corners are enough, since the other six lie within the box they span.
    encapsulate(b.min());
    encapsulate(b.max());
}

void Bounds::expand(float amount) {
    // Extents are half the size, so half the amount is added: expand(1) takes a size of 2 to 3.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

// ---- PhysicMaterial -------------------------------------------------------------------------------------

float PhysicMaterial::combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    // Relies on the order in which the enumerators are declared. Friction 0.6 with Average against
    // 0.5 with Multiply picks Multiply and gives 0.3, whichever side comes first.
    switch (std::max(ma, mb)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only by a value outside the enum, which then counts as Average.
    return (a + b) * 0.5f;
}

// ---- Collider -------------------------------------------------------------------------------------------

Collider::~Collider() {
    // This covers a collider destroyed while still registered. existing() may give null, in which
    // case there is no world to leave.
    if (registered_) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(*this);
    }
}

void Collider::setIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    shapeChanged();
}

PhysicMaterial& Collider::material() {
    // Copies on first use, or starts from the defaults when there is no material: "Ice" becomes
    // "Ice (Instance)". Later calls return the same copy until setSharedMaterial replaces it, so
    // don't hold the reference across that call.
    if (!material_ || !ownMaterial_) {
        material_ = std::make_shared<PhysicMaterial>(material_ ? *material_ : PhysicMaterial());
        material_->name += " (Instance)";
        ownMaterial_ = true;
    }
    return *material_;
}

void Collider::setSharedMaterial(std::shared_ptr<PhysicMaterial> m) {
    material_ = std::move(m);
    // Clearing the flag makes the next material() call copy m instead of changing it for its other
    // users. The shape doesn't depend on the material, so no rebuild is asked for.
    ownMaterial_ = false;
}

void Collider::setMaterial(const PhysicMaterial& m) {
    // Overwrites the collider's own copy, name included; m itself is not kept.
    material() = m;
}

Vector3 Collider::shapeWorldPosition() const {
    const Transform& t = transform();
    // The offset is scaled first, then rotated: centre (0,1,0) at scale 2 lies 2 units along the
    // object's own up axis. A terrain's offset is left unscaled because its shape ignores the
    // object's scale too.
    const Vector3 offset =
        kind() == Kind::Terrain ? shapeOffset() : Vector3::scale(t.lossyScale(), shapeOffset());
    return t.position() + t.rotation() * offset;
}

Quaternion Collider::shapeWorldRotation() const {
    return transform().rotation();
}

bool Collider::containsPoint(const Vector3& worldPoint) const {
    if (kind() == Kind::Mesh || kind() == Kind::Terrain) return false;
    // Undoes position and rotation but not scale, because containsScaled compares with sizes that
    // already include it.
    const Vector3 local = Quaternion::inverse(shapeWorldRotation()) * (worldPoint - shapeWorldPosition());
    return containsLocal(local);
}

bool Collider::containsLocal(const Vector3& p) const {
    return containsScaled(p);
}

Vector3 Collider::closestPointOnBounds(const Vector3& p) const {
    return bounds().closestPoint(p);
}

void Collider::shapeChanged() {
    // Set even when the collider is not registered, so a change made while it is out of the world
    // is not lost.
    shapeDirty_ = true;
    if (registered_) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->colliderChanged(*this);
    }
}

void Collider::engineEnable() {
    PhysicsWorld::get().addCollider(*this);
}

void Collider::engineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(*this);
}

void Collider::engineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(*this);
}

// ---- BoxCollider -----------------------------------------------------------------------------------------

void BoxCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& s) {
    size_ = s;
    shapeChanged();
}

btCollisionShape* BoxCollider::buildShape(const Vector3& scale) {
    // Absolute values, since a mirrored box is the same box: size 2 at scale -3 gives a half size
    // of 3.
    scaledHalf_ =
        Vector3(std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)) *
        0.5f;
    // The thinnest axis sets the margin: a half size of 0.5 gives the full 0.04, 0.1 gives 0.02,
    // and a flat box with 0 still gets 0.0001.
    const float minHalf = std::min({scaledHalf_.x, scaledHalf_.y, scaledHalf_.z});
    auto* box = new btBoxShape(btVector3(scaledHalf_.x, scaledHalf_.y, scaledHalf_.z));
    // The margin lies inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(0.04f, std::max(minHalf * 0.2f, 1e-4f)));
    return box;
}

bool BoxCollider::containsScaled(const Vector3& p) const {
    // Strict comparison: a point on the surface is outside, and a box with no thickness contains
    // nothing.
    return std::fabs(p.x) < scaledHalf_.x && std::fabs(p.y) < scaledHalf_.y && std::fabs(p.z) < scaledHalf_.z;
}

void BoxCollider::appendTriangles(std::vector<Vector3>& out) const {
    const Vector3 c = shapeWorldPosition();
    const Quaternion r = shapeWorldRotation();
    // Components may be negative under a mirrored scale. That only renames the corners, as
    // addOutward settles the winding from the centre.
    const Vector3 s = Vector3::scale(transform().lossyScale(), size_) * 0.5f;
    auto corner = [&](int i) {
        // Each set bit picks the positive side: corner 5 (binary 101) is +x, -y, +z.
        return c + r * Vector3((i & 1) ? s.x : -s.x, (i & 2) ? s.y : -s.y, (i & 4) ? s.z : -s.z);
    };
    // Faces as corner quads (bit 0 x, bit 1 y, bit 2 z).
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    // Each quad lists its corners around the edge, so neighbours differ in one bit and the cut
    // from f[0] to f[2] is a true diagonal. Six faces give 12 triangles.
    for (const auto& f : faces) {
        addOutward(out, corner(f[0]), corner(f[1]), corner(f[2]), c);
        addOutward(out, corner(f[0]), corner(f[2]), corner(f[3]), c);
    }
}

// ---- SphereCollider --------------------------------------------------------------------------------------

void SphereCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

btCollisionShape* SphereCollider::buildShape(const Vector3& scale) {
    // A sphere can't become an ellipsoid, so the largest axis scale wins: radius 0.5 at scale
    // (1,2,3) gives 1.5. The floor keeps the Bullet shape from having a zero radius.
    scaledRadius_ = std::max(1e-4f, std::fabs(radius_) * std::max({scale.x, scale.y, scale.z}));
    return new btSphereShape(scaledRadius_);
}

bool SphereCollider::containsScaled(const Vector3& p) const {
    return p.sqrMagnitude() < scaledRadius_ * scaledRadius_;
}

void SphereCollider::appendTriangles(std::vector<Vector3>& out) const {
    const Vector3 s = transform().lossyScale();
    // With a half segment of 0 the axis only decides where the poles of the rings lie.
    addRoundSolid(out, shapeWorldPosition(), shapeWorldRotation(), 1,
                  std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}), 0.0f);
}

// ---- CapsuleCollider -------------------------------------------------------------------------------------

void CapsuleCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::warning("CapsuleCollider on {0}: direction {1} must be 0, 1 or 2, kept {2}", name(), axis,
                     direction_);
        return;
    }
    direction_ = axis;
    shapeChanged();
}

btCollisionShape* CapsuleCollider::buildShape(const Vector3& scale) {
    // Height follows the scale of the capsule's own axis, the radius the larger scale of the other
    // two. Radius 0.5 and height 2 along y at scale (1,3,2) give radius 1, height 6 and a half
    // segment of 6 / 2 - 1 = 2.
    float axisScale = scale.y;
    float radial = maxAbs(scale.x, scale.z);
    if (direction_ == 0) {
        axisScale = scale.x;
        radial = maxAbs(scale.y, scale.z);
    } else if (direction_ == 2) {
        axisScale = scale.z;
        radial = maxAbs(scale.x, scale.y);
    }
    scaledRadius_ = std::max(1e-4f, std::fabs(radius_) * radial);
    const float h = std::fabs(height_ * axisScale);
    // A capsule no taller than its two caps is clamped to a half segment of 0 and becomes a
    // sphere, whose radius then outweighs the height.
    scaledHalfSegment_ = std::max(0.0f, h * 0.5f - scaledRadius_);
    // Bullet's capsules take the distance between the cap centres, not the total height.
    const float segment = scaledHalfSegment_ * 2.0f;
    if (direction_ == 0) return new btCapsuleShapeX(scaledRadius_, segment);
    if (direction_ == 2) return new btCapsuleShapeZ(scaledRadius_, segment);
    return new btCapsuleShape(scaledRadius_, segment);
}

bool CapsuleCollider::containsScaled(const Vector3& p) const {
    Vector3 q = p;
    // A reference into q, so the next line folds the straight part away and leaves a plain sphere
    // test. With half segment 2 and radius 1, a point 2.5 up the axis becomes 0.5 and is inside;
    // one at 3.5 becomes 1.5 and is outside.
    float& along = direction_ == 0 ? q.x : (direction_ == 2 ? q.z : q.y);
    along = std::max(0.0f, std::fabs(along) - scaledHalfSegment_);
    return q.sqrMagnitude() < scaledRadius_ * scaledRadius_;
}

void CapsuleCollider::worldSegment(Vector3& a, Vector3& b, float& r) const {
    const Vector3 axis =
        direction_ == 0 ? Vector3::right() : (direction_ == 2 ? Vector3::forward() : Vector3::up());
    const Vector3 c = shapeWorldPosition();
    // Uses the cached half segment, so the ends match the last built shape. a is the end on the
    // negative side; for a capsule clamped to a sphere both ends are the centre.
    const Vector3 d = shapeWorldRotation() * axis * scaledHalfSegment_;
    a = c - d;
    b = c + d;
    r = scaledRadius_;
}

void CapsuleCollider::appendTriangles(std::vector<Vector3>& out) const {
    const Vector3 s = transform().lossyScale();
    // Repeats the sizing of buildShape from the current scale instead of reading the cached
    // values, which may be older than the transform.
    float axisScale = std::fabs(s.y), radial = maxAbs(s.x, s.z);
    if (direction_ == 0) {
        axisScale = std::fabs(s.x);
        radial = maxAbs(s.y, s.z);
    } else if (direction_ == 2) {
        axisScale = std::fabs(s.z);
        radial = maxAbs(s.x, s.y);
    }
    const float r = std::fabs(radius_) * radial;
    const float half = std::max(0.0f, std::fabs(height_ * axisScale) * 0.5f - r);
    addRoundSolid(out, shapeWorldPosition(), shapeWorldRotation(), direction_, r, half);
}

// ---- MeshCollider ----------------------------------------------------------------------------------------

MeshCollider::~MeshCollider() {
    // Must happen here and before freeMeshData: the Bullet shape reads that data, and the base
    // destructor would take the collider out of the world only after it was gone.
    if (inWorld()) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(*this);
    }
    freeMeshData();
}

void MeshCollider::freeMeshData() {
    // The cast is needed because deleting through a void pointer would not run the destructors of
    // the vectors. The pointer is reset because both buildShape and the destructor come here.
    delete static_cast<MeshData*>(meshData_);
    meshData_ = nullptr;
}

void MeshCollider::setSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

void MeshCollider::setConvex(bool value) {
    convex_ = value;
    shapeChanged();
}

btCollisionShape* MeshCollider::buildShape(const Vector3& scale) {
    // The shape from the previous build may point into this data, so it must be out of use before
    // a rebuild starts.
    freeMeshData();
    if (!mesh_ || mesh_->triangles.size() < 3 || mesh_->vertices.empty()) {
        Log::warning("MeshCollider on {0}: no mesh, so it collides with nothing", name());
        return nullptr;
    }
    const int vertexCount = static_cast<int>(mesh_->vertices.size());
    if (convex_) {
        // The hull copies its points, so no MeshData is kept for it. Passing false puts off the
        // bounds update for each point; the single recalcLocalAabb after the loop makes up for it
        // and must stay.
        auto* hull = new btConvexHullShape();
        for (const Vector3& v : mesh_->vertices)
            hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
        hull->recalcLocalAabb();
        return hull;
    }
    // The shape is built at the signed scale, so a mirrored object gets a mirrored mesh with its
    // triangles turned to keep their front faces.
    const Vector3 raw = transform().lossyScale();
    // An odd number of negative axes mirrors the mesh: (-1,1,1) does, while (-1,-1,1) is only a
    // half turn and keeps the winding.
    const bool mirrored = raw.x * raw.y * raw.z < 0.0f;
    auto* data = new MeshData();
    data->vertices.reserve(mesh_->vertices.size() * 3);
    for (const Vector3& v : mesh_->vertices) {
        data->vertices.push_back(v.x * raw.x);
        data->vertices.push_back(v.y * raw.y);
        data->vertices.push_back(v.z * raw.z);
    }
    // Rounds down, so leftover indices are ignored: 7 indices make 2 triangles.
    const std::size_t triCount = mesh_->triangles.size() / 3;
    data->indices.reserve(triCount * 3);
    for (std::size_t t = 0; t < triCount; ++t) {
        const int a = mesh_->triangles[t * 3], b = mesh_->triangles[t * 3 + 1],
                  c = mesh_->triangles[t * 3 + 2];
        // Bullet would read outside the vertex array through such an index, so the whole triangle
        // is left out.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            Log::warning("MeshCollider on {0}: triangle {1} indexes past the {2} vertices, skipped", name(),
                         t, vertexCount);
            continue;
        }
        data->indices.push_back(a);
        data->indices.push_back(mirrored ? c : b);
        data->indices.push_back(mirrored ? b : c);
    }
    // Every triangle was skipped. meshData_ doesn't hold the data yet, so it has to be deleted
    // here.
    if (data->indices.empty()) {
        delete data;
        return nullptr;
    }
    // Describes the two vectors to Bullet by address and stride. From here on they must keep their
    // buffers, so the filling has to be finished first.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = vertexCount;
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data->array.addIndexedMesh(part, PHY_INTEGER);
    // Keeps the arrays alive for as long as the shape returned below reads them.
    meshData_ = data;
    return new btBvhTriangleMeshShape(&data->array, true);
}

void MeshCollider::appendTriangles(std::vector<Vector3>& out) const {
    if (!mesh_) return;
    // The matrix already carries scale, rotation and position; the scale is read separately only
    // to find out whether the winding must be turned. A convex collider also gives its mesh
    // triangles here, not those of the hull.
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector3 raw = transform().lossyScale();
    const bool mirrored = raw.x * raw.y * raw.z < 0.0f;
    const int n = static_cast<int>(mesh_->vertices.size());
    // Writing the test as t + 2 < size avoids an unsigned underflow on an empty list and stops
    // before an incomplete triangle.
    for (std::size_t t = 0; t + 2 < mesh_->triangles.size(); t += 3) {
        const int a = mesh_->triangles[t], b = mesh_->triangles[t + 1], c = mesh_->triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        out.push_back(m.multiplyPoint3x4(mesh_->vertices[static_cast<std::size_t>(a)]));
        out.push_back(m.multiplyPoint3x4(mesh_->vertices[static_cast<std::size_t>(mirrored ? c : b)]));
        out.push_back(m.multiplyPoint3x4(mesh_->vertices[static_cast<std::size_t>(mirrored ? b : c)]));
    }
}

// ---- TerrainCollider -------------------------------------------------------------------------------------

TerrainCollider::~TerrainCollider() {
    // The height field reads heights_, which is destroyed before the base destructor runs, so the
    // collider has to leave the world here.
    if (inWorld()) {
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(*this);
    }
}

void TerrainCollider::setTerrainData(std::shared_ptr<TerrainData> data) {
    data_ = std::move(data);
    shapeChanged();
}

Vector3 TerrainCollider::shapeOffset() const {
    if (!data_) return Vector3::zero();
    const Vector3 s = data_->size();
    // Bullet centres a height field on the middle of its box, while the object's position is the
    // corner. Size (100,20,100) gives (50,10,50). The height floor must stay equal to the one in
    // buildShape, or the surface would shift vertically.
    return {s.x * 0.5f, std::max(s.y, 1e-3f) * 0.5f, s.z * 0.5f};
}

btCollisionShape* TerrainCollider::buildShape(const Vector3& /*scale*/) {
    if (!data_) {
        // The data found on the Terrain component is stored, so shapeOffset and appendTriangles
        // work from it afterwards.
        if (auto* t = getComponent<Terrain>()) data_ = t->terrainData;
    }
    if (!data_) {
        Log::warning("TerrainCollider on {0}: no terrain data, so it collides with nothing", name());
        return nullptr;
    }
    const int res = data_->heightmapResolution();
    const Vector3 size = data_->size();
    // Bullet reads this array in place, so it has to live as long as the shape. Rows run along z:
    // with a resolution of 3, the sample at x 1, z 2 is at index 7.
    heights_.assign(static_cast<std::size_t>(res) * static_cast<std::size_t>(res), 0.0f);
    for (int z = 0; z < res; ++z) {
        for (int x = 0; x < res; ++x)
            heights_[static_cast<std::size_t>(z * res + x)] = data_->getHeight(x, z);
    }
    // Records which version of the terrain data the copied heights came from.
    builtDataVersion_ = data_->version();
    const float maxHeight = std::max(size.y, 1e-3f);
    auto* field = new btHeightfieldTerrainShape(res, res, heights_.data(), 0.0f, maxHeight, 1, false);
    // Samples sit on the cell borders, so there is one cell fewer than samples: 101 samples over
    // 100 units give a spacing of 1. Height keeps a scale of 1 because the samples are used as
    // they are.
    const float step = static_cast<float>(res - 1);
    field->setLocalScaling(btVector3(size.x / step, 1.0f, size.z / step));
    return field;
}

void TerrainCollider::appendTriangles(std::vector<Vector3>& out) const {
    if (!data_) return;
    const int res = data_->heightmapResolution();
    const Vector3 size = data_->size();
    // Starts from the corner, not from shapeWorldPosition, which is the middle of the field.
    const Vector3 corner = transform().position();
    const float dx = size.x / static_cast<float>(res - 1);
    const float dz = size.z / static_cast<float>(res - 1);
    auto v = [&](int x, int z) {
        return corner +
               Vector3(static_cast<float>(x) * dx, data_->getHeight(x, z), static_cast<float>(z) * dz);
    };
    for (int z = 0; z + 1 < res; ++z) {
        for (int x = 0; x + 1 < res; ++x) {
            // Both triangles of a cell are ordered so that their normals point up: on flat ground
            // the edges +z and +x give a cross product along +y. A resolution of 3 yields 4 cells
            // and 8 triangles.
            out.push_back(v(x, z));
            out.push_back(v(x, z + 1));
            out.push_back(v(x + 1, z));
            out.push_back(v(x + 1, z));
            out.push_back(v(x, z + 1));
            out.push_back(v(x + 1, z + 1));
        }
    }
}

}  // namespace engine
