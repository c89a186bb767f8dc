#pragma once
// A single-instance base that owns its instance for the whole run (see RunLongInstance).

#include "foundation/ZorvekRunLongInstance.h"
#include "platform/scene/Component.h"

namespace Zorvek {

template <class T>
class Singleton : public RunLongInstance<T, engine::Component> {
  protected:
    Singleton() = default;
};

}  // namespace Zorvek
