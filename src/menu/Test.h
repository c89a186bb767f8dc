#pragma once
// A diagnostic aid: when it starts, logs "hello" and then the blend shapes of every skinned mesh among its
// children. No effect on play.

#include "platform/scene/Component.h"

class Test : public engine::Component {
  public:
    void Start() override;
};
