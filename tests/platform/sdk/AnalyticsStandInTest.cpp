/*
 * Logs two analytics events through an engine with its own data folder, then reads the resulting
 * file back and parses each line as a separate JSON object.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "platform/sdk/AnalyticsStandIn.h"
#include "support/TempDir.h"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using sdk_test::SdkFixture;

TEST(AnalyticsStandInTest, EventsAreAppendedToTheDataFolderOneJsonObjectALine) {
    const test_support::TempDir tmp("dh-services-trace");
    const auto& dir = tmp.path();
    {
        engine::Log::setConsoleEnabled(false);
        engine::EngineOptions options;
        // The folder is set in the options before the engine is built, which is why this test
        // makes its own engine.
        options.dataDir = dir;
        engine::Engine e(options);
        auto& a = e.module<engine::AnalyticsStandIn>();
        a.logEvent("forest_level_1_start");
        a.logEvent("ad_impression", {{"ad_source", std::string("NetA")}, {"value", 0.5}});
    }
    // The engine's block has ended, so the file is read after its writer is gone.
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "forest_level_1_start");
    // An event without parameters leaves the key out entirely.
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["params"]["ad_source"], "NetA");
    EXPECT_DOUBLE_EQ(lines[1]["params"]["value"].get<double>(), 0.5);
}

}  // namespace
