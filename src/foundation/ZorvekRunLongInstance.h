#pragma once
// The run-long single-instance rule shared by Zorvek::Singleton and Zorvek::SingletonPro, which differ
// only in their base: the first T to wake claims the instance and survives scene loads; any later T
// destroys its own object when it wakes. Instance() finds a loaded T or creates one on an object named
// after T (without namespace). Each base has an instance of its own.

#include "platform/core/TypeName.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace Zorvek {

template <class T, class Base>
class RunLongInstance : public Base {
  public:
    inline static engine::Ref<T> instance;

    static T* Instance() {
        if (!instance) {
            engine::Engine& e = engine::Engine::get();
            instance = e.findObjectOfType<T>();
            if (!instance) {
                engine::GameObject& object = e.createObject(engine::simpleTypeName<T>());
                instance = &object.template addComponent<T>();
            }
        }
        return instance.get();
    }

    // Claims the instance, or removes this duplicate.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::destroy(this->gameObject());
            return;
        }
        instance = self;
        engine::dontDestroyOnLoad(this->gameObject());
    }

  protected:
    RunLongInstance() = default;
};

}  // namespace Zorvek
