#include "missions/LevelLoadFade.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

void LevelLoadFade::FadeAndLoadLevel(const engine::Color& color, float fadeLength, bool fadeIn) {
    engine::GameObject* fade = LevelLoadFadeobj.get();
    if (fade) {
        fade->setLayer(kFadeLayer);
        fade->setActive(true);
    }
    if (engine::Image* image = fadeImage.get()) image->setColor(color);
    if (fadeIn) {
        startRoutine("FadeIn", FadeIn(fadeLength));
    } else {
        startRoutine("FadeOut", FadeOut(fadeLength));
    }
}

void LevelLoadFade::ResretPlayerInLevel(const engine::Vector3& /*deadPosition*/) {}

engine::Routine LevelLoadFade::FadeIn(float /*fadeLength*/) {
    co_return;
}

engine::Routine LevelLoadFade::FadeOut(float /*fadeLength*/) {
    co_return;
}
