#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST_F(SdkFixture, ScriptedOutcomesComeFirstPerUnitThenPerFormatThenTheFillRate) {
    auto& s = sdk();
    s.script(AdFormat::Interstitial).fillRate = 0.5;
    s.script(AdFormat::Interstitial).defaults.latency = 0.0;
    AdOutcome fail;
    fail.load = AdOutcome::Load::Fail;
    fail.errorCode = 3;
    fail.latency = 0.0;
    // Queued for u1 alone, so this outcome wins over the format's defaults and fill rate.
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
    // u1 takes its queued failure with code 3. The other four share the format's rate of 0.5,
    // which fills every second request: u2 fails, u3 loads, u4 fails, u5 loads.
    EXPECT_EQ(seen, (std::vector<std::string>{"fail u1 3", "fail u2 204", "ok u3", "fail u4 204", "ok u5"}));
    EXPECT_TRUE(s.isInterstitialReady("u3"));
    EXPECT_FALSE(s.isInterstitialReady("u2"));
}

TEST_F(SdkFixture, AHeldLoadAnswersWhenReleasedAndARecreatedBannerDropsTheOldAnswer) {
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
    s.createBanner("b1", engine::AdViewPosition::TopRight);  // replaces the view
    // The first view's answer would have come by now, 0.6 s after its creation, but the second
    // view is only 0.3 s old. A count of 0 therefore shows the old answer was dropped.
    e.runFor(0.3);
    EXPECT_EQ(bannerLoads, 0);
    e.runFor(0.3);
    EXPECT_EQ(bannerLoads, 1);
}

}  // namespace
