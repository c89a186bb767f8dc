#pragma once
// Asks for an app-open advertisement 10 s of real time after its scene starts, when the remote switch
// "AppOpen_Ad_Active" is on.

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class AppOpenCall : public engine::Component {
  public:
    static constexpr float kDelay = 10.0f;
    void Start() override;

  private:
    engine::Routine CallAppOpen();
};
