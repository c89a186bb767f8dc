/*
 * Keeps a tree of local positions, rotations and scales and derives world values from it on
 * demand. Setters store local values, then call invalidate, which stamps the node with a new
 * version and marks its subtree dirty. World getters go through updateWorld, which recomputes a
 * dirty node after its ancestors and caches the result. World setters convert their argument
 * through the parent into local values, so the local ones remain the single source. Reparenting
 * can also switch objects on or off through the engine.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// One rising counter serves all transforms, so a newer change has a higher number whichever node
// it was made on.
unsigned long long latestVersion = 1;
unsigned long long nextWorldVersion() {
    return ++latestVersion;
}

// Splits off the first path segment: "a/b/c" gives "a" and "b/c". Without a slash the rest is
// empty, which tells find that it has reached the last segment.
void splitFirst(std::string_view path, std::string_view& head, std::string_view& rest) {
    auto slash = path.find('/');
    head = path.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}
}  // namespace

unsigned long long Transform::latestWorldVersion() {
    return latestVersion;
}

// ---- hierarchy ----------------------------------------------------------------------------------

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // isChildOf counts the node itself, so parenting a transform to itself is refused too.
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // The world values must be read before parent_ changes, because the getters compute them
    // through the current parent. The active state below is sampled early for the same reason.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    const bool wasActive = owner_->activeInHierarchy();
    ++parentChanges_;
    if (parent_) parent_->removeChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            Quaternion parentRot = parent_->rotation();
            Quaternion inv = Quaternion::inverse(parentRot);
            // Solves parent * local = world for the local rotation.
            localRotation_ = inv * worldRot;
            localPosition_ = parent_->inverseTransformPoint(worldPos);
            Vector3 ps = parent_->lossyScale();
            // Scale is divided per axis: world scale 6 under a parent scale of 2 gives 3. A parent
            // axis of 0 can't be undone, so the local value becomes 0 instead of infinity.
            auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the world pose is kept: a clean node placed under a dirty parent would
    // break the rule that markDirty relies on.
    invalidate();
    // Reparenting may change the active state in the hierarchy.
    if (Engine* e = Engine::current()) {
        const bool nowActive = owner_->activeInHierarchy();
        if (wasActive && !nowActive) {
            e->deactivate(*owner_);
        } else if (!wasActive && nowActive) {
            e->activate(*owner_);
        }
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Matches direct children only, one path segment per level. If two children are named "a" and the
// first has no "b", "a/b" still goes on to try the second.
Transform* Transform::find(std::string_view nameOrPath) const {
    std::string_view head, rest;
    splitFirst(nameOrPath, head, rest);
    for (Transform* c : children_) {
        if (c->owner_->name() == head) {
            if (rest.empty()) return c;
            if (Transform* deeper = c->find(rest)) return deeper;
        }
    }
    return nullptr;
}

// Starts at the node itself, so a transform counts as its own child here; setParent depends on
// that.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // The node is taken out first, so the index refers to the list without it. Moving A to 2 in A,
    // B, C, D leaves B, C, D and gives B, C, A, D. World values don't depend on sibling order, so
    // nothing is invalidated.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() {
    // The oversized index is clamped to the end of the list.
    setSiblingIndex(1 << 30);
}

void Transform::detachChildren() {
    // Works on a copy because each setParent call removes an entry from children_.
    auto copy = children_;
    for (Transform* c : copy) c->setParent(nullptr, true);
}

// Changes only the list; the child's own parent_ is set by setParent.
void Transform::removeChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

// ---- local values ---------------------------------------------------------------------------------

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    invalidate();
}
void Transform::setLocalRotation(const Quaternion& q) {
    // Normalizing on each store stops rounding errors from piling up when rotations are multiplied
    // again and again.
    localRotation_ = q.normalized();
    invalidate();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    invalidate();
}
Vector3 Transform::localEulerAngles() const {
    return localRotation_.eulerAngles();
}
void Transform::setLocalEulerAngles(const Vector3& e) {
    setLocalRotation(Quaternion::euler(e));
}

// ---- world values ---------------------------------------------------------------------------------

void Transform::invalidate() {
    // The stamp comes first and unconditionally, as markDirty returns early on a node that is
    // already dirty and the change would otherwise go unrecorded.
    ownVersion_ = nextWorldVersion();
    markDirty();
}

// A clean node implies a clean parent (a node cleans its parent first), so a dirty node's subtree is all
// dirty and the walk stops there.
void Transform::markDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

// A node moves when an ancestor does, so the newest stamp on the path to the root counts: own 5,
// parent 9, grandparent 12 gives 12. Descendants therefore need no stamp of their own when a
// parent changes.
unsigned long long Transform::worldVersion() const {
    unsigned long long v = ownVersion_;
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->ownVersion_);
    return v;
}

void Transform::updateWorld() const {
    if (!worldDirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent for its matrix cleans it first, which keeps a clean node from ever
        // having a dirty parent. Rotation is carried separately instead of being extracted from
        // the matrix, where scale is mixed in.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::position() const {
    return localToWorldMatrix().position();
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    invalidate();
}

Quaternion Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // Removes the parent's rotation from the left, so that multiplying it back in updateWorld
    // yields q.
    localRotation_ = parent_ ? (Quaternion::inverse(parent_->rotation()) * q).normalized() : q.normalized();
    invalidate();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // The order is free, since each conversion depends on the parent alone and not on the other
    // value.
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}
void Transform::setEulerAngles(const Vector3& e) {
    setRotation(Quaternion::euler(e));
}
Vector3 Transform::lossyScale() const {
    return localToWorldMatrix().lossyScale();
}
Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}
void Transform::setForward(const Vector3& f) {
    setRotation(Quaternion::lookRotation(f));
}

// ---- operations --------------------------------------------------------------------------------

void Transform::translate(const Vector3& delta, Space space) {
    if (space == Space::World) {
        setPosition(position() + delta);
    } else {
        // Moves along the object's own axes but ignores its scale: a delta of 2 moves 2 world
        // units even at scale 3.
        setPosition(position() + transformDirection(delta));
    }
}

void Transform::rotate(const Vector3& eulers, Space space) {
    const Quaternion q = Quaternion::euler(eulers);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as in the other
        // branch, about the world's.
        setLocalRotation(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * Quaternion::angleAxis(angle, axis));
    } else {
        setRotation(Quaternion::angleAxis(angle, axis) * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::angleAxis(angle, axis);
    // The offset is taken before the position changes. Turning by 180 degrees about the y axis
    // through the origin takes (1, 0, 0) to (-1, 0, 0), and the object's rotation turns by the
    // same amount.
    const Vector3 offset = position() - point;
    setPosition(point + q * offset);
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

// Applies scale, rotation and position; transformDirection applies rotation only, and
// transformVector leaves out just the position.
Vector3 Transform::transformPoint(const Vector3& p) const {
    return localToWorldMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::transformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::transformVector(const Vector3& v) const {
    return localToWorldMatrix().multiplyVector(v);
}
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    // The inverse is computed on each call, so converting many points is cheaper with one stored
    // worldToLocalMatrix.
    return localToWorldMatrix().inverse().multiplyPoint3x4(p);
}
Vector3 Transform::inverseTransformDirection(const Vector3& d) const {
    return Quaternion::inverse(rotation()) * d;
}

}  // namespace engine
