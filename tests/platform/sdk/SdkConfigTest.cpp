/*
 * Parses settings text and checks that a wrong type or an unusable number rejects it with an error
 * naming the field, while the largest accepted number comes through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SdkFixture.h"
#include "platform/sdk/SdkConfig.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST(SdkConfigTest, NumbersOutOfRangeAndSectionsOfTheWrongKindRejectTheSettingsNamingThem) {
    // Each text is paired with a part of the error it must cause. Among the bundle numbers, 1e300
    // and 2^64 are too large and -3 is negative; a list of four banner units is refused as well.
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
    // 2147483647 is the highest 32-bit signed integer, so the upper limit itself is still
    // accepted.
    const auto ok = engine::SdkConfig::parse(R"({"app": {"bundle": 2147483647}})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->bundle, 2147483647);
}

}  // namespace
