/*
 * Spins the wheel and pays for the angle it stops at. TurnWheel draws the target and sets
 * _isStarted; Update then eases the wheel from _startAngle to _finalAngle. When the time is up,
 * Update puts the resting angle into _startAngle, and GiveAwardByAngle turns that into coins for
 * RewardCoins to show and store. The next spin begins from the same _startAngle.
 */
#include "menu/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/DataBaseStrings.h"
#include "menu/RefChecks.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"

namespace {
constexpr const char* kOwner = "FortuneWheelManager";
}

void FortuneWheelManager::TurnWheel() {
    _currentLerpRotationTime = 0.0f;
    _sectorsAngles = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};
    const float angle = _sectorsAngles[static_cast<std::size_t>(engine::Random::range(0, 12))];
    _isStarted = true;
    reportedMissingCircle_ = false;
    // The target is negative and includes the full turns: a drawn 90 gives -(90 + 1800) = -1890.
    _finalAngle = -(angle + kFullTurnsDegrees);

    if (engine::Text* delta = refchecks::required(CoinsDeltaText, kOwner, "CoinsDeltaText")) {
        delta->setText("-" + std::to_string(TurnCost));
        delta->gameObject().setActive(true);
        startRoutine(HideCoinsDelta());
    }
    startRoutine(UpdateCoinsAmount());
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::deltaTime();
    if (_currentLerpRotationTime > kSpinSeconds) {
        // Cleared before the payout, so a spin pays once.
        _isStarted = false;
        _currentLerpRotationTime = kSpinSeconds;
        // fmod keeps the sign and drops the full turns: -1890 becomes -90, which pays 700. A drawn
        // 360 gives -2160 and ends at zero, so it pays as case 0. The wheel itself is still set to
        // _finalAngle below, because s is 1 on this frame.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        GiveAwardByAngle();
        // Started after the payout has shown the winnings, so that text gets its full
        // kDeltaTextSeconds.
        startRoutine(HideCoinsDelta());
    }
    // Smootherstep: the wheel starts and stops gently and is exactly half-way at half the time.
    const float p = _currentLerpRotationTime / kSpinSeconds;
    // After one of the four seconds p is 0.25 and s about 0.10, so the wheel has covered only a
    // tenth of its way.
    const float s = std::clamp(p * p * p * (p * (6.0f * p - 15.0f) + 10.0f), 0.0f, 1.0f);
    setWheelAngle(_startAngle + (_finalAngle - _startAngle) * s);
}

void FortuneWheelManager::setWheelAngle(float degrees) {
    if (engine::GameObject* wheel = Circle.get()) {
        wheel->transform().setLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
    } else if (!reportedMissingCircle_) {
        engine::Log::error("{0}: Circle is missing", kOwner);  // once per spin, not every frame
        reportedMissingCircle_ = true;
    }
}

int FortuneWheelManager::coinsForStartAngle(int startAngle) {
    switch (startAngle) {
        case 0:
            return 1000;
        case -30:
            return 100;
        case -60:
            return 300;
        case -90:
            return 700;
        case -120:
            return 100;
        case -150:
            return 200;
        case -180:
            return 900;
        case -210:
            return 100;
        case -240:
            return 300;
        case -270:
            return 500;
        case -300:
            return 100;
        case -330:
            return 200;
        default:
            return kOtherAngleCoins;
    }
}

void FortuneWheelManager::GiveAwardByAngle() {
    // The cast loses nothing for a finished spin, as its angles are whole degrees that a float
    // holds exactly.
    RewardCoins(coinsForStartAngle(static_cast<int>(_startAngle)));
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
    if (Coin_Partical_Panel) {
        Coin_Partical_Panel->setActive(true);
        startRoutine(HidePartical());
    } else {
        engine::Log::error("{0}: Coin_Partical_Panel is missing", kOwner);
    }

    // This total belongs to the wheel and is separate from the stored gold: wins of 300 and then
    // 100 show "+400".
    CurrentCoinsAmount += awardCoins;
    const std::string total = "+" + std::to_string(CurrentCoinsAmount);
    if (engine::Text* t = refchecks::required(CoinsDeltaText, kOwner, "CoinsDeltaText")) t->setText(total);
    if (engine::Text* t = refchecks::required(CurrentCoinsText, kOwner, "CurrentCoinsText"))
        t->setText(total);

    engine::SettingsStore& store = engine::Engine::get().store();
    // Only the new award is added to the stored gold, not the wheel's total, which would count
    // earlier wins again. A missing entry counts as 0.
    const int gold = store.getInt(DataBaseStrings::Gold, 0) + awardCoins;
    store.setInt(DataBaseStrings::Gold, gold);
    if (CurrencyCounter* counter = refchecks::required(currencyCounter, kOwner, "currencyCounter")) {
        if (counter->currencyText) counter->currencyText->setText(std::to_string(gold));
    }

    engine::Log::info("Fortune wheel: {0} coins, {1} on this wheel, {2} stored", awardCoins,
                      CurrentCoinsAmount, gold);
    refchecks::setShownIfPresent(CoinsDeltaText, true);
    startRoutine(UpdateCoinsAmount());
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
    co_await engine::WaitForSeconds(kDeltaTextSeconds);
    refchecks::setShownIfPresent(CoinsDeltaText, false);
}

engine::Routine FortuneWheelManager::HidePartical() {
    co_await engine::WaitForSeconds(kBurstSeconds);
    refchecks::setShownIfPresent(Coin_Partical_Panel, false);
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
    co_await engine::WaitForEndOfFrame();
}
