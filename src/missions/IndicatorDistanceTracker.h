#pragma once
// Prints the distance to a dinosaur under its indicator's marker or arrow ("23m").

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class IndicatorPanel;
class IndicatorTarget;

class IndicatorDistanceTracker : public engine::Component {
  public:
    enum class Decial { None = 0, Tenths = 1, Hundredths = 2, Thousandths = 3, TenThousandths = 4 };

    // ---- editor values ------------------------------------------------------------------------------
    std::string CustomFont;  // the built-in "Arial.ttf" when empty
    engine::Color textColor = engine::Color::white();
    bool ShowOnScreen = true;
    bool ShowOffScreen = true;
    engine::Vector2 OnScreenPosOffset;
    engine::Vector2 OffScreenPosOffset;
    std::string distanceSuffix = "m";
    Decial DecimalPoint = Decial::None;
    int FontSize = 24;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<IndicatorTarget> ITarget;
    engine::Ref<IndicatorPanel> IPanel;
    engine::Ref<engine::GameObject> distanceIndicator;
    engine::Ref<engine::Text> distanceText;
    bool isOnScreen = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The distance as written: fixed decimals by DecimalPoint, then the suffix.
    std::string DistanceText(float distance) const;

  private:
    engine::Routine CreateText();
};
