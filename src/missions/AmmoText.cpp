/*
 * Rewrites the ammunition text when either count differs from the pair last shown; the stored pair
 * starts at -512, so starting counts of 0 are still written.
 */
#include "missions/AmmoText.h"

#include <string>

#include "platform/ui/Text.h"

void AmmoText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    if (engine::Text* t = uiTextComponent.get()) t->setColor(textColor);
}

void AmmoText::Update() {
    if (ammoGui == oldAmmo && ammoGui2 == oldAmmo2) return;
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    if (engine::Text* t = uiTextComponent.get()) {
        t->setText(showMags ? std::to_string(ammoGui) + " / " + std::to_string(ammoGui2)
                            : std::to_string(ammoGui2));
    }
}
