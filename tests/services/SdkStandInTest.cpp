#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "platform/sdk/SdkConfig.h"
#include "support/TempDir.h"

using engine::AdFormat;
using engine::AdOutcome;
using services_test::ServicesFixture;

namespace {

class SdkStandInTest : public ServicesFixture {};

TEST(SdkSecrets, KeysAndIdsAreMaskedToTheirLastFourCharacters) {
    // Four characters stay readable at the end. A text of three would be shown whole by that rule,
    // so it becomes stars alone.
    EXPECT_EQ(engine::maskSecret("a148faa8d76b100a"), "****0718");
    EXPECT_EQ(engine::maskSecret("abc"), "****");
    EXPECT_EQ(engine::maskSecret(""), "(empty)");
    // The list of secrets does not belong to an engine, so it is emptied before and after; a
    // leftover entry could change what another test reads.
    engine::clearSecrets();
    engine::addSecret("a148faa8d76b100a");
    // This secret starts with the whole of the first one. The longer match has to win: replacing
    // the shorter one first would give ****0718ffff and leave eight characters readable.
    engine::addSecret("a12afcaf7f32bac388b2");
    EXPECT_EQ(engine::redactSecrets("unit a12afcaf7f32bac388b2 and a148faa8d76b100a."),
              "unit ****ffff and ****0718.");
    engine::clearSecrets();
}

TEST_F(SdkStandInTest, AnswersNeverArriveInsideTheRequestAndComeInDueOrder) {
    std::vector<int> order;
    auto& d = e.module<engine::SdkDispatcher>();
    // Posted as 2, 1, 0, 3 and expected as 0, 1, 2, 3: the due time decides, and the two calls due
    // at 0.5 s keep their posting order. Even the zero delay waits for the next step.
    d.after(0.5, [&] { order.push_back(2); });
    d.after(0.2, [&] { order.push_back(1); });
    d.after(0.0, [&] { order.push_back(0); });
    d.after(0.5, [&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    e.step();
    EXPECT_EQ(order, std::vector<int>{0});
    e.runFor(0.6);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SdkStandInTest, ScriptedOutcomesComeFirstPerUnitThenPerFormatThenTheFillRate) {
    auto& s = sdk();
    // At a rate of 0.5 the unscripted loads alternate, starting with a miss that reports 204: u2
    // misses, u3 fills, u4 misses, u5 fills. The scripted answer of u1 takes no turn in that
    // pattern, or u2 would have been the first fill.
    s.script(AdFormat::Interstitial).fillRate = 0.5;
    // With no latency here and in the scripted failure, a single step brings all five answers.
    s.script(AdFormat::Interstitial).defaults.latency = 0.0;
    AdOutcome fail;
    fail.load = AdOutcome::Load::Fail;
    fail.errorCode = 3;
    fail.latency = 0.0;
    s.scriptUnit(AdFormat::Interstitial, "u1").push_back(fail);
    std::vector<std::string> seen;
    s.events(AdFormat::Interstitial).loaded.addUnowned([&](const std::string& id, const engine::AdInfo&) {
        seen.push_back("ok " + id);
    });
    s.events(AdFormat::Interstitial)
        .loadFailed.addUnowned([&](const std::string& id, const engine::AdErrorInfo& err) {
            seen.push_back("fail " + id + " " + std::to_string(err.code));
        });
    for (const char* id : {"u1", "u2", "u3", "u4", "u5"}) s.loadInterstitial(id);
    e.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"fail u1 3", "fail u2 204", "ok u3", "fail u4 204", "ok u5"}));
    EXPECT_TRUE(s.isInterstitialReady("u3"));
    EXPECT_FALSE(s.isInterstitialReady("u2"));
}

TEST_F(SdkStandInTest, AHeldLoadAnswersWhenReleasedAndARecreatedBannerDropsTheOldAnswer) {
    auto& s = sdk();
    AdOutcome hold;
    hold.load = AdOutcome::Load::Hold;
    s.scriptUnit(AdFormat::Rewarded, "r1").push_back(hold);
    int loaded = 0;
    s.events(AdFormat::Rewarded).loaded.addUnowned([&](const std::string&, const engine::AdInfo&) {
        ++loaded;
    });
    s.loadRewarded("r1");
    e.runFor(2.0);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(s.releaseHeld(AdFormat::Rewarded, "r1"));
    e.step();
    EXPECT_EQ(loaded, 1);

    int bannerLoads = 0;
    s.events(AdFormat::Banner).loaded.addUnowned([&](const std::string&, const engine::AdInfo&) {
        ++bannerLoads;
    });
    s.createBanner("b1", engine::AdViewPosition::TopRight);
    e.runFor(0.3);
    // A banner answers between 0.3 and 0.6 s after its creation, as the last two counts show. The
    // first view's answer would fall due before the check at 0.6 s, so a count of 0 there means it
    // was dropped.
    s.createBanner("b1", engine::AdViewPosition::TopRight);  // replaces the view
    e.runFor(0.3);
    EXPECT_EQ(bannerLoads, 0);
    e.runFor(0.3);
    EXPECT_EQ(bannerLoads, 1);
}

TEST_F(SdkStandInTest, AHandlerMayRemoveItselfWhileTheEventIsDispatched) {
    engine::SdkEvent<int> ev;
    auto& owner = e.createObject("Owner");
    int once = 0, always = 0;
    // The id exists only once add has returned, after the lambda was built, so the lambda keeps a
    // shared holder that is filled afterwards and read at dispatch.
    auto id = std::make_shared<engine::SdkEvent<int>::Id>();
    *id = ev.add(owner, [&, id](int) {
        ++once;
        ev.remove(*id);
    });
    // Registered after the handler that removes itself: if that removal shifted the list under the
    // running dispatch, this one could be skipped and its count would stay at 1.
    ev.add(owner, [&](int) { ++always; });
    ev.dispatch(1);
    ev.dispatch(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    e.destroy(owner);
    e.step();
    ev.dispatch(3);
    EXPECT_EQ(always, 2);  // an owner that is gone hears nothing
}

TEST_F(SdkStandInTest, AScriptFileConfiguresFormatsAndABadOneChangesNothing) {
    auto& s = sdk();
    EXPECT_TRUE(s.loadScriptJson(R"({"consent": "gdpr", "initLatency": -1,
        "formats": {"banner": {"load": "noAnswer"}, "rewarded": {"reward": "never", "revenue": 0.25, "fillRate": 0.0}},
        "units": {"i1": {"format": "interstitial", "sequence": [{"load": "fail", "errorCode": 9}]}}})",
                                 "test"));
    EXPECT_EQ(s.consentGeography(), engine::ConsentGeography::Gdpr);
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.load, AdOutcome::Load::NoAnswer);
    EXPECT_FALSE(s.script(AdFormat::Rewarded).defaults.rewardEarned);
    EXPECT_DOUBLE_EQ(s.script(AdFormat::Rewarded).defaults.revenue, 0.25);
    EXPECT_DOUBLE_EQ(s.script(AdFormat::Rewarded).fillRate, 0.0);
    ASSERT_EQ(s.scriptUnit(AdFormat::Interstitial, "i1").size(), 1u);
    EXPECT_EQ(s.scriptUnit(AdFormat::Interstitial, "i1").front().errorCode, 9);

    for (const char* bad :
         {R"([1, 2])", R"({"formats": {"poster": {}}})", R"({"formats": {"banner": {"load": 3}}})",
          R"({"consent": "moon"})", R"({"formats": {"banner": {"load": "fill"})"}) {
        log.clear();
        EXPECT_FALSE(s.loadScriptJson(bad, "bad")) << bad;
        EXPECT_TRUE(log.containsSubstring("ads script bad rejected")) << bad;
    }
    // Both values come from the accepted script; a load that reset its state before checking the
    // text would have lost them.
    EXPECT_EQ(s.consentGeography(), engine::ConsentGeography::Gdpr);
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.load, AdOutcome::Load::NoAnswer);

    s.initialize();
    e.runFor(2.0);
    EXPECT_FALSE(s.initialized());  // "initLatency": -1 never answers
}

TEST_F(SdkStandInTest, ScriptNumbersMustFitBeforeTheyBecomeWholeNumbers) {
    auto& s = sdk();
    // 1e300 and 2 to the power 64 fit no 64-bit integer, and converting such a double is undefined
    // in C++, so the range has to be tested first. 4294967296 is 2 to the power 32, which would
    // become 0 if cut to 32 bits and pass unnoticed.
    const std::pair<const char*, const char*> rejected[] = {
        {R"({"formats": {"banner": {"clicks": 1e300}}})", "\"clicks\" must be a whole number"},
        {R"({"formats": {"banner": {"clicks": 18446744073709551616}}})", "\"clicks\""},
        {R"({"formats": {"banner": {"clicks": -1}}})", "\"clicks\""},
        {R"({"formats": {"banner": {"clicks": 2.5}}})", "\"clicks\""},
        {R"({"formats": {"rewarded": {"errorCode": 4294967296}}})", "\"errorCode\""},
        {R"({"formats": {"rewarded": {"errorCode": -1e10}}})", "\"errorCode\""},
        {R"({"formats": 5})", "\"formats\" must be an object"},
        {R"({"units": []})", "\"units\" must be an object"},
    };
    for (const auto& [text, reason] : rejected) {
        log.clear();
        EXPECT_FALSE(s.loadScriptJson(text, "bad")) << text;
        EXPECT_TRUE(log.containsSubstring(reason)) << text;
    }
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.clicks, 0) << "a rejected script changes nothing";
    // 3.0 counts as whole because its fraction is zero, and -2147483648 is the lowest signed
    // 32-bit value, so the lower bound itself is allowed.
    EXPECT_TRUE(
        s.loadScriptJson(R"({"formats": {"banner": {"clicks": 3.0, "errorCode": -2147483648}}})", "ok"));
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.clicks, 3);
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.errorCode, -2147483648LL);
}

TEST(SdkConfigTest, NumbersOutOfRangeAndSectionsOfTheWrongKindRejectTheSettingsNamingThem) {
    const std::pair<const char*, const char*> rejected[] = {
        {R"({"mediation": 5})", "\"mediation\" must be an object"},
        {R"({"adUnits": "x"})", "\"adUnits\" must be an object"},
        {R"({"app": [1]})", "\"app\" must be an object"},
        {R"({"attribution": true})", "\"attribution\" must be an object"},
        {R"({"app": {"bundle": 1e300}})", "\"bundle\" must be a whole number"},
        {R"({"app": {"bundle": 18446744073709551616}})", "\"bundle\""},
        {R"({"app": {"bundle": -3}})", "\"bundle\""},
        {R"({"mediation": {"sdkKey": 12}})", "\"sdkKey\" must be a text"},
        {R"({"adUnits": {"banner": ["a", "b", "c", "d"]}})", "\"banner\""},
        {R"({"timeServiceUrl": false})", "\"timeServiceUrl\" must be a text"},
    };
    for (const auto& [text, reason] : rejected) {
        std::string error;
        EXPECT_FALSE(engine::SdkConfig::parse(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
    const auto ok = engine::SdkConfig::parse(R"({"app": {"bundle": 2147483647}})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->bundle, 2147483647);
}

TEST_F(SdkStandInTest, OnlyPlainWebAddressesAreOpened) {
    // The scheme matches in upper or lower case, and a host must follow the slashes. The address
    // with a line break and spaces is refused although it starts like an accepted one.
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example.com/app?id=x", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/\n; rm -rf /", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(device().openUrl(url), ok) << url;
    EXPECT_EQ(device().openedUrls().size(), 2u);
}

TEST_F(SdkStandInTest, ReachabilityFollowsItsTimeline) {
    device().setReachability(engine::NetworkReachability::NotReachable);
    device().scheduleReachability(1.0, engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    e.runFor(0.9);
    EXPECT_FALSE(device().reachable());
    e.runFor(0.2);
    EXPECT_EQ(device().reachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(AnalyticsTrace, EventsAreAppendedToTheDataFolderOneJsonObjectALine) {
    const test_support::TempDir tmp("dh-services-trace");
    const auto& dir = tmp.path();
    {
        // This block ends the engine before the file is read, so the check does not depend on
        // lines being flushed while it runs. The folder is declared outside and outlives the
        // engine.
        engine::Log::setConsoleEnabled(false);
        engine::EngineOptions options;
        options.dataDir = dir;
        engine::Engine e(options);
        auto& a = e.module<engine::AnalyticsStandIn>();
        a.logEvent("forest_level_1_start");
        a.logEvent("ad_impression", {{"ad_source", std::string("NetA")}, {"value", 0.5}});
    }
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "forest_level_1_start");
    // Indexing a non-const JSON object would add the missing key, so its absence is tested with
    // contains.
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["params"]["ad_source"], "NetA");
    EXPECT_DOUBLE_EQ(lines[1]["params"]["value"].get<double>(), 0.5);
}

TEST_F(SdkStandInTest, DialogResultsReachOnlyTheSubscribersPresentAtDelivery) {
    auto& d = dialogs();
    d.setPolicy(engine::DialogKind::Message, {engine::DialogPolicy::Mode::Press, 0, 0.5});
    auto& a = e.createObject("A");
    auto& b = e.createObject("B");
    int heardA = 0, heardB = 0;
    d.subscribe(a, [&](engine::DialogKind, engine::DialogResult) { ++heardA; });
    auto idB = d.subscribe(b, [&](engine::DialogKind, engine::DialogResult) { ++heardB; });
    d.showMessage("T", "M", "OK");
    // B was subscribed when the dialog was shown but leaves before the answer is delivered. Its
    // count of 0 shows that subscribers are looked up at delivery, not fixed at the request.
    d.unsubscribe(idB);
    e.runFor(1.0);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 0);
    EXPECT_FALSE(d.press(0));  // already answered
}

}  // namespace
