#pragma once
// A scroll view: a content node shown through a viewport. Headless it keeps the normalised scroll
// positions (0 left or bottom, 1 right or top) and reports their changes; nothing is laid out.

#include "platform/core/CallList.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this node
    bool horizontal = true;
    bool vertical = true;
    CallList<Vector2> onValueChanged;

    float horizontalNormalizedPosition() const { return position_.x; }
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return position_.y; }
    void setVerticalNormalizedPosition(float v);
    Vector2 normalizedPosition() const { return position_; }
    void setNormalizedPosition(const Vector2& v);

  private:
    void change(const Vector2& v);
    Vector2 position_{0.0f, 1.0f};
};

}  // namespace engine
