#pragma once
// Removes its own object after a delay (the rocket's sound).

#include "platform/scene/Component.h"

class DestroyObject : public engine::Component {
  public:
    // Removes the carrying object t seconds of scaled time from now.
    void DestroyAfter(float t);
};
