/*
 * Copies the thirst value into the label only when it changes; the -512 start value makes the
 * first Update write even a 0.
 */
#include "missions/ThirstText.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void ThirstText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    if (engine::Text* t = uiTextComponent.get()) t->setColor(textColor);
}

void ThirstText::Update() {
    if (thirstGui == oldThirstGui) return;
    oldThirstGui = thirstGui;
    if (engine::Text* t = uiTextComponent.get()) t->setText(engine::format("Thirst : {0}", thirstGui));
}
