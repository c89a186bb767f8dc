#pragma once
// Hides a coin image while its own object is enabled and shows it again when disabled.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class onEnableScript : public engine::Component {
  public:
    engine::Ref<engine::GameObject> coinsImage;  // editor-set

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool reportedMissing_ = false;
};
