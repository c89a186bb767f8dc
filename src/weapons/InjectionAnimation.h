#pragma once
// On the injection weapon: the animation events that swap the visible gun for the injection and back.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class InjectionAnimation : public engine::Component {
  public:
    engine::Ref<engine::GameObject> GunObject;        // editor: the gun model
    engine::Ref<engine::GameObject> InjectionObject;  // editor: the injection model

    void hideGun();
    void UnhideGun();

    void Awake() override;
};
