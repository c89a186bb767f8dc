#pragma once
// One damage-number popup: drifts up and to the right while it shrinks, then hides (back to its pool).

#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class UIDamageText : public engine::Component {
  public:
    float yMaxPos = 120.0f;
    float xMaxPos = 120.0f;
    float movementDuration = 0.5f;
    float textLastScalse = 0.7f;
    float scaleDuration = 0.5f;
    float textFadeValue = 0.3f;
    float fadeDuration = 0.5f;
    float destroyTime = 0.5f;
    float yEndPos = 0.0f;
    float xEndPos = 0.0f;
    std::string textValue;
    engine::Vector3 myTempPos;
    engine::Ref<engine::Text> text;

    void StartText(const std::string& value);
    void offObjDurringTime();

    void Awake() override;
};
