#pragma once
// The tracking-permission hook. On this platform there is nothing to ask, so it only claims Instance.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AppTracking : public engine::Component {
  public:
    static engine::Ref<AppTracking> Instance;

    // ---- editor-set -------------------------------------------------------------------------------
    float DelayInTracking = 9.0f;
    bool Manual = false;

    void Awake() override;
    void Start() override {}
    void ShowTracking() {}
};
