#include "menu/DailyRewards.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/DailyRewardsFixture.h"
#include "menu/WorldClockBuilder.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/time/DateTime.h"

using daily_test::answer;
using daily_test::kServiceUrl;
using engine::FakeHttpAnswer;
using engine::LogLevel;
using engine::TimeSpan;
using Mirelo::WorldClockBuilder;

namespace {
class DailyRewardsTest : public daily_test::DailyRewardsWorld {};
}  // namespace

TEST_F(DailyRewardsTest, FirstDayIsOfferedThenNothingForADayWithACountdown) {
    auto& r = makeRewards(false);
    e.step();
    ASSERT_TRUE(r.isInitialized);
    EXPECT_EQ(r.availableReward, 1);
    r.ClaimPrize();
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(e.store().getInt("LastReward"), 1);
    EXPECT_EQ(e.store().getString("LastRewardTime"), "2026-12-18T11:13:27.0000000+01:00");
    EXPECT_EQ(e.store().getInt("DebugTime", -1), 0);
    EXPECT_EQ(r.availableReward, 0);
    // A whole day left shows as 00:00:00: the text has the hours component only.
    EXPECT_DOUBLE_EQ(r.GetTimeDifference().totalHours(), 24.0);
    EXPECT_EQ(Mirelo::DailyRewards::GetFormattedTime(r.GetTimeDifference()), "00:00:00");

    clock->advance(3600.0 + 61.5);
    r.RefreshTime();
    EXPECT_EQ(Mirelo::DailyRewards::GetFormattedTime(r.GetTimeDifference()), "22:58:58");

    engine::LogCapture log;
    r.ClaimPrize();  // twice in a day
    EXPECT_TRUE(log.contains(LogLevel::Error, "Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(gold(), 100);
}

TEST_F(DailyRewardsTest, DaysAdvanceWithinTwoDaysAndStartAgainAfterwards) {
    struct Case {
        int lastDay;
        double hoursAgo;  // negative: the stored claim lies ahead (the clock was set back)
        int available;
        int lastShown;
    };
    const Case cases[] = {
        {3, 23.9, 0, 3},  {3, 30.0, 4, 3}, {3, 47.0 + 59.0 / 60.0, 4, 3},
        {3, 48.0, 1, 0},  {7, 25.0, 1, 0},  // after the last day the list starts again
        {9, 25.0, 1, 0},                    // a stored day beyond the list counts as its end
        {3, -30.0, 4, 3},                   // a clock set back by 30 h counts like 30 h passed
    };
    auto& r = makeRewards(false);
    e.step();
    for (const Case& c : cases) {
        e.store().setInt("LastReward", c.lastDay);
        e.store().setString("LastRewardTime", (r.now - TimeSpan::fromHours(c.hoursAgo)).toRoundTrip());
        r.CheckRewards();
        EXPECT_EQ(r.availableReward, c.available) << c.lastDay << " after " << c.hoursAgo << " h";
        EXPECT_EQ(r.lastReward, c.lastShown) << c.lastDay << " after " << c.hoursAgo << " h";
    }
    EXPECT_EQ(e.store().getInt("LastReward"), 3);  // the reset is not stored
}

TEST_F(DailyRewardsTest, ClaimsPayTheirDayDoubledOnceAndKeysFollowTheInstance) {
    auto& r = makeRewards(false, 2);
    e.step();
    e.store().setInt("LastReward_2", 4);
    e.store().setString("LastRewardTime_2", (r.now - TimeSpan::fromHours(25)).toRoundTrip());
    r.CheckRewards();
    ASSERT_EQ(r.availableReward, 5);
    int told = 0;
    r.onClaimPrize.AddListener(r, [&](int day) { told = day; });
    r.ClaimPrizeDoubleSuccess();
    EXPECT_EQ(told, 5);
    EXPECT_EQ(gold(), 800);  // twice the 400 of day 5
    EXPECT_EQ(e.store().getInt("LastReward_2"), 5);
    EXPECT_TRUE(e.store().hasKey("LastRewardTime_2"));
    EXPECT_TRUE(e.store().hasKey("DebugTime_2"));
    EXPECT_FALSE(e.store().hasKey("LastReward"));
    r.ClaimPrizeDoubleSuccess();  // a late second payout of the same day pays nothing
    EXPECT_EQ(gold(), 800);
    r.ClaimPrizeDouble();  // no advertising facade: nothing happens
    EXPECT_EQ(gold(), 800);
    r.Reset();
    EXPECT_FALSE(e.store().hasKey("LastReward_2"));
    EXPECT_FALSE(e.store().hasKey("LastRewardTime_2"));
}

TEST_F(DailyRewardsTest, DebugShiftIsStoredInWholeHoursAndMovesTheClaim) {
    auto& r = makeRewards(false);
    e.step();
    r.debugTime = TimeSpan::fromHours(26.5);
    r.ClaimPrize();
    EXPECT_EQ(e.store().getInt("DebugTime"), 26);
    EXPECT_EQ(e.store().getString("LastRewardTime"), "2026-12-19T13:43:27.0000000+01:00");
    r.LoadDebugTime();
    EXPECT_DOUBLE_EQ(r.debugTime.totalHours(), 26.0);
}

TEST_F(DailyRewardsTest, AnUnreadableStoredTimeOffersDayOneAndAClaimBeforeTheTimeIsKnownIsRefused) {
    auto& r = makeRewards(false);
    r.ClaimPrize();  // before the start: the time is not known
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(e.store().hasKey("LastRewardTime"));
    e.store().setInt("LastReward", 2);
    e.store().setString("LastRewardTime", "yesterday");
    engine::LogCapture log;
    e.step();
    EXPECT_EQ(r.availableReward, 1);
    EXPECT_TRUE(log.containsSubstring("\"yesterday\" cannot be read"));

    // A claimed day below 0 counts as none: a day after the claim, day 1 is offered.
    e.store().setInt("LastReward", -4);
    e.store().setString("LastRewardTime", "2026-12-17T10:13:27.0000000+01:00");
    r.CheckRewards();
    EXPECT_EQ(r.availableReward, 1);
    EXPECT_TRUE(log.containsSubstring("last claimed day -4 is below 0"));
}

TEST_F(DailyRewardsTest, ElapsedTimeIsCountedBetweenInstantsAcrossAnOffsetChange) {
    auto& r = makeRewards(false);
    e.step();
    r.ClaimPrize();
    clock->setOffsetMinutes(120);  // the clocks go forward an hour
    clock->advance(23.5 * 3600.0);
    r.RefreshTime();
    r.CheckRewards();
    EXPECT_EQ(r.availableReward, 0);  // the wall clock reads 24.5 h later, but only 23.5 h passed
    clock->advance(3600.0);
    e.setApplicationPaused(true);
    e.setApplicationPaused(false);  // a resume reads the time again
    EXPECT_EQ(r.availableReward, 2);
}

TEST_F(DailyRewardsTest, ServiceTimeIsConvertedToTheDeviceOffsetWithTheDeviceSeconds) {
    http->script(kServiceUrl, {FakeHttpAnswer::ok(answer("2026-12-18T05:13-05:00"))});
    auto& r = makeRewards(true);
    bool reported = false;
    bool reportedError = true;
    r.onInitialize.AddListener(r, [&](bool error, std::string) {
        reported = true;
        reportedError = error;
    });
    engine::LogCapture log;
    e.runFrames(3);
    ASSERT_TRUE(r.isInitialized);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(reportedError);
    EXPECT_EQ(r.now.hour(), 11);
    EXPECT_EQ(r.now.minute(), 13);
    EXPECT_EQ(r.now.second(), 27);
    EXPECT_EQ(r.now.offsetMinutes(), 60);
    EXPECT_TRUE(log.contains(LogLevel::Info, "World Clock Time: 2026/12/18 11:13:27"));
    EXPECT_EQ(r.worldClock.dayOfTheWeek, "Friday");
}

TEST_F(DailyRewardsTest, ServiceFailuresAreRetriedUpToTheLimitThenReported) {
    http->script(kServiceUrl, {FakeHttpAnswer::failure("Connection refused"), FakeHttpAnswer::httpError(503),
                               FakeHttpAnswer::failure("Could not resolve host")});
    auto& r = makeRewards(true);
    std::string reportedMessage;
    r.onInitialize.AddListener(r, [&](bool error, std::string message) {
        if (error) reportedMessage = message;
    });
    engine::LogCapture log;
    e.runFrames(10);
    for (const char* line : {"Error Loading World Clock. Retrying connection 1",
                             "Error Loading World Clock. Retrying connection 2",
                             "Error Loading World Clock. Retrying connection 3",
                             "Error Loading World Clock:Could not resolve host"}) {
        EXPECT_TRUE(log.contains(LogLevel::Error, line)) << line;
    }
    EXPECT_EQ(reportedMessage, "Could not resolve host");
    EXPECT_EQ(WorldClockBuilder::currentState, WorldClockBuilder::State::FailedToInitialize);
    EXPECT_EQ(http->requestCount(), 3);
    EXPECT_FALSE(r.isInitialized);
    r.ClaimPrize();
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(e.store().hasKey("LastRewardTime"));

    auto& later = makeRewards(true, 1);  // a later system reuses the failure without asking again
    e.runFrames(2);
    EXPECT_TRUE(later.isErrorConnect);
    EXPECT_EQ(http->requestCount(), 3);
}

TEST_F(DailyRewardsTest, LateAnswersTimeOutAndCountAsFailedAttempts) {
    http->script(kServiceUrl,
                 {FakeHttpAnswer::hanging(), FakeHttpAnswer::ok(answer("2026-12-18T05:13-05:00"), 5.0),
                  FakeHttpAnswer::ok(answer("2026-12-18T05:13-05:00"), 1.0)});
    auto& r = makeRewards(true);
    e.runFor(3.0);
    EXPECT_FALSE(r.isInitialized);
    EXPECT_EQ(WorldClockBuilder::connectrionRetries, 1);
    e.runFor(4.0);  // the slow second answer times out too; the third arrives after a second
    EXPECT_TRUE(r.isInitialized);
    EXPECT_EQ(WorldClockBuilder::connectrionRetries, 2);
    EXPECT_EQ(http->requestCount(), 3);
}

TEST_F(DailyRewardsTest, MalformedAnswersFailWithoutRetryOrPayment) {
    const char* bodies[] = {"not json",
                            R"(["2026-12-18T05:13-05:00"])",
                            R"({"utcOffset":"-05:00"})",
                            R"({"currentDateTime":"2026-12-18T05:13:00-05:00"})",
                            R"({"currentDateTime":"2026-13-18T05:13-05:00"})",
                            R"({"currentDateTime":"2026-12-18T25:13-05:00"})"};
    for (const char* body : bodies) {
        WorldClockBuilder::Reset();
        http->script(kServiceUrl, {FakeHttpAnswer::ok(body)});
        const int before = http->requestCount();
        auto& r = makeRewards(true);
        engine::LogCapture log;
        e.runFrames(3);
        EXPECT_EQ(WorldClockBuilder::currentState, WorldClockBuilder::State::FailedToInitialize) << body;
        EXPECT_EQ(http->requestCount() - before, 1) << body;
        EXPECT_FALSE(WorldClockBuilder::errorMessage.empty()) << body;
        EXPECT_TRUE(log.containsSubstring("Error Loading World Clock:")) << body;
        r.ClaimPrize();
        EXPECT_EQ(gold(), 0) << body;
        engine::destroy(r.gameObject());
        e.step();
    }
}

TEST_F(DailyRewardsTest, OneFetchPerProcessAndTheServiceTimeKeepsCountingUnticked) {
    http->script(kServiceUrl, {FakeHttpAnswer::ok(answer("2026-12-18T05:13-05:00"), 0.5)});
    auto& first = makeRewards(true, 0);
    auto& second = makeRewards(true, 1);  // starts while the first one fetches
    e.runFor(1.0);
    EXPECT_TRUE(first.isInitialized);
    EXPECT_TRUE(second.isInitialized);
    auto& third = makeRewards(true, 2);
    e.step();
    EXPECT_TRUE(third.isInitialized);
    EXPECT_EQ(http->requestCount(), 1);

    first.ClaimPrize();
    EXPECT_EQ(gold(), 100);
    // Nothing ticks the time for a day (the window is closed, the device slept); the user also sets the
    // wall clock back, which the fetched time does not follow.
    clock->advance(25 * 3600.0);
    clock->setWallClock(daily_test::utc(2026, 12, 1, 0, 0, 0));
    first.CheckRewards();
    EXPECT_EQ(first.availableReward, 2);
}

// The menu scene can go (the player presses Play) while the time is still being fetched. The fetch goes
// with it; the next menu's reward system asks again instead of waiting for an answer that never comes.
TEST_F(DailyRewardsTest, AFetchThatWentWithItsSceneIsAskedAgainByTheNextRewardSystem) {
    http->script(kServiceUrl, {FakeHttpAnswer::ok(answer("2026-12-18T05:13-05:00"), 1.0),
                               FakeHttpAnswer::ok(answer("2026-12-18T05:14-05:00"), 0.5)});
    engine::LogCapture log;
    auto& first = makeRewards(true);
    e.runFor(0.5);
    EXPECT_FALSE(first.isInitialized);
    e.destroy(first.gameObject());
    e.runFor(1.0);

    auto& next = makeRewards(true);
    e.runFor(1.0);
    EXPECT_TRUE(next.isInitialized);
    EXPECT_EQ(next.availableReward, 1);
    EXPECT_EQ(http->requestCount(), 2);
    EXPECT_TRUE(log.containsSubstring("asks again"));
}
