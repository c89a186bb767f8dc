/*
 * Exercises the ad manager against a scripted mediation SDK whose load results, delays, revenue
 * and clicks are set per format or per ad unit. The usual order is to script the outcomes, create
 * the ads object, run until the formats are prepared, call a show method and let simulated time
 * pass. Results are read from the SDK's recorded calls, which carry a time and a text of format
 * and unit id, and from the log. Other tests follow revenue and clicks into the analytics and
 * attribution services. Tests that need several setups build a separate world for each case.
 */
#include <cmath>

#include "ServicesFixture.h"

using engine::AdFormat;
using engine::AdOutcome;
using services_test::ServicesFixture;

namespace {

class MediationAdsManagerTest : public ServicesFixture {
  protected:
    // Only the load result is set, and the other fields keep their defaults. It is meant for
    // scriptUnit, where each pushed outcome answers one load of a single id, while allLoads
    // changes the standing answer of a whole format.
    AdOutcome outcome(AdOutcome::Load load) {
        AdOutcome o;
        o.load = load;
        return o;
    }
    // Every load of the format answers this way from now on.
    void allLoads(AdFormat f, AdOutcome::Load load) { sdk().script(f).defaults.load = load; }
};

// Measured from initialisation, the interstitial is due at 6 s and the rewarded ad at 8 s, after
// the banner and the medium rectangle have had their turns.
TEST_F(MediationAdsManagerTest, StartsTheSdkAfterTwoSecondsAndPreparesTheFormatsTwoSecondsApart) {
    makeAds();
    e.step();
    const double started = now();
    // 1.9 s and then 2.1 s bracket the two-second delay, so a start that comes too early fails as
    // well as one that comes too late.
    e.runFor(1.9);
    EXPECT_EQ(sdk().calls().count("initialize"), 0);
    e.runFor(0.2);
    ASSERT_EQ(sdk().calls().count("initialize"), 1);
    EXPECT_EQ(sdk().sdkKey(), services_test::testConfig().mediationSdkKey);
    const double init = sdk().calls().last("initialize")->time;
    EXPECT_NEAR(init - started, 2.0, 0.05);
    e.runUntil([&] { return sdk().initialized(); }, 1.0);

    // Initialisation was at about 2.0 s, the clock stands at 2.1 s or up to 1 s later, and 6.5 s
    // are added. That is between 6.6 and 7.6 s after initialisation, past the interstitial at 6 s
    // but short of the rewarded ad at 8 s.
    e.runFor(6.5);  // banner, medium rectangle and interstitial prepared
    auto& m = manager();
    ASSERT_TRUE(m._bannerAdUnitIds);
    ASSERT_TRUE(m._interstitialAdUnitIds);
    EXPECT_FALSE(m._rewardedAdUnitIds);
    const auto interLoads = callTimes("load", "interstitial inter000000000001");
    ASSERT_EQ(interLoads.size(), 1u);
    EXPECT_NEAR(interLoads[0] - init, 6.0, 0.1);
    e.runFor(2.0);
    ASSERT_TRUE(m._rewardedAdUnitIds);
    const auto rewardedLoads = callTimes("load", "rewarded rewar000000000001");
    ASSERT_EQ(rewardedLoads.size(), 1u);
    EXPECT_NEAR(rewardedLoads[0] - init, 8.0, 0.1);
    // Banner and medium rectangle load when first shown, the app-open ad when first asked for.
    EXPECT_EQ(sdk().calls().count("create"), 0);
    EXPECT_EQ(sdk().calls().count("load", "app-open appopen0000000001"), 0);
    EXPECT_EQ(m._bannerAdUnitIds->size(), 3u);
}

// Unknown and Other regions start attribution without the GDPR mark, Gdpr starts it with the mark
// and in debug mode, and Unrecognised does not start it at all.
TEST(MediationAdsManagerConsent, TheConsentRegionDecidesHowAttributionStarts) {
    struct Case {
        engine::ConsentGeography region;
        // Expected state: whether attribution was started, and the debug and GDPR flags it was
        // started with. The flags are not compared when it was not started.
        bool started, debug, gdpr;
        const char* line;
    };
    const Case cases[] = {
        {engine::ConsentGeography::Unknown, true, false, false,
         "This is not an EU User  ---- Hide Consent Form"},
        {engine::ConsentGeography::Other, true, false, false,
         "This is not an EU User  ---- Hide Consent Form"},
        {engine::ConsentGeography::Gdpr, true, true, true, "This is an EU User ---- Show Consent Form"},
        {engine::ConsentGeography::Unrecognised, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh world per region, so that attribution started for one case cannot be seen by the
        // next.
        services_test::ServicesWorld w;
        auto& attribution = w.attribution();
        w.sdk().setConsentGeography(c.region);
        w.makeAds();
        w.e.step();
        const auto& started = attribution.started();
        // The key is handed over before the start and for every region, including the one where
        // the start never follows.
        EXPECT_EQ(attribution.preInitKey().value_or(""), "00112233aabbccdd");
        ASSERT_EQ(started.has_value(), c.started);
        if (started) {
            EXPECT_EQ(started->appKey, "00112233aabbccdd");
            EXPECT_EQ(started->debugMode, c.debug);
            EXPECT_TRUE(started->logging);
            EXPECT_EQ(started->gdprArea, c.gdpr);
            EXPECT_EQ(attribution.gdprAreaMarked(), c.gdpr);
            EXPECT_TRUE(w.log.contains(c.line));
        }
        // Checked outside the branch above because this text is expected for each region, whether
        // attribution started or not.
        EXPECT_TRUE(w.log.containsSubstring("2.99 USD"));
    }
}

// Each id gets 10 s. The third id is the last, and after its time-out nothing more is tried until
// someone asks again.
TEST_F(MediationAdsManagerTest, ABannerThatNeverAnswersMovesToTheNextIdEveryTenSecondsThenStops) {
    makeAds();
    runUntilPrepared();
    // Set after preparation, which is early enough because a banner starts to load only when it is
    // first shown.
    allLoads(AdFormat::Banner, AdOutcome::Load::NoAnswer);
    auto& m = manager();
    m.ShowBanner();
    const double t0 = now();
    // The pointer refers to a unit held by the SDK. It is read right away, before the time-out
    // destroys that unit.
    const auto* b1 = sdk().unit(AdFormat::Banner, "banner00000000001");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->position, engine::AdViewPosition::TopRight);
    EXPECT_EQ(b1->width, 320);
    EXPECT_TRUE(b1->visible);

    // Asking again while it loads creates it again and restarts the time-out.
    e.runFor(6.0);
    m.ShowBanner();
    EXPECT_EQ(sdk().calls().count("create", "banner banner00000000001"), 2);
    // The second request came at 6 s, so the time-out moves from 10 s to 16 s. At 15.9 s the
    // second id must not exist yet, and at 16.1 s it must.
    e.runFor(9.9);
    EXPECT_EQ(sdk().calls().count("create", "banner banner00000000002"), 0);
    e.runFor(0.2);
    // The timed-out banner is destroyed before its place is taken, so a late answer cannot leave
    // two banners on screen.
    EXPECT_EQ(sdk().calls().count("destroy", "banner banner00000000001"), 1);
    EXPECT_EQ(sdk().calls().count("create", "banner banner00000000002"), 1);
    EXPECT_EQ(m._currentBannerIndex, 1);
    // Log lines show four asterisks and the last four characters of an id, so banner00000000002
    // appears as ****0002.
    EXPECT_TRUE(log.contains("Switching to next banner ad unit ID: ****0002"));
    EXPECT_NEAR(callTimes("create", "banner banner00000000002")[0] - t0, 16.0, 0.05);

    // The third id follows at about 26 s, and its own time-out at about 36 s ends the search.
    e.runFor(10.0);
    EXPECT_EQ(sdk().calls().count("create", "banner banner00000000003"), 1);
    e.runFor(10.0);
    EXPECT_TRUE(log.contains("All configured banner ad unit IDs failed to load or timed out."));
    e.runFor(30.0);
    // Two creations of the first id plus one each of the second and third make 4. The 30 s of
    // waiting add none.
    EXPECT_EQ(sdk().calls().count("create"), 4);
    // The index stays on the last id instead of wrapping round to 0, as rewarded ads do.
    EXPECT_EQ(m._currentBannerIndex, 2);
}

TEST_F(MediationAdsManagerTest, ABannerThatLoadsStopsItsTimeOutAndAFailureMovesOnAtOnce) {
    makeAds();
    runUntilPrepared();
    auto& m = manager();
    // Only the first load of the first id fails. The second id has no script of its own and loads
    // with the default outcome.
    sdk().scriptUnit(AdFormat::Banner, "banner00000000001").push_back(outcome(AdOutcome::Load::Fail));
    m.ShowBanner();
    e.runFor(1.0);
    EXPECT_EQ(m._currentBannerIndex, 1);  // failed after 0.5 s, second id created at once
    e.runFor(1.0);
    EXPECT_TRUE(m.IsBannerLoaded);
    EXPECT_TRUE(log.contains("Loaded Banner"));
    // 15 s is longer than the 10 s time-out, so a timer still running after the load would show up
    // as a third creation.
    e.runFor(15.0);
    EXPECT_EQ(sdk().calls().count("create"), 2);
    m.ShowBanner();  // loaded: shown without being created again
    EXPECT_EQ(sdk().calls().count("create"), 2);
    m.HideBanner();
    EXPECT_FALSE(sdk().unit(AdFormat::Banner, "banner00000000002")->visible);
}

// A request made before preparation finds an empty id list: it logs a reload, and about a second
// later the reload reports that there are no ids. Once prepared, failing ids are tried in order
// and the search ends at the third.
TEST_F(MediationAdsManagerTest, InterstitialRequestsBeforePreparationAndFailingIdsFallBackThenStop) {
    makeAds();
    e.step();
    auto& m = manager();
    m.ShowInterstitial();
    EXPECT_TRUE(log.contains("Interstitial not ready, reloading..."));
    e.runFor(1.1);
    EXPECT_TRUE(log.contains("No interstitial ad unit IDs configured."));

    // Has to come before preparation, which loads the first id at once. Otherwise that load would
    // succeed and no fallback would begin.
    allLoads(AdFormat::Interstitial, AdOutcome::Load::Fail);
    // Without latency a failure arrives immediately, so the time between two loads is purely the
    // manager's own wait of 1 s.
    sdk().script(AdFormat::Interstitial).defaults.latency = 0.0;
    runUntilPrepared();
    e.runFor(3.0);
    const auto second = callTimes("load", "interstitial inter000000000002");
    const auto third = callTimes("load", "interstitial inter000000000003");
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_NEAR(third[0] - second[0], 1.0, 0.05);
    EXPECT_TRUE(log.contains("Switching to next interstitial ad unit ID: ****0002"));
    EXPECT_TRUE(log.contains("Switching to next interstitial ad unit ID: ****0003"));
    EXPECT_TRUE(log.contains("All configured interstitial ad unit IDs failed to load."));
    EXPECT_EQ(m._currentInterstitialIndex, 2);
    e.runFor(5.0);
    // Five more seconds bring no further load of the last id: the search has ended and is not
    // merely between two attempts.
    EXPECT_EQ(sdk().calls().count("load", "interstitial inter000000000003"), 1);
}

TEST_F(MediationAdsManagerTest, LoadsAreReported) {
    makeAds();
    runUntilPrepared();
    e.runFor(1.0);
    EXPECT_TRUE(log.contains("Loaded Inter"));
    EXPECT_TRUE(log.contains("Loaded Rewarded"));
}

TEST_F(MediationAdsManagerTest, FormatsWithoutIdsSaySoAndAskNothing) {
    // The ids are static strings, so their addresses fit in one list. They are cleared before the
    // ads object is created, and the interstitial ids stay, so that one format is still
    // configured.
    for (std::string* id : {&AddIds::BannerAdUnitId, &AddIds::BannerAdUnitId2, &AddIds::BannerAdUnitId3,
                            &AddIds::RewardedAdUnitId, &AddIds::RewardedAdUnitId2, &AddIds::RewardedAdUnitId3,
                            &AddIds::AppOpenAdUnitId}) {
        id->clear();
    }
    makeAds();
    runUntilPrepared();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No rewarded ad unit IDs configured."));
    // Preparation has already logged the rewarded warning. Clearing the log makes sure that the
    // one found below comes from ShowRewarded.
    log.clear();
    manager().ShowBanner();
    manager().ShowRewarded();
    manager().ShowAppOpenAd();
    e.runFor(1.5);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No banner ad unit IDs configured."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No rewarded ad unit IDs configured."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No app-open ad unit ID configured."));
    EXPECT_EQ(sdk().calls().count("create"), 0);
    // The detail text is the format, a space and the id. With an empty id it would be "rewarded ",
    // so this proves that no load with an empty id was sent.
    EXPECT_EQ(sdk().calls().count("load", "rewarded "), 0);
    EXPECT_EQ(sdk().calls().count("show"), 0);
}

// The ad is shown at 0 s and closes at 1 s, and both reloads happen at about 3 s. The counts are
// taken at 1.1 s and 3.1 s, on either side of them.
TEST_F(MediationAdsManagerTest, AShownInterstitialSchedulesTwoReloadsTwoSecondsAfterItCloses) {
    makeAds();
    runUntilPrepared();
    e.runFor(1.0);
    auto& m = manager();
    m.ShowInterstitial();
    EXPECT_EQ(sdk().calls().count("show", "interstitial inter000000000001"), 1);
    e.runFor(1.1);  // closed after 1 s
    // The load made during preparation is already in this count, so only the difference is
    // compared.
    const int before = sdk().calls().count("load", "interstitial inter000000000001");
    e.runFor(2.0);
    EXPECT_EQ(sdk().calls().count("load", "interstitial inter000000000001"), before + 2);
    // The one-shot handler went away: the next shown ad again schedules exactly two.
    e.runFor(1.0);
    // If the first close handler were still attached, this close would schedule its reloads as
    // well and the difference would exceed 2.
    m.ShowInterstitial();
    e.runFor(1.1);
    const int again = sdk().calls().count("load", "interstitial inter000000000001");
    e.runFor(2.0);
    EXPECT_EQ(sdk().calls().count("load", "interstitial inter000000000001"), again + 2);
}

// Rewarded ads go round instead of stopping: from the third id the manager returns to the first,
// with a second between attempts.
TEST_F(MediationAdsManagerTest, RewardedIdsCycleOncePerSecondAndASingleIdStops) {
    // Scripted before the ads object exists, so that the load made during preparation already
    // fails and starts the cycle.
    allLoads(AdFormat::Rewarded, AdOutcome::Load::Fail);
    sdk().script(AdFormat::Rewarded).defaults.latency = 0.0;
    sdk().script(AdFormat::Rewarded).defaults.errorMessage = "No Fill";
    makeAds();
    runUntilPrepared();
    e.runFor(3.5);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "[AdFallback] Rewarded ad 1st ID (****0001) FAILED to load. Error: No Fill"));
    EXPECT_TRUE(log.contains("[AdFallback] Rewarded switching to 2nd ID (****0002)"));
    EXPECT_TRUE(log.contains("[AdFallback] Rewarded switching to 3rd ID (****0003)"));
    EXPECT_TRUE(log.contains("[AdFallback] Rewarded switching to 1st ID (****0001)"));
    const auto first = callTimes("load", "rewarded rewar000000000001");
    ASSERT_GE(first.size(), 2u);
    // Three ids at one second each bring the first id round again after 3 s.
    EXPECT_NEAR(first[1] - first[0], 3.0, 0.1);
    EXPECT_FALSE(log.containsSubstring("ALL ad unit IDs"));
}

// The choice depends on how many ids are configured, not on whether they differ. One id gives up
// after a single load, while three equal ids keep taking turns without end.
TEST(MediationAdsManagerRewarded, RewardedWithOneIdStopsAndWithEqualIdsRetriesWithoutEnd) {
    struct Case {
        std::vector<std::string> ids;
        bool stops;
    };
    const Case cases[] = {{{"rewar000000000001"}, true},
                          {{"rewar000000000001", "rewar000000000001", "rewar000000000001"}, false}};
    for (const auto& c : cases) {
        services_test::ServicesWorld w;
        auto config = services_test::testConfig();
        config.rewardedAdUnitIds = c.ids;
        // Must run before makeAds so that the manager builds its lists from these ids.
        AddIds::Apply(config);
        w.sdk().script(AdFormat::Rewarded).defaults.load = AdOutcome::Load::Fail;
        w.sdk().script(AdFormat::Rewarded).defaults.latency = 0.0;
        w.makeAds();
        w.runUntilPrepared();
        w.e.runFor(5.0);
        const int loads = w.sdk().calls().count("load", "rewarded rewar000000000001");
        EXPECT_EQ(w.log.contains("[AdFallback] Rewarded - ALL ad unit IDs failed to load."), c.stops);
        if (c.stops) {
            EXPECT_EQ(loads, 1);
        } else {
            // One attempt per second over 5 s gives at least five loads, all counted under the
            // same id because the three are equal.
            EXPECT_GE(loads, 5);
        }
    }
}

// LoadAds waits one second of scaled time before it lets app-open ads show again and requests one,
// so a paused game holds the wait up.
TEST_F(MediationAdsManagerTest, TheReloadRoutineWaitsForScaledTime) {
    AddsCalling& ads = makeAds();
    runUntilPrepared();
    // The app-open load never answers, so the flag that turns true below follows from the wait
    // alone and not from a loaded ad.
    allLoads(AdFormat::AppOpen, AdOutcome::Load::NoAnswer);
    ads.CanShowAppOpen = false;
    engine::Time::setTimeScale(0.0f);
    manager().LoadAds();
    // Five seconds of simulated time pass, but at scale 0 none of it counts towards the wait.
    e.runFor(5.0);
    EXPECT_EQ(sdk().calls().count("load", "app-open appopen0000000001"), 0);
    EXPECT_FALSE(ads.CanShowAppOpen);
    engine::Time::setTimeScale(1.0f);
    e.runFor(0.5);
    manager().LoadAds();  // a second request restarts the wait
    // 0.5 s and 0.9 s make 1.4 s since the scale returned to 1, so the first wait would have ended
    // by now. The flag is still false because the second request started a new wait, which ends
    // between 0.9 and 1.1 s.
    e.runFor(0.9);
    EXPECT_FALSE(ads.CanShowAppOpen);
    e.runFor(0.2);
    EXPECT_TRUE(ads.CanShowAppOpen);
    // One load for two requests: the replaced wait never reaches its own load.
    EXPECT_EQ(sdk().calls().count("load", "app-open appopen0000000001"), 1);
}

TEST_F(MediationAdsManagerTest, TheMediumRectangleIsCreatedBottomLeftAndHasNoFallBack) {
    makeAds();
    runUntilPrepared();
    // One failure is queued for the first load only. The second ShowNativeBanner therefore gets
    // the default answer and loads.
    sdk().scriptUnit(AdFormat::MRec, "mrec0000000000001").push_back(outcome(AdOutcome::Load::Fail));
    manager().ShowNativeBanner();
    const auto* u = sdk().unit(AdFormat::MRec, "mrec0000000000001");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->position, engine::AdViewPosition::BottomLeft);
    EXPECT_EQ(u->width, 300);
    e.runFor(5.0);
    EXPECT_FALSE(manager().IsMRecLoaded);
    // Five seconds after the failure there is still a single creation, so a new attempt is made
    // only by calling ShowNativeBanner again.
    EXPECT_EQ(sdk().calls().count("create"), 1);
    manager().ShowNativeBanner();
    e.runFor(1.0);
    EXPECT_TRUE(manager().IsMRecLoaded);
    manager().HideNativeBanner();
    EXPECT_FALSE(sdk().unit(AdFormat::MRec, "mrec0000000000001")->visible);
}

// The index counts from 0 and the text from 1. Numbers ending in 11, 12 or 13 take "th" even above
// a hundred, so index 110 gives 111th, while index 100 gives 101st.
TEST(MediationAdsManagerOrdinal, OrdinalTexts) {
    const std::pair<int, const char*> cases[] = {
        {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},     {10, "11th"},   {11, "12th"},
        {12, "13th"}, {20, "21st"}, {21, "22nd"}, {110, "111th"}, {111, "112th"}, {100, "101st"}};
    for (const auto& [index, text] : cases) EXPECT_EQ(MediationAdsManager::Ordinal(index), text) << index;
}

// When a text holds two known words, rewarded wins over interstitial and native over banner:
// "rewarded_interstitial" is 2 and "native banner" is 4. A text without a known word, such as
// "leader" or "mrec", gives 0.
TEST(MediationAdsManagerReports, AdTypeCodesIgnoreLetterCase) {
    const std::pair<const char*, int> cases[] = {
        {"interstitial", 1},
        {"Static Interstitial", 1},
        {"REWARDED", 2},
        {"rewarded_interstitial", 2},
        {"banner", 3},
        {"Adaptive Banner", 3},
        {"native", 4},
        {"native banner", 4},
        {"App Open", 5},
        {"mrec", 0},
        {"", 0},
        {"leader", 0},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(MediationAdsManager::AdTypeCode(text), code) << text;
}

TEST_F(MediationAdsManagerTest, RevenueGoesToAnalyticsAndAttributionAndClicksToAttributionOnly) {
    makeAds();
    runUntilPrepared();
    auto& m = manager();
    // The identifier inside the info differs on purpose from the unit id passed to the handler:
    // analytics gets the former and attribution the latter.
    engine::AdInfo info{"NetA", "unit-ident-0001", "Rewarded", 0.0015, 120};
    m.OnAdRevenuePaidEvent("rewar000000000001", info);

    const auto* event = analytics().last("ad_impression");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->params.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
    // The parameters are compared by position, so reordering them in the manager breaks this test
    // even if the names stay the same.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(event->params[i].name, names[i]);
    // std::get throws when the variant holds another type, so each of these lines also checks that
    // the value was sent as text or as a number.
    EXPECT_EQ(std::get<std::string>(event->params[0].value), "TestVendor");
    EXPECT_EQ(std::get<std::string>(event->params[1].value), "NetA");
    EXPECT_EQ(std::get<std::string>(event->params[2].value), "unit-ident-0001");
    EXPECT_EQ(std::get<std::string>(event->params[3].value), "Rewarded");
    EXPECT_DOUBLE_EQ(std::get<double>(event->params[4].value), 0.0015);
    EXPECT_EQ(std::get<std::string>(event->params[5].value), "USD");

    ASSERT_EQ(attribution().impressions().size(), 1u);
    const auto& imp = attribution().impressions()[0];
    EXPECT_EQ(imp.networkName, "NetA");
    EXPECT_EQ(imp.mediationPlatform, "TestMediation");
    EXPECT_EQ(imp.appId, "");
    EXPECT_EQ(imp.adUnitId, "rewar000000000001");
    EXPECT_EQ(imp.adType, 2);
    // Revenue is per impression and eCPM per thousand, so 0.0015 becomes 1.5. The small tolerance
    // absorbs floating-point rounding.
    EXPECT_NEAR(imp.ecpm, 1.5, 1e-12);
    EXPECT_EQ(imp.currency, "USD");
    EXPECT_TRUE(imp.rendered);
    EXPECT_TRUE(imp.customProperties.empty());
    // The line starts with the ad type code, and its revenue figure is the one per thousand
    // impressions, not the raw 0.0015.
    EXPECT_TRUE(log.contains("2 | Format=Rewarded | Revenue=1.5"));
    EXPECT_TRUE(log.contains("OnAdRevenuePaidEvent"));

    // An unknown format text: code 0 for attribution, the text itself for analytics.
    m.OnAdRevenuePaidEvent("x", engine::AdInfo{"NetA", "u", "leaderboard", 0.01, 0});
    EXPECT_EQ(attribution().impressions().back().adType, 0);
    EXPECT_EQ(std::get<std::string>(analytics().last("ad_impression")->params[3].value), "leaderboard");

    // Remembered so that the four clicks below can be shown to add nothing to analytics.
    const auto events = analytics().events().size();
    m.OnBannerAdClickedEvent("banner00000000001", info);
    m.OnInterstitialAdClickedEvent("inter000000000001", info);
    m.OnMRecAdClickedEvent("mrec0000000000001", info);
    m.OnRewardedAdClickedEvent("rewar000000000001", info);
    ASSERT_EQ(attribution().clicks().size(), 4u);
    // The code comes from the handler and not from the info, whose format is "Rewarded" in all
    // four calls. The medium rectangle reports 4 here, although AdTypeCode gives 0 for "mrec".
    const int codes[] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(attribution().clicks()[i].adType, codes[i]);
        EXPECT_EQ(attribution().clicks()[i].networkName, "NetA");
        EXPECT_EQ(attribution().clicks()[i].mediationPlatform, "TestMediation");
    }
    EXPECT_EQ(attribution().clicks()[0].adUnitId, "banner00000000001");
    EXPECT_EQ(analytics().events().size(), events);
    EXPECT_TRUE(
        log.contains("Ad Click Event: Platform=NetA, Mediation=TestMediation, Ad ID=****0001, Ad Type=3"));
    // The identifier from the info is masked like an ad unit id, so unit-ident-0001 is logged as
    // ****0001.
    EXPECT_TRUE(log.contains("Ad Info: NetworkName=NetA, AdUnitIdentifier=****0001, AdFormat=Rewarded"));
    for (const char* line : {"OnBannerAdClickedEvent", "OnInterstitialAdClickedEvent", "OnMRecAdClickedEvent",
                             "OnRewardedAdClickedEvent"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST_F(MediationAdsManagerTest, AShownAdReportsItsRevenueThroughTheSdkEvents) {
    // Scripted before the ads object is created, so that the interstitial loaded during
    // preparation already carries this revenue and one click.
    sdk().script(AdFormat::Interstitial).defaults.revenue = 0.002;
    sdk().script(AdFormat::Interstitial).defaults.clicks = 1;
    makeAds();
    runUntilPrepared();
    e.runFor(1.0);
    manager().ShowInterstitial();
    // Revenue and click are reported while the ad is still open, as it closes only after 1 s.
    e.runFor(0.1);
    const auto* event = analytics().last("ad_impression");
    ASSERT_NE(event, nullptr);
    // Analytics receives the SDK's own format text unchanged, while attribution gets the matching
    // code 1.
    EXPECT_EQ(std::get<std::string>(event->params[3].value), "interstitial");
    ASSERT_EQ(attribution().clicks().size(), 1u);
    EXPECT_EQ(attribution().clicks()[0].adType, 1);
    // No full key or id reaches the log.
    for (const auto& line : log.lines()) {
        // The masked form with the last four characters may appear, but a full id in a line fails
        // the test and prints that line.
        EXPECT_EQ(line.text.find("inter000000000001"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(services_test::testConfig().mediationSdkKey), std::string::npos)
            << line.text;
    }
}

}  // namespace
