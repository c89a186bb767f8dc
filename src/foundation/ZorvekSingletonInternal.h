#pragma once
// A single instance without an accessor: a waking T claims `instance` only while none is held.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zorvek {

template <class T>
class SingletonInternal : public engine::Component {
  public:
    inline static engine::Ref<T> instance;

    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
    }

  protected:
    SingletonInternal() = default;
};

}  // namespace Zorvek
