#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/sdk/RemoteConfigStandIn.h"
#include "platform/store/SettingsStore.h"
#include "sceneflow/SceneFlowResets.h"
#include "sceneflow/loadingHandler.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Binary-exact frames, so scaled seconds compare exactly.
constexpr double kFrame = 1.0 / 64.0;

// The facade here has no mediation manager beneath it, so each request it passes on shows as one log line
// naming the request.
constexpr const char* kAppOpenRequest = "ShowAppOpenAd skipped";
constexpr const char* kInterstitialRequest = "ShowAds skipped";
constexpr const char* kHideMRecRequest = "HideNativeBanner skipped";

class LoadingHandlerTest : public ::testing::Test {
  protected:
    explicit LoadingHandlerTest(engine::EngineOptions options = engine::EngineOptions::atFrameTime(kFrame))
        : engine(options) {
        registerSceneFlowResets();
        // The scenes a pass may load; their contents do not matter here.
        for (const char* scene : {"Loading", "GameUI"}) engine::SceneManager::addScene(scene, [] {});
        engine::SceneManager::onSceneLoaded([this](const std::string& scene) {
            loads.push_back(scene);
            loadedAt = engine::Time::unscaledTime();
        });
    }

    // The analytics service with both switches fetched, and the facade (app-open already allowed by an
    // earlier interstitial request of this installation).
    void makeServices(bool appOpenSwitch, bool interstitialSwitch) {
        auto& remote = engine.module<engine::RemoteConfigStandIn>();
        remote.setServerValue("AppOpen_Ad_Active", appOpenSwitch ? "true" : "false");
        remote.setServerValue("loading_pnl_Interstitial", interstitialSwitch ? "true" : "false");
        {
            engine::Engine::BuildScope scope(engine);
            engine.createObject("FBAnalytics_Object").addComponent<FbAnalytics>().remoteKeys = {
                "AppOpen_Ad_Active", "loading_pnl_Interstitial"};
            engine.createObject("Ads").addComponent<AddsCalling>();
        }
        engine.store().setInt("ShowAds", 1);
        ASSERT_TRUE(
            engine.runUntil([] { return FbAnalytics::Instance && FbAnalytics::Instance->IsReady; }, 5.0));
        ASSERT_EQ(FbAnalytics::Instance->GetBool("AppOpen_Ad_Active", false), appOpenSwitch);
    }

    loadingHandler& makeLoader() {
        passStartedAt = engine::Time::unscaledTime();
        return engine.createObject("Loader").addComponent<loadingHandler>();
    }

    int requests(const char* request) const {
        int n = 0;
        for (const auto& line : log.lines()) n += line.text.find(request) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> loads;
    double loadedAt = -1.0;
    double passStartedAt = 0.0;
    engine::Engine engine;
    engine::LogCapture log;
};

struct PassCase {
    const char* name;
    int pheliBar;  // 1 on the first pass after start-up
    bool appOpenSwitch;
    bool interstitialSwitch;
    int appOpenRequests;
    int interstitialRequests;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadingPassTest : public LoadingHandlerTest, public ::testing::WithParamInterface<PassCase> {};

}  // namespace

TEST_P(LoadingPassTest, AsksForAtMostOneAdvertisementByPassAndSwitch) {
    const PassCase& c = GetParam();
    makeServices(c.appOpenSwitch, c.interstitialSwitch);
    engine.store().setInt("PheliBar", c.pheliBar);
    makeLoader();
    EXPECT_EQ(requests(kAppOpenRequest), c.appOpenRequests);
    EXPECT_EQ(requests(kInterstitialRequest), c.interstitialRequests);
    EXPECT_EQ(engine.store().getInt("PheliBar", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, LoadingPassTest,
    ::testing::Values(PassCase{"FirstPassAppOpenOn", 1, true, true, 1, 0},
                      PassCase{"FirstPassAppOpenOffAsksNothingEvenWithInterstitialOn", 1, false, true, 0, 0},
                      PassCase{"LaterPassInterstitialOn", 0, true, true, 0, 1},
                      PassCase{"LaterPassInterstitialOff", 0, true, false, 0, 0}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

// The wait counts real time, so a game frozen at time scale 0 still changes scene 5 s later.
TEST_F(LoadingHandlerTest, LoadsTheTargetFiveRealSecondsLaterAlsoAtTimeScaleZero) {
    makeServices(false, false);
    currentSceneChangeDetails::ShowAd = true;
    engine::Time::setTimeScale(0.0f);
    makeLoader();
    EXPECT_TRUE(log.contains("Loading Handler Scene Name: GameUI"));
    EXPECT_FALSE(currentSceneChangeDetails::ShowAd);
    EXPECT_EQ(engine::Input::cursorLockMode(), engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Input::cursorVisible());

    engine.runFor(5.0 - 2 * kFrame);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(requests(kHideMRecRequest), 0);
    engine.runUntil([this] { return !loads.empty(); }, 1.0);
    EXPECT_EQ(loads, (std::vector<std::string>{"GameUI"}));
    EXPECT_DOUBLE_EQ(loadedAt - passStartedAt, 5.0);
    EXPECT_EQ(requests(kHideMRecRequest), 1) << "the medium rectangle is hidden before the load";
    EXPECT_TRUE(log.contains("After Next scaene Load"));
}

TEST_F(LoadingHandlerTest, WithoutTheServicesNothingIsAskedAndTheTargetStillLoads) {
    currentSceneChangeDetails::sceneName = "Loading";  // any registered scene will do
    engine.store().setInt("PheliBar", 1);
    makeLoader();
    engine.runUntil([this] { return !loads.empty(); }, 6.0);
    EXPECT_EQ(loads, (std::vector<std::string>{"Loading"}));
    EXPECT_EQ(engine.store().getInt("PheliBar", -1), 0);
    EXPECT_EQ(requests("AddsCalling"), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// Consent pressed mid-pass: a second pass asks for its interstitial at once, but the first pass's load
// replaces the scene before the second could.
TEST_F(LoadingHandlerTest, AcceptStoresConsentAndStartsASecondPass) {
    makeServices(false, true);
    engine.store().setInt("PheliBar", 1);
    loadingHandler& handler = makeLoader();
    EXPECT_EQ(requests(kInterstitialRequest), 0);
    engine.runFor(2.0);

    handler.Accept();
    EXPECT_EQ(engine.store().getInt("Privacy", 0), 1);
    EXPECT_EQ(requests(kInterstitialRequest), 1);
    EXPECT_EQ(requests("Loading Handler Scene Name: GameUI"), 2);

    engine.runFor(6.0);
    EXPECT_EQ(loads, (std::vector<std::string>{"GameUI"}));
    EXPECT_DOUBLE_EQ(loadedAt - passStartedAt, 5.0);
}

namespace {

// The data folder is a base of its own so that it exists before the engine opens its store in it
// and is removed only after the engine has closed it.
struct SaveFolder {
    test_support::TempDir tmp{"dh-loading-handler"};
};

class LoadingHandlerSaveTest : private SaveFolder, public LoadingHandlerTest {
  protected:
    LoadingHandlerSaveTest() : LoadingHandlerTest(options(tmp.path())) {}
    fs::path folder() const { return tmp.path(); }
    static engine::EngineOptions options(const fs::path& dir) {
        engine::EngineOptions o = engine::EngineOptions::atFrameTime(kFrame);
        o.dataDir = dir;
        return o;
    }
};

}  // namespace

// The flag's reset and the consent are saved at once: a process killed right after keeps them.
TEST_F(LoadingHandlerSaveTest, TheFlagResetAndTheConsentAreSavedAtOnce) {
    engine.store().setInt("PheliBar", 1);
    engine.store().save();
    loadingHandler& handler = makeLoader();
    handler.Accept();
    engine.store().simulateCrash();

    auto reopened = engine::SettingsStore::open(folder() / "settings.db");
    EXPECT_EQ(reopened->getInt("PheliBar", -1), 0);
    EXPECT_EQ(reopened->getInt("Privacy", 0), 1);
}
