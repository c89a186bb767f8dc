/*
 * Spins the fortune wheel with scripted random draws and checks where it stops, what it pays and
 * when its texts and coin burst disappear. spin() queues a draw and calls TurnWheel, which
 * consumes it and picks the final angle; the frames that follow turn the circle for four seconds,
 * and the end of the turn adds the coins to "Gold" in the store. The frame time of 1/64 s is exact
 * in binary, so adding up frames brings no rounding drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/CurrencyCounter.h"
#include "menu/FortuneWheelManager.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

class FortuneWheelManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Engine::BuildScope scope(e);
        engine::GameObject& panel = engine::Ui::createObject("LuckyWheelPanel");
        wheel = &panel.addComponent<FortuneWheelManager>();
        circle = &engine::Ui::createObject("Circle", &panel.transform());
        delta = &engine::Ui::createObject("CoinsDelta", &panel.transform()).addComponent<engine::Text>();
        total = &engine::Ui::createObject("CurrentCoins", &panel.transform()).addComponent<engine::Text>();
        burst = &engine::Ui::createObject("Burst", &panel.transform());
        // Hidden from the start, so a burst seen later was switched on by the payout.
        burst->setActive(false);
        engine::GameObject& coins = engine::Ui::createObject("Coins", &panel.transform());
        coinText = &coins.addComponent<engine::Text>();
        auto& counter = coins.addComponent<CurrencyCounter>();
        counter.currencyText = coinText;
        wheel->Circle = circle;
        wheel->CoinsDeltaText = delta;
        wheel->CurrentCoinsText = total;
        wheel->Coin_Partical_Panel = burst;
        wheel->currencyCounter = counter;
    }
    // The script is set through static calls and could outlive the test, so a draw left unused
    // must not reach the next one.
    void TearDown() override { engine::Random::clearScript(); }

    // A spin that draws sector index i (0 -> 30 degrees .. 11 -> 360 degrees).
    void spin(int i) {
        // Aims at the middle of the sector's twelfth, so float rounding can't tip the draw into a
        // neighbour: index 0 gives about 0.042 and index 11 about 0.958. The draw must be queued
        // before TurnWheel asks for it.
        engine::Random::script({(static_cast<float>(i) + 0.5f) / 12.0f});
        wheel->TurnWheel();
    }
    int gold() { return e.store().getInt("Gold", 0); }
    float wheelAngle() const { return circle->transform().localEulerAngles().z; }

    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    FortuneWheelManager* wheel = nullptr;
    engine::GameObject* circle = nullptr;
    engine::GameObject* burst = nullptr;
    engine::Text* delta = nullptr;
    engine::Text* total = nullptr;
    engine::Text* coinText = nullptr;
};

// Degrees equal modulo a full turn.
::testing::AssertionResult sameAngle(float a, float b) {
    // For example, 330 and -1830 differ by 2160, six full turns, and count as equal. The upper
    // bound accepts angles that fall just short of a full turn.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    if (d < 0.01f || d > 359.99f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

}  // namespace

TEST_F(FortuneWheelManagerTest, EachSectorStopsAtItsAngleAndPaysItsCoins) {
    struct Sector {
        float angle;
        float startAngle;
        int coins;
    };
    // The start angle is the stop angle negated, with whole turns dropped, so 360 becomes 0. The
    // coins add up to 4500 over the twelve sectors.
    const Sector sectors[] = {{30, -30, 100},   {60, -60, 300},   {90, -90, 700},   {120, -120, 100},
                              {150, -150, 200}, {180, -180, 900}, {210, -210, 100}, {240, -240, 300},
                              {270, -270, 500}, {300, -300, 100}, {330, -330, 200}, {360, 0, 1000}};
    int won = 0;
    for (int i = 0; i < 12; ++i) {
        const Sector& s = sectors[i];
        const int before = gold();
        spin(i);
        EXPECT_EQ(delta->text(), "-300");
        // Five full turns plus the sector's angle, counted from zero and not from the last stop:
        // index 2 gives -(90 + 1800) = -1890.
        EXPECT_FLOAT_EQ(wheel->_finalAngle, -(s.angle + 1800.0f));
        e.runFor(4.1);
        won += s.coins;
        EXPECT_FALSE(wheel->_isStarted);
        EXPECT_FLOAT_EQ(wheel->_startAngle, s.startAngle) << s.angle;
        EXPECT_TRUE(sameAngle(wheelAngle(), wheel->_finalAngle));
        // The 300 in the cost text isn't taken from the stored gold, which rises by the sector's
        // full coins.
        EXPECT_EQ(gold() - before, s.coins) << s.angle;
        EXPECT_EQ(delta->text(), "+" + std::to_string(won));  // the wheel's running total
        EXPECT_EQ(total->text(), "+" + std::to_string(won));
        EXPECT_EQ(coinText->text(), std::to_string(gold()));
    }
    EXPECT_EQ(wheel->CurrentCoinsAmount, 12 * 375);  // 375 on average
    // An angle between two stops also yields an amount: -45 lies between -30 (100 coins) and -60
    // (300 coins).
    EXPECT_EQ(FortuneWheelManager::coinsForStartAngle(-45), 300);
}

TEST_F(FortuneWheelManagerTest, HalfTheTimeCoversHalfTheTurnAndTheTextsHideAfterTheirDelays) {
    spin(0);  // 30 degrees: from 0 to -1830
    e.runFor(2.0);
    // Halfway from 0 to -1830 is -915. This pins the easing at its midpoint only, not its shape
    // elsewhere.
    EXPECT_TRUE(sameAngle(wheelAngle(), -915.0f));
    EXPECT_FALSE(delta->gameObject().activeSelf());  // the cost text went after 1 s
    // The extra frame carries the spin past four seconds, so the payout has shown the burst and
    // the won amount.
    e.runFor(2.0 + 1.0 / 64.0);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(delta->gameObject().activeSelf());
    e.runFor(1.0);
    EXPECT_FALSE(delta->gameObject().activeSelf());
    EXPECT_TRUE(burst->activeSelf());
    // Now 3.5 seconds after the payout, the burst is gone; it outlasts the amount text, which left
    // within the first second.
    e.runFor(2.5);
    EXPECT_FALSE(burst->activeSelf());
}

TEST_F(FortuneWheelManagerTest, AnInterruptedSpinPaysNothingAndTimeScaleZeroFreezesTheWheel) {
    spin(2);  // 90 degrees
    e.runFor(2.0);
    // The second spin starts the four seconds anew. The start angle is still 0 because it moves
    // only when a spin finishes.
    spin(11);  // a new spin from the same start angle: 360 degrees
    EXPECT_FLOAT_EQ(wheel->_startAngle, 0.0f);
    engine::Time::setTimeScale(0.0f);
    // Ten seconds would be more than enough to finish the spin, but with time scale 0 none of them
    // count towards it.
    e.runFor(10.0);
    EXPECT_TRUE(wheel->_isStarted);
    EXPECT_EQ(gold(), 0);
    engine::Time::setTimeScale(1.0f);
    e.runFor(4.1);
    // Only the second spin pays: 1000, without the 700 of the interrupted one.
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(wheel->CurrentCoinsAmount, 1000);
}

TEST_F(FortuneWheelManagerTest, MissingWheelAndTextsAreLoggedAndSkipped) {
    wheel->Circle = nullptr;
    wheel->CoinsDeltaText = nullptr;
    // Capturing must begin before the spin, or messages logged as it starts would be missed.
    engine::LogCapture log;
    spin(0);
    e.runFor(4.1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "FortuneWheelManager: Circle is missing"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "FortuneWheelManager: CoinsDeltaText is missing"));
    EXPECT_EQ(gold(), 100);  // the payout still happens
}
