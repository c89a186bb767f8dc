#pragma once
// Colliders: the shapes of the physics world. A collider belongs to the nearest Rigidbody on its object or
// an ancestor (it moves with that body); without one it is static and follows its transform when code
// moves it. Triggers report overlaps instead of colliding.
//
// Shapes: BoxCollider, SphereCollider, CapsuleCollider, MeshCollider (single-sided triangles, or a convex
// hull), TerrainCollider (a height field). Sizes are local and scaled by the object's lossy scale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;
class TerrainData;

// ---- Bounds ----------------------------------------------------------------------------------------
// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    static Bounds fromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool contains(const Vector3& p) const;         // borders included
    bool intersects(const Bounds& other) const;    // touching counts
    Vector3 closestPoint(const Vector3& p) const;  // p itself when inside
    float sqrDistance(const Vector3& p) const;     // 0 inside
    void encapsulate(const Vector3& p);
    void encapsulate(const Bounds& b);
    void expand(float amount);  // grows the size by amount on every axis
};

// ---- materials ---------------------------------------------------------------------------------------
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Friction and bounce of a surface. The combine mode of the two parties in contact that ranks higher
// (Average < Minimum < Multiply < Maximum) decides. Changes apply to contacts from the next step on.
class PhysicMaterial {
  public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string n) : name(std::move(n)) {}

    std::string name = "Default";
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;  // the coefficient the solver uses
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};

// ---- Collider ---------------------------------------------------------------------------------------
class Collider : public Component {
  public:
    ~Collider() override;

    // ---- editor values
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value);
    // A static collider marked so goes into the navigation mesh bake of its level (walkable ground, walls
    // and obstacles alike; the slope decides what is walkable).
    bool navigationStatic = false;

    // The collider's own material: made from the shared one on first use, so changing it affects only
    // this collider. sharedMaterial() may be null (default friction 0.6, no bounce).
    PhysicMaterial& material();
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicMaterial> m);
    void setMaterial(const PhysicMaterial& m);

    // ---- state
    // World-space box around the shape (empty, centred on the object, while not in the world).
    Bounds bounds() const;
    // The body it moves with (its own object's or the nearest ancestor's), or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // True while the collider is part of the physics world (enabled on an active object).
    bool inWorld() const { return registered_; }
    // Whether a world point lies inside the solid shape (meshes and terrain contain nothing).
    bool containsPoint(const Vector3& worldPoint) const;
    // The point of the shape's bounds nearest to p.
    Vector3 closestPointOnBounds(const Vector3& p) const;

    // ---- used by the physics world ------------------------------------------------------------------
    enum class Kind { Box, Sphere, Capsule, Mesh, Terrain };
    virtual Kind kind() const = 0;
    // Solid shapes, convex meshes included, can be parts of a moving body's compound.
    virtual bool isConvex() const { return true; }
    // The shape's pose in world space: the object's pose with the centre offset applied (scale excluded;
    // the shape itself is built at scale).
    Vector3 shapeWorldPosition() const;
    Quaternion shapeWorldRotation() const;
    // Local offset of the shape's frame (the centre, or a terrain's middle), before scaling.
    virtual Vector3 shapeOffset() const { return Vector3::zero(); }
    // Builds the engine's shape at the object's current scale.
    virtual btCollisionShape* buildShape(const Vector3& scale) = 0;
    // Triangles of the shape in world space, for navigation baking (outward / upward faces).
    virtual void appendTriangles(std::vector<Vector3>& out) const = 0;
    std::uint64_t physicsId() const { return id_; }

  protected:
    Collider() = default;
    // Size or offset changed: the shape is rebuilt before the next step or query.
    void shapeChanged();
    bool containsLocal(const Vector3& localPoint) const;  // in the shape frame, at scale
    virtual bool containsScaled(const Vector3& /*p*/) const { return false; }

    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;
    bool enginePart() const override { return true; }

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    bool ownMaterial_ = false;

    // world bookkeeping (PhysicsWorld)
    bool registered_ = false;
    std::uint64_t id_ = 0;
    std::size_t slot_ = 0;                 // index in the world's collider list
    btCollisionShape* shape_ = nullptr;    // owned by the world
    btCollisionObject* object_ = nullptr;  // own object when standalone (static, trigger or concave)
    Rigidbody* body_ = nullptr;            // the body whose compound holds it, or that it follows
    bool inCompound_ = false;
    bool shapeDirty_ = true;
    bool movable_ = false;  // moved once by code or attached to a body: synced before queries
    unsigned long long syncedVersion_ = 0;
    int syncedLayer_ = 0;
    Vector3 builtScale_;
    Vector3 relPosition_;  // pose relative to the body (compound children)
    Quaternion relRotation_;
};

// ---- shapes ------------------------------------------------------------------------------------------
class BoxCollider : public Collider {
  public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);

    Kind kind() const override { return Kind::Box; }
    Vector3 shapeOffset() const override { return center_; }
    btCollisionShape* buildShape(const Vector3& scale) override;
    void appendTriangles(std::vector<Vector3>& out) const override;

  protected:
    bool containsScaled(const Vector3& p) const override;

  private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
    Vector3 scaledHalf_ = Vector3(0.5f, 0.5f, 0.5f);
};

class SphereCollider : public Collider {
  public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);

    Kind kind() const override { return Kind::Sphere; }
    Vector3 shapeOffset() const override { return center_; }
    btCollisionShape* buildShape(const Vector3& scale) override;
    void appendTriangles(std::vector<Vector3>& out) const override;

  protected:
    bool containsScaled(const Vector3& p) const override;

  private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float scaledRadius_ = 0.5f;
};

// Height is the total height, caps included; direction 0, 1, 2 is the local x, y or z axis.
class CapsuleCollider : public Collider {
  public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

    Kind kind() const override { return Kind::Capsule; }
    Vector3 shapeOffset() const override { return center_; }
    btCollisionShape* buildShape(const Vector3& scale) override;
    void appendTriangles(std::vector<Vector3>& out) const override;
    // World centres of the two cap spheres and the world radius, at scale.
    void worldSegment(Vector3& a, Vector3& b, float& r) const;

  protected:
    bool containsScaled(const Vector3& p) const override;

  private:
    Vector3 center_ = Vector3::zero();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    float scaledRadius_ = 0.5f;
    float scaledHalfSegment_ = 0.5f;  // half the distance between the cap centres
};

// Triangles for a mesh collider. A triangle's front face is the one its vertices turn clockwise on,
// seen from the front; rays only hit front faces.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices per triangle
};

class MeshCollider : public Collider {
  public:
    ~MeshCollider() override;
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    // A convex mesh collides as its hull, can be a trigger and can move with a body.
    bool convex() const { return convex_; }
    void setConvex(bool value);

    Kind kind() const override { return Kind::Mesh; }
    bool isConvex() const override { return convex_; }
    btCollisionShape* buildShape(const Vector3& scale) override;
    void appendTriangles(std::vector<Vector3>& out) const override;

  private:
    void freeMeshData();
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
    void* meshData_ = nullptr;  // the engine's triangle array, kept alive with the shape
};

// A height field over the terrain data's size, from the object's position (its corner).
class TerrainCollider : public Collider {
  public:
    ~TerrainCollider() override;
    const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
    void setTerrainData(std::shared_ptr<TerrainData> data);

    Kind kind() const override { return Kind::Terrain; }
    bool isConvex() const override { return false; }
    Vector3 shapeOffset() const override;
    btCollisionShape* buildShape(const Vector3& scale) override;
    void appendTriangles(std::vector<Vector3>& out) const override;
    // Re-reads the heights (TerrainData::setHeights calls it through the terrain).
    void refreshHeights() { shapeChanged(); }

  private:
    std::shared_ptr<TerrainData> data_;
    std::vector<float> heights_;  // the copy the height field reads
    unsigned long long builtDataVersion_ = 0;
    friend class PhysicsWorld;
};

}  // namespace engine
