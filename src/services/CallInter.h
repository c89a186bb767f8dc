#pragma once
// A button that asks for an interstitial, with no remote switch.

#include "platform/scene/Component.h"

class CallInter : public engine::Component {
  public:
    void ShowInter();
};
