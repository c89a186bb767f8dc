/*
 * Checks whether the button may respond, then runs the bound calls; pressed_ changes before them,
 * so they see the new state.
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

bool Button::pointerDown() {
    if (!acceptsPointer()) return false;
    pressed_ = true;
    onPointerDown.invoke();
    return true;
}

bool Button::pointerUp() {
    if (!acceptsPointer()) return false;
    pressed_ = false;
    onPointerUp.invoke();
    return true;
}

// Disabling drops a held press without running onPointerUp.
void Button::engineDisable() {
    pressed_ = false;
}

}  // namespace engine
