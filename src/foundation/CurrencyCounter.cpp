/*
 * Moves a shown number to its target in timed steps. Awake has to save the editor's step first,
 * because StartCounter overwrites incrementValue with what stepFor derives from the saved one.
 * Update adds that step once per wait, clamps at endValue and then stops the count.
 */
#include "foundation/CurrencyCounter.h"

#include <cmath>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

void CurrencyCounter::Awake() {
    defaultVale = incrementValue;
}

int CurrencyCounter::stepFor(int difference, int baseStep) {
    int step = baseStep;
    if (difference > kLargeDifference) {
        // The hundredths are taken in single precision, the rest in whole numbers (halving truncates).
        const float hundreds = static_cast<float>(difference) / static_cast<float>(kLargeDifference);
        // A difference of 250 with a base of 10 gives 2.5, rounded up to 3, and 10 * 3 / 2 = 15.
        // Just above 100 the factor is 2 / 2, so the step starts out unchanged.
        const auto scaled =
            static_cast<std::int64_t>(baseStep) * static_cast<std::int64_t>(std::ceil(hundreds)) / 2;
        step = static_cast<int>(scaled);
        if (step < baseStep) step = baseStep;
    }
    return step > 0 ? step : baseStep;
}

void CurrencyCounter::StartCounter(int startVal, int endVal) {
    if (start && startVal == startValue && endVal == endValue) return;
    startValue = startVal;
    endValue = endVal;
    incrementValue =
        stepFor(static_cast<int>(static_cast<std::int64_t>(endVal) - static_cast<std::int64_t>(startVal)),
                defaultVale);
    waitTime = 0.0f;
    start = true;
    // Lets a new count report a missing text again.
    reportedMissingText_ = false;
}

void CurrencyCounter::Update() {
    // Frame time is added after this check, so a step comes on the frame after the wait has passed
    // interval.
    if (start && waitTime > interval) {
        // Summed in 64 bits so that values near the int limit cannot overflow before the clamp.
        const std::int64_t next = static_cast<std::int64_t>(startValue) + incrementValue;
        // From 95 toward 100 with a step of 10, 105 becomes 100. With a positive step, a target
        // below the start is reached in one step.
        const int value = next < endValue ? static_cast<int>(next) : endValue;
        if (value != startValue) {
            startValue = value;
            show(startValue);
        }
        if (startValue >= endValue) {
            start = false;
            // Also writes the total when start and end were equal, where the change test above
            // shows nothing.
            if (engine::SceneManager::activeSceneName() != "GameUI") show(endValue);
        }
        waitTime = 0.0f;
    }
    waitTime += engine::Time::deltaTime();
}

void CurrencyCounter::show(int value) {
    if (engine::Text* text = currencyText.get()) {
        text->setText(std::to_string(value));
    } else if (!reportedMissingText_) {
        reportedMissingText_ = true;
        engine::Log::error("CurrencyCounter on {0} has no currencyText; the count of {1} is not shown",
                           name(), endValue);
    }
}
