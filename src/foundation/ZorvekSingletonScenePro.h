#pragma once
// The per-scene variant of SingletonPro: a waking T claims the instance only while none is held.

#include "foundation/ZorvekSingletonPro.h"

namespace Zorvek {

template <class T>
class SingletonScenePro : public SingletonPro<T> {
  public:
    void Awake() override {
        if (!SingletonPro<T>::instance) SingletonPro<T>::instance = static_cast<T*>(this);
    }

  protected:
    SingletonScenePro() = default;
};

}  // namespace Zorvek
