/*
 * Checks a counter that runs a displayed number from a start to an end value in timed steps.
 * StartCounter stores the two values and picks the step size from their difference; each interval
 * of scaled time then moves startValue on and writes it to the text, until the end is reached and
 * the start flag drops. The readout begins at "5", a number that none of the counts produces, so
 * an untouched text can be told from a written one.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/CurrencyCounter.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

class CurrencyCounterTest : public ::testing::Test {
  protected:
    // A coin readout showing "5", counting in base steps of 10.
    void makeCounter() {
        // Waking waits for the end of this scope, so the counter finds its base step and text
        // already set; defaultVale then holds the 10 assigned here.
        engine::Engine::BuildScope scope(engine);
        engine::GameObject& o = engine::Ui::createObject("CoinText");
        text = &o.addComponent<engine::Text>();
        text->setText("5");
        counter = &o.addComponent<CurrencyCounter>();
        counter->incrementValue = 10;
        counter->currencyText = text;
    }

    // A frame of 1/64 s is exact in binary, so adding frames up brings no rounding error.
    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::Text* text = nullptr;
    CurrencyCounter* counter = nullptr;
};

}  // namespace

// Up to 100, and for a negative difference, the step is the base. Above that the rows fit base ×
// started hundreds / 2 in whole numbers: 1001 has 11 started hundreds, so 11 × 10 / 2 = 55, and
// 300 with base 1 gives 3 / 2 = 1. A base of 0 stays 0.
TEST(CurrencyCounterStep, LargeDifferencesCountInLargerSteps) {
    struct Case {
        int difference;
        int base;
        int step;
    };
    const Case cases[] = {
        {100, 10, 10}, {101, 10, 10}, {150, 10, 10}, {301, 10, 20}, {1000, 10, 50}, {1001, 10, 55},
        {200, 1, 1},   {300, 1, 1},   {1000, 1, 5},  {-50, 10, 10}, {1000, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyCounter::stepFor(c.difference, c.base), c.step) << c.difference << " by " << c.base;
    }
}

TEST_F(CurrencyCounterTest, FirstStepShowsOnlyAfterTheIntervalThenCountsToTheEnd) {
    makeCounter();
    EXPECT_EQ(counter->defaultVale, 10);
    counter->StartCounter(0, 1000);
    EXPECT_EQ(counter->incrementValue, 50);
    engine.runFor(0.75);
    EXPECT_EQ(text->text(), "5");
    engine.runFor(0.1);
    EXPECT_EQ(text->text(), "50");
    // From 0 to 1000 in steps of 50 takes 20 steps. One has been shown, so 19 are left, with 0.85
    // s allowed for each.
    engine.runFor(0.85 * 19);
    EXPECT_EQ(text->text(), "1000");
    EXPECT_FALSE(counter->start);
    EXPECT_EQ(counter->startValue, 1000);
}

TEST_F(CurrencyCounterTest, EndBelowStartJumpsAtTheFirstStepAndTimeScaleZeroHolds) {
    makeCounter();
    counter->StartCounter(500, 200);
    // Three seconds of frames at time scale 0 would be enough for several steps, so the unchanged
    // text shows that the interval runs on scaled time.
    engine::Time::setTimeScale(0.0f);
    engine.runFor(3.0);
    EXPECT_EQ(text->text(), "5");
    engine::Time::setTimeScale(1.0f);
    engine.runFor(0.85);
    EXPECT_EQ(text->text(), "200");
    EXPECT_FALSE(counter->start);
}

TEST_F(CurrencyCounterTest, SameValuesWhileRunningAreIgnoredOtherValuesReplaceAtOnce) {
    makeCounter();
    counter->StartCounter(0, 100);
    engine.runFor(0.5);
    counter->StartCounter(0, 100);  // no restart of the interval
    // 0.5 + 0.35 = 0.85 s since the first call, enough for one step. Had the repeated call
    // restarted the interval, only 0.35 s would have passed and the text would still be "5".
    engine.runFor(0.35);
    EXPECT_EQ(text->text(), "10");
    // The new end replaces the count at once: startValue goes back to 0, the step becomes 20 × 10
    // / 2 = 100, and a whole new interval passes before "100" shows.
    counter->StartCounter(0, 2000);
    EXPECT_EQ(counter->startValue, 0);
    EXPECT_EQ(counter->incrementValue, 100);
    engine.runFor(0.75);
    EXPECT_EQ(text->text(), "10");
    engine.runFor(0.1);
    EXPECT_EQ(text->text(), "100");
}

TEST_F(CurrencyCounterTest, ACountThatStartsAtItsEndShowsItExceptInTheGameUiScene) {
    struct Case {
        const char* scene;
        const char* shown;
    };
    for (const Case c : {Case{"GameUI", "5"}, Case{"CurrencyCounterTestMenu", "70"}}) {
        engine::SceneManager::addScene(c.scene, [] {});
        // The scene is loaded before the counter is made, so that the counter lives in the scene
        // under test.
        engine.loadSceneNow(c.scene);
        makeCounter();
        counter->StartCounter(70, 70);
        engine.runFor(1.0);
        EXPECT_EQ(text->text(), c.shown) << c.scene;
        EXPECT_FALSE(counter->start) << c.scene;
    }
}

TEST_F(CurrencyCounterTest, AMissingTextIsReportedOnceAndTheCountStillEnds) {
    makeCounter();
    counter->currencyText = nullptr;
    engine::LogCapture log;
    counter->StartCounter(0, 30);
    // Three steps of 10 need about 2.5 s. All of them find no text, yet only one error may be
    // logged and the count must still reach 30.
    engine.runFor(4.0);
    EXPECT_FALSE(counter->start);
    EXPECT_EQ(counter->startValue, 30);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
