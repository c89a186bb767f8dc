#pragma once
// An empty component base; the "Pro" single-instance bases derive from it.

#include "platform/scene/Component.h"

namespace Zorvek {

class ROL : public engine::Component {
  protected:
    ROL() = default;
};

}  // namespace Zorvek
