#pragma once
// One kill-reward popup: rises by yEndPos while its text and coin fade, then hides.

#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIKillGoldText : public engine::Component {
  public:
    float yEndPos = 120.0f;
    float yPosDuratin = 0.5f;
    float lastAlpha = 0.3f;
    float alphaDuratin = 0.5f;
    float destroyTime = 0.5f;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
    std::string textValue;
    engine::Vector3 myTempPos;
    // Its scale when it woke: each placing starts from it (times the canvas factor).
    engine::Vector3 myTempScale = engine::Vector3::one();

    void StartUIKillCoin(const std::string& value);
    void offObjDurringTime();

    void Awake() override;
};
