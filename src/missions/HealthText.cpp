/*
 * Mirrors healthGui into a text or an image bar: Start finds and colours the component, and Update
 * calls show after a change.
 */
#include "missions/HealthText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void HealthText::Start() {
    if (componentType == ComponentType::Text) {
        if (!guiTextComponent) guiTextComponent = getComponent<engine::Text>();
        if (engine::Text* t = guiTextComponent.get()) t->setColor(textColor);
    } else {
        if (!guiImageComponent) guiImageComponent = getComponent<engine::Image>();
        if (engine::Image* i = guiImageComponent.get()) i->setColor(textColor);
    }
}

void HealthText::Update() {
    // The old value starts at -512, so the first Update draws even a health of 0.
    if (healthGui == oldHealthGui) return;
    oldHealthGui = healthGui;
    show();
}

void HealthText::show() {
    // A health of -5 is shown as 0 unless showNegativeHP is set.
    const bool emptied = healthGui < 0.0f && !showNegativeHP;
    if (componentType == ComponentType::Image) {
        if (engine::Image* image = guiImageComponent.get()) {
            // A total of 0 (not written yet) reads as an empty bar rather than a division by zero.
            float fill = totalHelathGui > 0.0f ? healthGui / totalHelathGui : 0.0f;
            if (emptied) fill = 0.0f;
            // 30 of 120 fills 0.25, while 150 of 120 is held at a full bar.
            image->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
        }
        if (engine::Text* text = guiTextComponent.get(); text && emptied) text->setText("0");
        return;
    }
    if (engine::Text* text = guiTextComponent.get()) {
        text->setText(emptied ? std::string("0") : engine::format("{0}", healthGui));
    }
}
