/*
 * Declares components that hold layout settings as public fields with defaults and have no methods
 * of their own. The group kinds share padding and alignment through LayoutGroup, while
 * ContentSizeFitter derives straight from Component.
 */
#pragma once
// Layout containers. Headless they are plain containers that keep their settings; children keep the
// positions content gives them.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Expansion starts on while the two control flags above start off.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

// This type and the next add no fields; being distinct types is what lets a lookup by component
// type tell them apart.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f, 100.0f};
    // One value per axis, unlike the single float of the horizontal and vertical groups.
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    // Held apart from constraint, so the count survives a switch to Flexible and back.
    int constraintCount = 2;
};

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
