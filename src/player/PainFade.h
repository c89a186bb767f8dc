#pragma once
// The full-screen damage flash: starts at full strength and fades out.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class PainFade : public engine::Component {
  public:
    engine::Ref<engine::Image> painImageComponent;  // the full-screen image, taken when it wakes

    // Shows `color` and fades its alpha out linearly over fadeLength / 1.15 seconds of scaled time.
    engine::Routine FadeIn(engine::Color color, float fadeLength);

    void Awake() override;
};
