/*
 * Runs FbAnalytics against a scripted Remote Config service and a recording analytics service,
 * both reached through the fixture. A test sets the server values and the fetch outcome first,
 * then creates the component, because the fetch starts on its own once the object runs. Simulated
 * time is then advanced, and the switches, the ready flag, the log lines and the sent events are
 * read back. The event tests need no fetch: they call the methods directly and look at the newest
 * recorded event.
 */
#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"
#include "support/TempDir.h"

using services_test::ServicesFixture;

namespace {

class FbAnalyticsTest : public ServicesFixture {};

// Only the word "true" turns a switch on, in whatever letter case. The texts "1" and "yes", an
// empty text and a key without a server value all read as false.
TEST_F(FbAnalyticsTest, SwitchesReadFalseUntilTheFetchIsActivatedThenFollowTheServerTexts) {
    remote().setServerValue("Banner_Ad_Active", "true");
    remote().setServerValue("BigBanner_Ad_Active", "True");
    remote().setServerValue("AppOpen_Ad_Active", "TRUE");
    remote().setServerValue("Play_btn_ad_Active", "1");
    remote().setServerValue("Play_Btn_Interstitial", "yes");
    remote().setServerValue("GP_timer_Interstitial", "");
    // With the answer due after 0.5 s, the check at 0.3 s sees the state before activation and the
    // one at 0.8 s the state after it.
    remote().setFetchLatency(0.5);
    FbAnalytics& fb = makeAnalytics();
    ASSERT_EQ(FbAnalytics::Instance.get(), &fb);
    ASSERT_EQ(fb.RC_Bools.size(), switchKeys().size()) << "one switch per key";

    e.runFor(0.3);
    EXPECT_FALSE(fb.GetBool("Banner_Ad_Active"));
    EXPECT_FALSE(fb.IsReady);

    e.runFor(0.5);
    EXPECT_TRUE(fb.IsReady);
    EXPECT_TRUE(log.contains("Remote Config fetched and runtime bools updated"));
    const std::pair<const char*, bool> cases[] = {
        {"Banner_Ad_Active", true},          {"BigBanner_Ad_Active", true},
        {"AppOpen_Ad_Active", true},         {"Play_btn_ad_Active", false},
        {"Play_Btn_Interstitial", false},    {"GP_timer_Interstitial", false},
        {"loading_pnl_Interstitial", false},  // no server value
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(fb.GetBool(key), expected) << key;
    // Keys outside the managed list answer the caller's default, and keys are case-sensitive.
    EXPECT_TRUE(fb.GetBool("banner_ad_active", true));
    EXPECT_FALSE(fb.GetBool("Unknown_Key", false));
    // The second argument matches the recorded detail of the call, so this asks for exactly one
    // fetch, made with 0.
    EXPECT_EQ(remote().calls().count("fetch", "0"), 1);
}

TEST_F(FbAnalyticsTest, AFailedOrCancelledFetchKeepsTheSwitchesOffAndSaysSo) {
    // Both rounds share one fixture, so whatever the first leaves behind has to be reset by hand
    // at the top of the loop.
    for (auto status : {engine::FetchStatus::Failed, engine::FetchStatus::Cancelled}) {
        // Without this the warning logged for Failed would also satisfy the check for Cancelled.
        log.clear();
        // A live Instance makes a new component count as a second copy, which destroys its own
        // object. Clearing it lets each round's component take the place of the first.
        FbAnalytics::Instance = nullptr;
        remote().setServerValue("Banner_Ad_Active", "true");
        remote().setFetchResult(status);
        auto& object = e.createObject("Analytics");
        FbAnalytics& fb = addAnalyticsComponents(object);
        e.runFor(1.0);
        EXPECT_TRUE(
            log.contains(engine::LogLevel::Warning, "Remote Config fetch failed, using existing bools"));
        // IsReady means that the fetch attempt has ended, not that server values arrived: it is
        // true here although the switches kept their old state.
        EXPECT_TRUE(fb.IsReady);
        EXPECT_FALSE(fb.GetBool("Banner_Ad_Active"));
        e.destroy(object);
        e.step();
    }
}

// Unlike a failed fetch, an error during activation leaves IsReady false, so code that waits for
// the flag goes on waiting.
TEST_F(FbAnalyticsTest, AnActivationErrorLeavesTheSwitchesAndTheFetchUnfinished) {
    remote().setServerValue("Banner_Ad_Active", "true");
    remote().setActivateError("storage unavailable");
    FbAnalytics& fb = makeAnalytics();
    e.runFor(1.0);
    EXPECT_FALSE(fb.IsReady);
    EXPECT_FALSE(fb.GetBool("Banner_Ad_Active"));
    EXPECT_FALSE(log.contains("Remote Config fetched and runtime bools updated"));
    EXPECT_TRUE(log.containsSubstring("storage unavailable"));
}

TEST_F(FbAnalyticsTest, ASecondCopyDestroysItsObjectAndTheFirstStaysForTheRun) {
    FbAnalytics& first = makeAnalytics();
    auto& secondObject = e.createObject("Another");
    // The Ref reads as false once its object is destroyed. The plain reference must not be used
    // after the step below.
    engine::Ref<engine::GameObject> second(secondObject);
    addAnalyticsComponents(secondObject);
    e.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(FbAnalytics::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().isPersistent());
    e.runFor(1.0);
    EXPECT_EQ(remote().calls().count("fetch"), 1);  // only the live copy fetched
}

TEST_F(FbAnalyticsTest, LevelAndModeEventsAreNamedByModeLevelAndSuffix) {
    FbAnalytics& fb = makeAnalytics();
    // The methods in the table share the signature (int mode, int lvl), so a pointer to member
    // lets one loop call them all.
    struct Case {
        void (FbAnalytics::*op)(int, int);
        int mode, lvl;
        const char* expected;
    };
    // The name is built as mode name, "_Level_", level number and suffix. Modes 0 to 4 give
    // Forest, Desert, IceAge, Sniper and Spider, and the level is used as passed: mode 4 with
    // level 21 gives Spider_Level_21_Restart_Clicked.
    const Case cases[] = {
        {&FbAnalytics::LevelStartAnalytics, 0, 1, "Forest_Level_1_Start"},
        {&FbAnalytics::LevelWinAnalytics, 1, 7, "Desert_Level_7_Win"},
        {&FbAnalytics::LevelFailAnalytics, 3, 2, "Sniper_Level_2_Fail"},
        {&FbAnalytics::OnPausePressed, 2, 9, "IceAge_Level_9_Pause"},
        {&FbAnalytics::OnResumePressed, 2, 9, "IceAge_Level_9_Resume"},
        {&FbAnalytics::BackToHome, 2, 5, "IceAge_Level_5_BackToHomeFrom_WinFailPanel"},
        {&FbAnalytics::BackToHomeFromPause, 0, 3, "Forest_Level_3_BackToHomeFrom_PausePanel"},
        {&FbAnalytics::LevelRestart, 4, 21, "Spider_Level_21_Restart_Clicked"},
        {&FbAnalytics::SkipLevel, 1, 4, "Desert_Level_4_SkipLevel_Clicked"},
    };
    for (const auto& c : cases) {
        (fb.*c.op)(c.mode, c.lvl);
        // Stops the test if nothing was sent, because back() on an empty list is undefined.
        ASSERT_FALSE(analytics().events().empty());
        EXPECT_EQ(analytics().events().back().name, c.expected);
        EXPECT_TRUE(analytics().events().back().params.empty());
    }
    fb.ModeSelectionAnalytics(3);
    EXPECT_EQ(analytics().events().back().name, "Sniper_Mode_Selected");
    EXPECT_TRUE(log.contains("Analtics sent ModeSelectionAnalytics  | Mode: 3"));

    // A mode outside 0..4 still writes its line but sends nothing.
    const auto before = analytics().events().size();
    // 5 and -1 lie just outside the two ends of the valid range. Comparing the event count before
    // and after shows that neither call sent anything.
    fb.LevelStartAnalytics(5, 3);
    fb.ModeSelectionAnalytics(-1);
    EXPECT_EQ(analytics().events().size(), before);
    EXPECT_TRUE(log.contains("Analtics sent LevelStartAnalytics  | Mode: 5 | Level: 3"));
}

TEST_F(FbAnalyticsTest, CustomEventsAreSentWithUnderscoresAndInLowerCase) {
    FbAnalytics& fb = makeAnalytics();
    // Spaces turn into underscores and capitals into small letters, while other characters stay:
    // "Banner_Ad_Showing..=" keeps its trailing "..=".
    const std::pair<const char*, const char*> cases[] = {
        {"Watch_Video_VIP_DoubleGems_Successful", "watch_video_vip_doublegems_successful"},
        {"Hello World", "hello_world"},
        {"Banner_Ad_Showing..=", "banner_ad_showing..="},
        {"reward_Unlock_Level_Successful12", "reward_unlock_level_successful12"},
    };
    for (const auto& [given, sent] : cases) {
        fb.LogCustomEvent(given);
        EXPECT_EQ(analytics().events().back().name, sent);
    }
    const auto before = analytics().events().size();
    // The log must be empty before the call, since the check below demands that an empty name
    // writes no line at all.
    log.clear();
    fb.LogCustomEvent("");
    EXPECT_EQ(analytics().events().size(), before);
    EXPECT_EQ(log.size(), 0u);
}

TEST_F(FbAnalyticsTest, ARemoteConfigFileTurnsSwitchesOnAndAMalformedOneFailsTheFetch) {
    const test_support::TempDir tmp("dh-services-rc");
    const auto& dir = tmp.path();
    std::filesystem::create_directories(dir);
    const auto good = dir / "good.json";
    const auto bad = dir / "bad.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // loadServerFile reads it. The values mix JSON booleans with a text to cover both accepted
    // forms.
    std::ofstream(good)
        << R"({"loading_pnl_Interstitial": true, "Banner_Ad_Active": "TRUE", "fail_Interstitial": false})";
    // The literal is cut short and the closing brace is missing, so the parser has to reject the
    // whole file.
    std::ofstream(bad) << R"({"loading_pnl_Interstitial": tru)";

    // Loaded before the component exists, so that its one automatic fetch already finds these
    // values.
    ASSERT_TRUE(remote().loadServerFile(good.string()));
    FbAnalytics& fb = makeAnalytics();
    e.runFor(1.0);
    EXPECT_TRUE(fb.GetBool("loading_pnl_Interstitial"));
    EXPECT_TRUE(fb.GetBool("Banner_Ad_Active"));
    EXPECT_FALSE(fb.GetBool("fail_Interstitial"));

    EXPECT_FALSE(remote().loadServerFile(bad.string()));
    EXPECT_TRUE(log.containsSubstring("is not a JSON object of key to boolean or text (" + bad.string()));
    // The component has done its own fetch by now, so a new one is requested directly. It ends as
    // Failed instead of answering with the values of the good file loaded earlier.
    auto task = remote().fetchAsync(0);
    e.runFor(1.0);
    // The result is only meaningful once the task is done, hence the hard stop here.
    ASSERT_TRUE(task->done);
    EXPECT_EQ(task->result, engine::FetchStatus::Failed);
}

}  // namespace
