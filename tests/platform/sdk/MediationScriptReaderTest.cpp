#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SdkFixture.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST_F(SdkFixture, AScriptFileConfiguresFormatsAndABadOneChangesNothing) {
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
    // A unit's sequence from the file lands in the same queue that scriptUnit() gives to code.
    ASSERT_EQ(s.scriptUnit(AdFormat::Interstitial, "i1").size(), 1u);
    EXPECT_EQ(s.scriptUnit(AdFormat::Interstitial, "i1").front().errorCode, 9);

    // In turn: an array at the top, an unknown format, a number where a word belongs, an unknown
    // consent word, and text that ends two braces early.
    for (const char* bad :
         {R"([1, 2])", R"({"formats": {"poster": {}}})", R"({"formats": {"banner": {"load": 3}}})",
          R"({"consent": "moon"})", R"({"formats": {"banner": {"load": "fill"})"}) {
        // Clearing per case keeps an earlier refusal from satisfying the check below.
        log.clear();
        EXPECT_FALSE(s.loadScriptJson(bad, "bad")) << bad;
        EXPECT_TRUE(log.containsSubstring("ads script bad rejected")) << bad;
    }
    EXPECT_EQ(s.consentGeography(), engine::ConsentGeography::Gdpr);
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.load, AdOutcome::Load::NoAnswer);

    s.initialize();
    e.runFor(2.0);
    EXPECT_FALSE(s.initialized());  // "initLatency": -1 never answers
}

TEST_F(SdkFixture, ScriptNumbersMustFitBeforeTheyBecomeWholeNumbers) {
    auto& s = sdk();
    // The values sit just past the limits where a cast would go wrong: 18446744073709551616 is
    // 2^64, one more than an unsigned 64-bit integer holds, and 4294967296 is 2^32, which would
    // wrap to 0 in 32 bits.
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
    // 3.0 passes because its value is whole even though it is written as a decimal, and
    // -2147483648 is the lowest 32-bit integer.
    EXPECT_TRUE(
        s.loadScriptJson(R"({"formats": {"banner": {"clicks": 3.0, "errorCode": -2147483648}}})", "ok"));
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.clicks, 3);
    EXPECT_EQ(s.script(AdFormat::Banner).defaults.errorCode, -2147483648LL);
}

}  // namespace
