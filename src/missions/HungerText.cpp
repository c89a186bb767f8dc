/*
 * Rewrites the hunger label when hungerGui changes and leaves it alone otherwise.
 */
#include "missions/HungerText.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void HungerText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    if (engine::Text* t = uiTextComponent.get()) t->setColor(textColor);
}

void HungerText::Update() {
    // The old value starts at -512, so a hunger of 0 is still written.
    if (hungerGui == oldHungerGui) return;
    oldHungerGui = hungerGui;
    if (engine::Text* t = uiTextComponent.get()) t->setText(engine::format("Hunger : {0}", hungerGui));
}
