#pragma once
// A sound trigger of the weapon screen, bound to interface and animation events.

#include "foundation/MenuSoundController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GunSoundNew : public engine::Component {
  public:
    engine::Ref<MenuSoundController> menuSoundController;

    // Plays GunMergeSnd.
    void GunSound();
};
