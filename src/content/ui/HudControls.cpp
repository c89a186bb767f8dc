/*
 * Turns touch gestures into the named axes and buttons of the shared input system, where game code
 * can read them like any other input. The stick and the hold buttons keep their value until
 * released, while the pad's value lasts only as long as new drags arrive. A stick or button that
 * is disabled while in use releases itself, as its input would otherwise stay set.
 */
#include "content/ui/HudControls.h"

#include "platform/input/Input.h"

using engine::Input;

// Scales the offset by the radius and limits its length to 1, keeping the direction. With a radius
// of 50, an offset of (100, 0) becomes (2, 0) and is cut to (1, 0), while (25, 0) gives (0.5, 0).
// A radius of zero or less gives a centred stick instead of a division by zero.
void HudJoystick::drag(engine::Vector2 offsetPixels) {
    engine::Vector2 v = radius > 0.0f ? offsetPixels / radius : engine::Vector2::zero();
    if (v.magnitude() > 1.0f) v = v.normalized();
    deflection_ = v;
    Input::setAxis(axisX, v.x);
    Input::setAxis(axisY, v.y);
}

void HudJoystick::release() {
    drag(engine::Vector2::zero());
}

void HudJoystick::OnDisable() {
    // Only a deflected stick is released, so disabling an idle one does not overwrite axes that
    // something else may have set.
    if (deflection_.sqrMagnitude() > 0.0f) release();
}

// The pad passes on movement, not position, and does not limit it: a larger delta gives a larger
// axis value.
void HudTrackPad::drag(engine::Vector2 deltaPixels) {
    Input::setAxis(axisX, deltaPixels.x * pixelsToAxis);
    Input::setAxis(axisY, deltaPixels.y * pixelsToAxis);
    draggedThisFrame_ = true;
    fed_ = true;
}

// Runs after the frame's drags. A frame with a drag keeps the axes and clears the flag; the next
// frame without one zeroes them once, and fed_ then keeps the idle pad from writing again.
void HudTrackPad::LateUpdate() {
    // A pad that was not dragged since the last frame stops the look.
    if (fed_ && !draggedThisFrame_) {
        Input::setAxis(axisX, 0.0f);
        Input::setAxis(axisY, 0.0f);
        fed_ = false;
    }
    draggedThisFrame_ = false;
}

void HudHoldButton::press() {
    held_ = true;
    Input::setButton(buttonName, true);
}

void HudHoldButton::release() {
    held_ = false;
    Input::setButton(buttonName, false);
}

void HudHoldButton::OnDisable() {
    // Releases only a button that is held, so a disabled idle button leaves the shared input state
    // alone.
    if (held_) release();
}
