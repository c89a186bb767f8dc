#pragma once
// Hides a coin image while its own object is enabled and shows it again when disabled.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class onEnableScript : public engine::Component {
  public:
    engine::Ref<engine::GameObject> coinsImage;  // editor-set

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool reportedMissing_ = false;
};
