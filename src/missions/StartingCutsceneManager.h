#pragma once
// On an opening cut-scene: when it is switched off, every interface canvas group shows again and takes
// input (the counterpart of the hiding LevelControl does while the cut-scene runs).

#include "platform/scene/Component.h"

class StartingCutsceneManager : public engine::Component {
  public:
    void OnDisable() override;
};
