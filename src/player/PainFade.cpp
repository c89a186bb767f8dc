/*
 * Caches the image on waking and fades a colour on it in a routine that the caller has to start.
 */
#include "player/PainFade.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Time.h"

void PainFade::Awake() {
    painImageComponent = getComponent<engine::Image>();
}

engine::Routine PainFade::FadeIn(engine::Color color, float fadeLength) {
    engine::Image* image = painImageComponent.get();
    if (!image) co_return;
    const float peak = engine::Mathf::clamp01(color.a);
    engine::Color shown = color;
    shown.a = 0.0f;
    image->setColor(shown);
    float timer = 0.0f;
    while (timer < 3.0f * fadeLength) {
        // With fadeLength 1.15 alpha reaches zero after one second; the later passes up to three
        // lengths write zero.
        timer += engine::Time::deltaTime() * 1.15f;
        shown.a = fadeLength > 0.0f ? engine::Mathf::clamp01(peak * (1.0f - timer / fadeLength)) : 0.0f;
        // Fetched again after each wait, since the image may be gone by then.
        if (engine::Image* img = painImageComponent.get()) img->setColor(shown);
        co_await engine::NextFrame();
    }
}
