/*
 * Stores the state, updates the graphic and only then calls the listeners, so they see a finished
 * change.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showState();
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    // Shows the state even when unchanged, which brings a graphic assigned later into line.
    isOn_ = on;
    showState();
}

bool Toggle::click() {
    if (!isInteractable()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->setRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine
