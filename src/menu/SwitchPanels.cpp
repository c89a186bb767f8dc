/*
 * Keeps two panels opposite to each other by following the toggle on the same object.
 */
#include "menu/SwitchPanels.h"

#include "menu/RefChecks.h"
#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"

void SwitchPanels::Awake() {
    engine::Toggle* toggle = getComponent<engine::Toggle>();
    if (toggle == nullptr) {
        engine::Log::error("SwitchPanels on {0} has no toggle", gameObject().name());
        return;
    }
    // Binding alone changes neither panel; both keep their current state until the toggle's value
    // changes.
    toggle->onValueChanged.add(
        *this, [this](bool isActive) { OnToggleClick(isActive); }, "OnToggleClick");
}

void SwitchPanels::OnToggleClick(bool isActive) {
    refchecks::setShown(Menu, isActive, "SwitchPanels", "Menu");
    refchecks::setShown(Panel, !isActive, "SwitchPanels", "Panel");
}
