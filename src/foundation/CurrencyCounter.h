#pragma once
// Counts a currency text up from an old to a new total, one step per `interval` seconds of scaled time.
// Large differences count in larger steps so a count takes about a hundred steps at most.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class CurrencyCounter : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr int kLargeDifference = 100;  // above this the step grows with the difference

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::Text> currencyText;
    float interval = 0.8f;   // seconds of scaled time between two steps
    int incrementValue = 0;  // the base step; from waking on, the running count's step

    // ---- state -----------------------------------------------------------------------------------------
    int defaultVale = 0;  // the base step kept from waking
    int startValue = 0;   // the number shown now
    int endValue = 0;     // the number to reach
    bool start = false;   // a count is running
    float waitTime = 0.0f;

    void Awake() override;
    void Update() override;

    // Starts a count; the same values while that count runs are ignored, other values replace it at once.
    void StartCounter(int startVal, int endVal);

    // The step of a count over this difference for a base step.
    static int stepFor(int difference, int baseStep);

  private:
    void show(int value);
    bool reportedMissingText_ = false;
};
