#pragma once
// The fortune wheel: a spin draws one of twelve stopping angles, turns the wheel for four seconds of scaled
// time on a smootherstep curve through five full turns plus the angle, and pays the coins of the sector
// under the pointer. The spin is free and unlimited; the cost text is only shown.

#include <array>

#include "foundation/CurrencyCounter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class FortuneWheelManager : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kFullTurnsDegrees = 1800.0f;  // five turns before the drawn angle
    static constexpr float kDeltaTextSeconds = 1.0f;     // the "-300" / "+..." text stays this long
    static constexpr float kBurstSeconds = 3.45f;        // the coin burst stays this long
    static constexpr int kOtherAngleCoins = 300;         // a stop outside the twelve sectors

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::Button> TurnButton;
    engine::Ref<engine::GameObject> Circle;  // the rotating wheel
    engine::Ref<engine::Text> CoinsDeltaText;
    engine::Ref<engine::Text> CurrentCoinsText;
    int TurnCost = 300;  // shown as the spin's cost; nothing is charged
    engine::Ref<engine::GameObject> Coin_Partical_Panel;
    engine::Ref<CurrencyCounter> currencyCounter;  // only its text is written

    // ---- state -----------------------------------------------------------------------------------------
    bool _isStarted = false;
    std::array<float, 12> _sectorsAngles{};
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;
    int PreviousCoinsAmount = 0;  // held, not used
    int CurrentCoinsAmount = 0;   // coins won on this wheel since it was created

    // ---- spinning --------------------------------------------------------------------------------------
    // Starts a spin (the spin button). A press during a spin starts a new one from the same start angle;
    // the interrupted spin pays nothing.
    void TurnWheel();
    // Advances a running spin; its last frame pays.
    void Update() override;

    // ---- payout ----------------------------------------------------------------------------------------
    void GiveAwardByAngle();
    void RewardCoins(int awardCoins);
    // The coins of a wheel stopped at this start angle (whole degrees, 0 or negative).
    static int coinsForStartAngle(int startAngle);

    // ---- timed routines --------------------------------------------------------------------------------
    engine::Routine HideCoinsDelta();
    engine::Routine HidePartical();
    engine::Routine UpdateCoinsAmount();  // waits for the end of the frame; nothing else

  private:
    void setWheelAngle(float degrees);
    bool reportedMissingCircle_ = false;
};
