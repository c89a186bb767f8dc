#pragma once
// A toggle that swaps two panels: on shows Menu and hides Panel, off the other way round.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class SwitchPanels : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<engine::GameObject> Panel;

    // Binds OnToggleClick to the own toggle's value change.
    void Awake() override;
    void OnToggleClick(bool isActive);
};
