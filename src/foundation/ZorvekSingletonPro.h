#pragma once
// The run-long single-instance base on top of ROL: the first T to wake claims the instance and
// survives scene loads; a later T destroys its own object. Instance() finds or creates one.

#include "foundation/ZorvekROL.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"

namespace Zorvek {

template <class T>
class SingletonPro : public ROL {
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

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::destroy(gameObject());
            return;
        }
        instance = self;
        engine::dontDestroyOnLoad(gameObject());
    }

  protected:
    SingletonPro() = default;
};

}  // namespace Zorvek
