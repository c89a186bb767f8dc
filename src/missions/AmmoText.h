#pragma once
// The ammunition readout: "clip / reserve" (or the reserve alone), written by the weapon.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class AmmoText : public engine::Component {
  public:
    // ---- written by the weapon -----------------------------------------------------------------------
    int ammoGui = 0;
    int ammoGui2 = 0;
    bool showMags = true;

    // ---- editor-set -----------------------------------------------------------------------------------
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Text> uiTextComponent;

    // ---- state ----------------------------------------------------------------------------------------
    int oldAmmo = -512;
    int oldAmmo2 = -512;

    void Start() override;
    void Update() override;
};
