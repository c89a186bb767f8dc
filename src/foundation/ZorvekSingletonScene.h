#pragma once
// A single instance per scene: a waking T claims the instance only while none is held, and a second T
// neither replaces it nor removes itself. The instance reads empty once its scene unloads.

#include "foundation/ZorvekSingleton.h"

namespace Zorvek {

template <class T>
class SingletonScene : public Singleton<T> {
  public:
    void Awake() override {
        if (!Singleton<T>::instance) Singleton<T>::instance = static_cast<T*>(this);
    }

  protected:
    SingletonScene() = default;
};

}  // namespace Zorvek
