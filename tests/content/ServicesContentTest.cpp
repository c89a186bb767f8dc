/*
 * Checks the path from settings files to the values that the services use. The tests write small
 * JSON files into a temporary folder, pass their paths to configureServices and then read the
 * resulting static ids, the fake device, SDK and dialogs, and the captured log. The settings file
 * in the source tree is checked for its form only, and its keys must not appear in the log. The
 * last two tests cover the list of remote switches and the objects that the advertising template
 * creates.
 */
#include <filesystem>
#include <fstream>

#include "content/services/ServicesContent.h"
#include "services/ServicesFixture.h"
#include "support/TempDir.h"

using services_test::ServicesFixture;

namespace {

// Adds the services' templates and a folder for files to the shared services fixture, whose
// engine, log and fakes the tests use directly.
class ServicesContentTest : public ServicesFixture {
  protected:
    ServicesContentTest() {
        registerServicesTemplates();
        std::filesystem::create_directories(dir_);
    }
    // Writes a file and returns its path in the form that the options take. The temporary stream
    // closes within the statement, so the file can be read at once; using a name again replaces
    // the old content.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    test_support::TempDir tmp_{"dh-services-content"};
    // Has to stay below tmp_, from which it is initialised: members are built in the order of
    // their declaration.
    std::filesystem::path dir_ = tmp_.path();
};

TEST_F(ServicesContentTest, TheShippedSettingsFileHasTheDescribedForms) {
    // Three parent steps lead from this source file through tests/content and tests to the root of
    // the project. Moving the test to another depth breaks the path.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                      "src/content/sdk-config.json";
    auto config = engine::SdkConfig::loadFile(path);
    ASSERT_TRUE(config);
    // Accepts exactly sixteen lowercase hexadecimal digits; an uppercase letter, a space or an
    // empty string fails.
    auto hex16 = [](const std::string& s) {
        return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    EXPECT_EQ(config->mediationSdkKey.size(), 86u);
    EXPECT_TRUE(hex16(config->attributionAppKey));
    for (const auto* list :
         {&config->interstitialAdUnitIds, &config->rewardedAdUnitIds, &config->bannerAdUnitIds}) {
        ASSERT_EQ(list->size(), 3u);
        for (const auto& id : *list) EXPECT_TRUE(hex16(id)) << id;
    }
    EXPECT_TRUE(hex16(config->mediumRectangleAdUnitId));
    EXPECT_TRUE(hex16(config->appOpenAdUnitId));
    // Every outside address the game opens or asks is a deployment setting.
    for (const auto* address : {&config->storePagePrefix, &config->makerStorePage, &config->timeServiceUrl})
        EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
    // Reading it logs neither key in full.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(config->mediationSdkKey), std::string::npos);
        EXPECT_EQ(line.text.find(config->attributionAppKey), std::string::npos);
    }
}

TEST_F(ServicesContentTest, ConfigureServicesReadsTheFilesAndABadSettingsFileLeavesAdsWithoutIds) {
    ServicesOptions options;
    options.sdkConfigFile =
        write("sdk.json", R"({"adUnits": {"interstitial": ["aaaaaaaaaaaaaaa1", "aaaaaaaaaaaaaaa2"],
        "appOpen": "bbbbbbbbbbbbbbb1"}, "mediation": {"sdkKey": "KEY_ABCDEFGHIJ"},
        "app": {"package": "p.q", "makerStorePage": "https://m.example/dev"},
        "timeServiceUrl": "https://t.example/now"})");
    options.remoteConfigFile = write("rc.json", R"({"loading_pnl_Interstitial": true})");
    options.adsScriptFile = write("ads.json", R"({"consent": "undetermined"})");
    options.offline = true;
    // The outage lasts two seconds, so the device is unreachable right after the configuration and
    // reachable again after the run of 2.5 s.
    options.offlineFor = 2.0;
    options.dialogAnswer = DialogAnswer::Rate;
    configureServices(options);
    EXPECT_EQ(AddIds::InterstitialAdUnitId, "aaaaaaaaaaaaaaa1");
    EXPECT_EQ(AddIds::InterstitialAdUnitId2, "aaaaaaaaaaaaaaa2");
    EXPECT_EQ(AddIds::InterstitialAdUnitId3, "");
    EXPECT_EQ(AddIds::AppOpenAdUnitId, "bbbbbbbbbbbbbbb1");
    EXPECT_EQ(AddIds::MakerStorePage, "https://m.example/dev");
    EXPECT_EQ(AddIds::TimeServiceUrl, "https://t.example/now");
    EXPECT_EQ(AddIds::KeyPass, "");
    EXPECT_EQ(sdk().consentGeography(), engine::ConsentGeography::Unknown);
    EXPECT_FALSE(device().reachable());
    // The answer Rate turns into button index 0 of the rating prompt.
    EXPECT_EQ(dialogs().policy(engine::DialogKind::RatingPrompt).button, 0);

    FbAnalytics& fb = makeAnalytics();
    // The run has to outlast the outage, because the switch from the remote file is read after the
    // network is back.
    e.runFor(2.5);
    EXPECT_TRUE(fb.GetBool("loading_pnl_Interstitial"));
    EXPECT_TRUE(device().reachable());
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("KEY_ABCDEFGHIJ"), std::string::npos) << line.text;

    // The log and the options are both emptied, so that the messages below come from the bad files
    // and no earlier setting, such as the outage, carries over.
    log.clear();
    options = {};
    // This is valid JSON with a number where a list belongs. The file is reported as malformed,
    // and the interstitial id from the earlier good file is cleared instead of being kept.
    options.sdkConfigFile = write("broken.json", R"({"adUnits": {"banner": 12}})");
    configureServices(options);
    EXPECT_TRUE(log.containsSubstring("is malformed"));
    EXPECT_EQ(AddIds::InterstitialAdUnitId, "");
    // A file that does not exist gets a message of its own, which tells it apart from one with bad
    // content.
    options.sdkConfigFile = (dir_ / "missing.json").string();
    configureServices(options);
    EXPECT_TRUE(log.containsSubstring("cannot be read"));
}

TEST_F(ServicesContentTest, TheAnalyticsObjectManagesExactlyTheFifteenRemoteSwitches) {
    const std::vector<std::string> expected = {
        "Banner_Ad_Active",
        "BigBanner_Ad_Active",
        "AppOpen_Ad_Active",
        "Play_btn_ad_Active",
        "Play_Btn_Interstitial",
        "GP_timer_Interstitial",
        "gun_reward_pnl_Interstitial",
        "level_Complete_Interstitial",
        "fail_Interstitial",
        "setting_Interstitial",
        "ad_after_delay_Interstitial",
        "mode_selection_Interstitial",
        "free_play_mode_Interstitial",
        "level_selection_Interstitial",
        "loading_pnl_Interstitial",
    };
    // Comparing vectors checks the order as well as the names, so moving a key in the list fails
    // too. The component must carry the same list as the function.
    EXPECT_EQ(remoteSwitchKeys(), expected);
    auto& object = e.createObject("FBAnalytics_Object");
    EXPECT_EQ(::addAnalyticsComponents(object).remoteKeys, expected);
}

TEST_F(ServicesContentTest, TheAdvertisingTemplateCarriesTheFacadeAndTheManager) {
    engine::GameObject* ads = e.instantiate(*engine::Resources::load(kAdsTemplatePath));
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(ads->getComponent<AddsCalling>(), nullptr);
    ASSERT_NE(ads->getComponent<MediationAdsManager>(), nullptr);
    EXPECT_FALSE(ads->getComponent<MediationAdsManager>()->ShowDebug);
    // Persistence, the shared instances and the link between them are checked after the object's
    // first frame.
    e.step();
    EXPECT_TRUE(ads->isPersistent());
    EXPECT_EQ(AddsCalling::Instance->_MediationAdsManager.get(), MediationAdsManager::Instance.get());
    EXPECT_TRUE(device().keepScreenAwake());
    EXPECT_EQ(parseDialogAnswer("decline"), DialogAnswer::Decline);
    // An unknown word gives no answer at all instead of falling back to some default.
    EXPECT_FALSE(parseDialogAnswer("maybe"));
}

}  // namespace
