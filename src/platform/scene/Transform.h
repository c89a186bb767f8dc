#pragma once
// Position, rotation and scale of an object, with its parent and ordered children.
// World values are cached and recomputed on demand; a change invalidates the subtree.

#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // ---- hierarchy -------------------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (true) or the local values (false).
    void setParent(Transform* newParent, bool worldPositionStays = true);
    // Counts parent changes of every transform: look-ups of root objects keep their list until it moves.
    static unsigned long long parentChanges() { return parentChanges_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // A direct child by name, or a path of names "a/b/c".
    Transform* find(std::string_view nameOrPath) const;
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void detachChildren();
    const std::vector<Transform*>& children() const { return children_; }

    // ---- local values ----------------------------------------------------------------------------
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& e);

    // ---- world values ----------------------------------------------------------------------------
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& e);
    Vector3 lossyScale() const;
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void setForward(const Vector3& f);
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // ---- operations -----------------------------------------------------------------------------
    void translate(const Vector3& delta, Space space = Space::Self);
    void rotate(const Vector3& eulers, Space space = Space::Self);
    void rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float angle);
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 inverseTransformDirection(const Vector3& d) const;

    // Bumped whenever the world pose of this transform may have changed (its own or an ancestor's
    // change); physics compares it to teleport bodies that code moved directly.
    unsigned long long worldVersion() const;
    // The latest version given to any transform: while it stays the same, no transform has moved.
    static unsigned long long latestWorldVersion();

  private:
    static inline unsigned long long parentChanges_ = 0;
    friend class GameObject;
    friend class Engine;
    void invalidate();
    void markDirty();
    void updateWorld() const;
    void removeChild(Transform* c);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    mutable bool worldDirty_ = true;
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_ = Quaternion::identity();
    // Stamped when this transform's own pose or parent changes; the world version is the latest stamp on
    // the way up to the root, so a change stamps one node rather than its whole subtree.
    unsigned long long ownVersion_ = 1;
};

}  // namespace engine
