/*
 * Works out a node's rectangle and anchored position afresh on each call from the parent's
 * rectangle, the anchors, the pivot and the size delta. Nothing derived is cached, so a change to
 * a parent shows at the next read. The recursion in rect() climbs until a direct parent has no
 * RectTransform. Since only the local position is stored, setters that must keep the anchored
 * position read it first and write it back last.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

void RectTransform::engineAwake() {
    if (Canvas* c = getComponent<Canvas>()) c->fitToScreen();
}

Canvas* RectTransform::canvas() const {
    return getComponentInParent<Canvas>();
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors add nothing and the size is the size delta alone.
    // With a parent 800 wide, anchors 0 and 1 and a size delta of -20, the width is 780, and a
    // pivot of 0.5 puts the left edge at -390.
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
    const Vector2 size = sizeDelta_ + parentSize * (anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect pr = parent->rect();
    // Stretched anchors are blended by the pivot. In a parent running from -400 to 400, an anchor
    // of 0.25 gives -400 + 800 × 0.25 = -200.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - anchorReference();
}

void RectTransform::setAnchoredPosition(const Vector2& v) {
    const Vector3 lp = localPosition();
    const Vector2 ref = anchorReference();
    setLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

void RectTransform::setAnchorMin(const Vector2& v) {
    // Must be read before the anchor changes, as it is derived from it; the write afterwards moves
    // the local position instead.
    const Vector2 ap = anchoredPosition();
    anchorMin_ = v;
    setAnchoredPosition(ap);
}

void RectTransform::setAnchorMax(const Vector2& v) {
    const Vector2 ap = anchoredPosition();
    anchorMax_ = v;
    setAnchoredPosition(ap);
}

void RectTransform::setPivot(const Vector2& v) {
    const Vector2 ap = anchoredPosition();
    pivot_ = v;
    setAnchoredPosition(ap);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_);
}

void RectTransform::setOffsetMin(const Vector2& v) {
    // Taken before the size delta changes, which offsetMin() depends on. The upper-right corner
    // stays put: with size delta 100, pivot 0.5 and anchored position 0, moving the offset from
    // -50 to -30 gives size delta 80 and position 10, so offsetMax() is still 50.
    const Vector2 offset = v - offsetMin();
    const Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ - offset;
    setAnchoredPosition(ap + offset * (Vector2::one() - pivot_));
}

void RectTransform::setOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ + offset;
    // The mirror case: shifting by the pivot's share of the growth holds the lower-left corner
    // still.
    setAnchoredPosition(ap + offset * pivot_);
}

void RectTransform::setScreenPosition(const Vector2& p) {
    const Vector3 pos = position();
    setPosition({p.x, p.y, pos.z});
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.xMin(), r.yMin(), 0.0f}), t.transformPoint({r.xMin(), r.yMax(), 0.0f}),
            t.transformPoint({r.xMax(), r.yMax(), 0.0f}), t.transformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::containsScreenPoint(const Vector2& p) const {
    // The corners projected on the screen plane form a convex quad; the point is inside when it lies on
    // the same side of all four edges. A quad squashed flat has no inside.
    const auto c = worldCorners();
    float area = 0.0f;
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a(c[i]);
        const Vector2 b(c[(i + 1) % 4]);
        const Vector2 edge = b - a;
        const Vector2 toP = p - a;
        // The sign tells the side of the edge. Either sign is accepted as long as they agree, so a
        // mirrored node works too, and a point on an edge (0) counts as inside.
        const float cross = edge.x * toP.y - edge.y * toP.x;
        if (cross > 0.0f) anyPositive = true;
        if (cross < 0.0f) anyNegative = true;
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area. Without this test a quad shrunk to one point would give
    // only zero crosses and contain every point.
    if (area == 0.0f) return false;
    return !(anyPositive && anyNegative);
}

}  // namespace engine
