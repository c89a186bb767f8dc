#pragma once
// A panel that hides itself from a bound button.

#include "platform/scene/Component.h"

class HideObject : public engine::Component {
  public:
    void Hide();  // deactivates its own object
};
