#pragma once
// Placed on scene objects: when its object goes (with its scene or on its own), the assets nothing
// references any more are released and garbage is collected, in that order.

#include "platform/scene/Component.h"

class GCCollector : public engine::Component {
  public:
    void OnDestroy() override;
};
