/*
 * Shows a hint that fades after movement and gives way to the controls list on a key press. Start
 * sets the hint and the clock; Update reacts to moveState and F1pressed, which it only reads.
 */
#include "missions/HelpText.h"

#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

const char* const HelpText::kControls =
    "Mouse 1 : fire weapon\n"
    "Mouse 2 : raise sights or block\n"
    "Mouse 3 or C : toggle camera mode, hold in third person to zoom and rotate when moving\n"
    "W : forward\n"
    "S : backward\n"
    "A : strafe left\n"
    "D : strafe right\n"
    "Left Shift : sprint\n"
    "Left Ctrl : crouch\n"
    "X : prone\n"
    "Q : lean left\n"
    "E : lean right\n"
    "Space : jump\n"
    "F : use item, move item, move NPC\n"
    "R : reload\n"
    "B : fire mode\n"
    "H : holster weapon\n"
    "Backspace : drop weapon\n"
    "G : throw grenade\n"
    "Backslash : select grenade\n"
    "V : melee attack\n"
    "L : toggle flashlight (if weapon has one)\n"
    "T : enter bullet time\n"
    "Z : toggle deadzone aiming\n"
    "Esc or F2: Main Menu\n"
    "Tab : Pause\n";

void HelpText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    startTime = engine::Time::time();
    if (engine::Text* t = uiTextComponent.get()) {
        t->setColor(textColor);
        t->setText(kHint);
    }
}

void HelpText::Update() {
    engine::Text* t = uiTextComponent.get();
    if (!t) return;
    // A new press of the help key shows or hides the list; the list starts hidden.
    const bool held = F1pressed;
    // Acts on the change from up to down, so a key held for 30 frames toggles the list once.
    if (held && !helpWasHeld_) {
        helpTextState = !helpTextState;
        helpTextEnabled = true;
        initialHide = false;
        fadeState = false;
        // The fade may have lowered the alpha, so the full colour is restored before the list is
        // shown.
        t->setColor(textColor);
        t->setText(helpTextState ? kControls : "");
    }
    helpWasHeld_ = held;
    // After the first key press this stays true, and the hint's fade no longer runs.
    if (helpTextEnabled) return;
    if (moveState && !fadeState && engine::Time::time() - startTime > fadeTime) {
        fadeState = true;
        moveTime = engine::Time::time();
    }
    if (fadeState) {
        engine::Color c = textColor;
        // The fade lasts one second: 0.25 s in, the alpha is 0.75.
        const float a = 1.0f - (engine::Time::time() - moveTime);
        c.a = a < 0.0f ? 0.0f : a;
        t->setColor(c);
    }
}
