#pragma once
// A head-shot or body-shot badge: restores its own scale, shrinks to minScale, then hides.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class RectTransform;
}

class HeadShotUIImage : public engine::Component {
  public:
    float minScale = 1.0f;
    float scaleDuration = 0.5f;
    float destroyTime = 0.2f;
    engine::Vector3 myTempScale = engine::Vector3::one();
    engine::Ref<engine::RectTransform> rectTransform;

    void StartMove();
    void offObjDurringTime();

    void Awake() override;
};
