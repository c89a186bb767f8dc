#pragma once
// The layout rectangle of an interface node, on top of the object's Transform.
//
// The Transform's local position is the one source of truth: the anchored position is derived from it,
// so tweens and code that move the local position and code that sets the anchored position agree.
// A node's pivot sits at
//     parent rect min + parent size × lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// in its parent's space, and its size is sizeDelta + parent size × (anchorMax − anchorMin).
// Under a screen-overlay canvas the world position of a node is its screen position in pixels.

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    // ---- layout (editor values, with their defaults) ------------------------------------------------
    // Changing anchors or pivot keeps the anchored position and the size delta.
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& v) { sizeDelta_ = v; }

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& v);
    // Lower-left and upper-right corners relative to their anchors (consistent with the pivot).
    Vector2 offsetMin() const;
    void setOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void setOffsetMax(const Vector2& v);

    // The rectangle in the node's own space (its pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    // ---- the Transform underneath ------------------------------------------------------------------
    Vector3 localPosition() const { return transform().localPosition(); }
    void setLocalPosition(const Vector3& p) { transform().setLocalPosition(p); }
    Vector3 localScale() const { return transform().localScale(); }
    void setLocalScale(const Vector3& s) { transform().setLocalScale(s); }
    Quaternion localRotation() const { return transform().localRotation(); }
    void setLocalRotation(const Quaternion& q) { transform().setLocalRotation(q); }
    Vector3 localEulerAngles() const { return transform().localEulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { transform().setLocalEulerAngles(e); }
    Vector3 position() const { return transform().position(); }
    void setPosition(const Vector3& p) { transform().setPosition(p); }

    // ---- screen ---------------------------------------------------------------------------------------
    // The pivot's position in screen pixels (world x and y under a screen canvas).
    Vector2 screenPosition() const { return Vector2(position()); }
    void setScreenPosition(const Vector2& p);
    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    // Whether a screen point falls inside the rectangle (rotation and scale included; a node scaled to 0
    // on an axis contains nothing).
    bool containsScreenPoint(const Vector2& p) const;

    // ---- hierarchy ----------------------------------------------------------------------------------
    RectTransform* parentRect() const;
    Canvas* canvas() const;  // the nearest canvas at or above this node

  protected:
    // A canvas on the same object given its node after it was fitted gets refitted.
    void engineAwake() override;

  private:
    Vector2 anchorReference() const;  // where the pivot sits with anchored position 0, in parent space

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
