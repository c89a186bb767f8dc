#pragma once
// A button that asks for an interstitial, with no remote switch.

#include "platform/Component.h"

class CallInter : public engine::Component {
  public:
    void ShowInter();
};
