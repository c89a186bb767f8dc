/*
 * Runs one fill routine while the icon is enabled: OnEnable empties the image and starts Animate,
 * while OnDisable only clears the flag that the loop tests when it resumes.
 */
#include "services/WifiSignalAnimation.h"

#include "platform/core/Log.h"

void WifiSignalAnimation::OnEnable() {
    engine::Log::info("Started");
    isPlayAnimation = true;
    engine::Image* icon = wifiSprite.get();
    if (!icon) {
        engine::Log::error("WifiSignalAnimation: wifiSprite is not set on {0}; no animation", name());
        return;
    }
    icon->setFillAmount(0.0f);
    // A routine left from an earlier enable would step the icon twice per frame.
    if (routine_) stopRoutine(routine_);
    routine_ = startRoutine("Animate", Animate());
}

void WifiSignalAnimation::OnDisable() {
    isPlayAnimation = false;
}

engine::Routine WifiSignalAnimation::Animate() {
    while (isPlayAnimation) {
        engine::Image* icon = wifiSprite.get();
        if (!icon) co_return;
        float fill = icon->fillAmount() + fillSpeed;
        // Wrapping to an exact 0 lets the test below detect a new cycle. With 0.03 per frame, step
        // 34 would reach 1.02 and so restarts.
        if (fill >= 1.0f) fill = 0.0f;
        icon->setFillAmount(fill);
        if (fill == 0.0f) {
            co_await engine::WaitForSecondsRealtime(wait);
        } else {
            co_await engine::NextFrame{};
        }
    }
}
