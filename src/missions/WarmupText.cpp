/*
 * Rewrites the line only when warmupGui changes, so new flags show up only together with a new
 * number; the -512 start value makes the first Update write.
 */
#include "missions/WarmupText.h"

#include <cmath>
#include <string>

#include "platform/ui/Text.h"

void WarmupText::Start() {
    if (!uiTextComponent) uiTextComponent = getComponent<engine::Text>();
    if (engine::Text* t = uiTextComponent.get()) t->setColor(textColor);
}

void WarmupText::Update() {
    if (warmupGui == oldWarmup) return;
    oldWarmup = warmupGui;
    engine::Text* t = uiTextComponent.get();
    if (!t) return;
    // waveComplete wins over waveBegins, and both hide the number.
    if (waveComplete) {
        t->setText("WAVE COMPLETE");
    } else if (waveBegins) {
        t->setText("INCOMING WAVE");
    } else {
        // Round half to even, as every readout does.
        t->setText("Warmup Time : " + std::to_string(static_cast<long long>(std::nearbyint(warmupGui))));
    }
}
