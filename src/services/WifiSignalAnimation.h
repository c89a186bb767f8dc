#pragma once
// Fills the signal icon of the no-internet dialog frame by frame, pausing at each full cycle. It steps
// per frame, not by frame time, so it runs on while the game is frozen.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class WifiSignalAnimation : public engine::Component {
  public:
    // ---- editor-set -------------------------------------------------------------------------------
    float fillSpeed = 0.03f;  // fill added per frame
    float wait = 0.5f;        // seconds of real time at a full cycle
    engine::Ref<engine::Image> wifiSprite;

    bool isPlayAnimation = false;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Animate();
    engine::RoutineHandle routine_;
};
