/*
 * Shows the wave number and the count remaining, rewriting the text only when either differs from
 * the pair last taken, so an unchanged line costs two comparisons.
 */
#include "missions/WaveText.h"

#include <string>

#include "platform/ui/Text.h"

void WaveText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    if (engine::Text* t = uiTextComponent.get()) t->setColor(textColor);
}

void WaveText::Update() {
    if (waveGui == oldWave && waveGui2 == oldWave2) return;
    oldWave = waveGui;
    oldWave2 = waveGui2;
    if (engine::Text* t = uiTextComponent.get()) {
        t->setText("Wave " + std::to_string(waveGui) + " - Remaining : " + std::to_string(waveGui2));
    }
}
