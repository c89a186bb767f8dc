#pragma once
// The helicopter's wreck: it clears itself away six seconds after it appears.

#include "platform/scene/Component.h"

class DestroyHaliParts : public engine::Component {
  public:
    void Start() override;
};
