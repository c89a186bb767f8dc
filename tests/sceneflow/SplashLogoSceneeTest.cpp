#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "sceneflow/SceneFlowResets.h"
#include "sceneflow/SplashLogoScenee.h"

namespace {

// Binary-exact frames, so scaled seconds compare exactly.
constexpr double kFrame = 1.0 / 64.0;

std::map<std::string, double>* g_woke = nullptr;

// Notes the unscaled time at which its object first becomes active.
class WakeProbe : public engine::Component {
  public:
    void Awake() override {
        if (g_woke) (*g_woke)[name()] = engine::Time::unscaledTime();
    }
};

// Notes, as "PheliBar", the unscaled time of the frame in which the hand-over flag is first stored.
class FlagProbe : public engine::Component {
  public:
    void LateUpdate() override {
        if (g_woke && !g_woke->count("PheliBar") &&
            engine::Engine::get().store().getInt("PheliBar", 0) == 1) {
            (*g_woke)["PheliBar"] = engine::Time::unscaledTime();
        }
    }
};

class SplashLogoSceneeTest : public ::testing::Test {
  protected:
    SplashLogoSceneeTest() {
        registerSceneFlowResets();
        engine::SceneManager::addScene("Loading", [] {});  // where the sequence hands over
        g_woke = &woke;
        engine::Resources::add(
            {"Test/AdsProbe", true, [](engine::GameObject& root) { root.addComponent<WakeProbe>(); }});
        engine::SceneManager::onSceneLoaded([this](const std::string& scene) {
            if (scene == "Loading" && loadingAt < 0) loadingAt = engine::Time::unscaledTime();
        });

        engine::Engine::BuildScope scope(engine);
        auto inactiveProbe = [this](const char* name) {
            engine::GameObject& o = engine.createObject(name);
            o.setActive(false);
            o.addComponent<WakeProbe>();
            return &o;
        };
        engine::GameObject& splash = engine.createObject("Splash");
        SplashLogoScenee& sequence = splash.addComponent<SplashLogoScenee>();
        sequence.GDPR_Panel = inactiveProbe("GDPR_Panel");
        sequence.FBAnalytics_Object = inactiveProbe("FBAnalytics_Object");
        sequence.FBPushNotification_Object = inactiveProbe("FBPushNotification_Object");
        sequence.Ads_Template = engine::Resources::load("Test/AdsProbe");
        splash.addComponent<FlagProbe>();
    }
    ~SplashLogoSceneeTest() override { g_woke = nullptr; }

    double since(const char* name) const { return woke.at(name) - woke.at("GDPR_Panel"); }

    std::map<std::string, double> woke;
    double loadingAt = -1.0;
    engine::Engine engine{engine::EngineOptions::atFrameTime(kFrame)};
};

}  // namespace

TEST_F(SplashLogoSceneeTest, ServicesComeToLifeOneAfterTheOtherAndLoadingFollowsAt27Seconds) {
    engine.step();
    EXPECT_TRUE(woke.count("GDPR_Panel")) << "the consent panel shows when the sequence starts";
    EXPECT_FALSE(woke.count("FBAnalytics_Object"));

    engine.runUntil([this] { return loadingAt >= 0; }, 40.0);
    ASSERT_EQ(woke.size(), 5u);
    EXPECT_DOUBLE_EQ(since("FBAnalytics_Object"), 1.0);
    EXPECT_DOUBLE_EQ(since("FBPushNotification_Object"), 2.0);
    EXPECT_DOUBLE_EQ(since("AdsProbe"), 4.0);
    EXPECT_DOUBLE_EQ(since("PheliBar"), 27.0) << "\"PheliBar\" = 1 is stored at 27 s";
    EXPECT_DOUBLE_EQ(loadingAt - woke.at("GDPR_Panel"), 27.0)
        << "and Loading replaces the scene in that frame";
    EXPECT_EQ(engine.activeSceneName(), "Loading");
}

TEST_F(SplashLogoSceneeTest, TheSequenceHoldsWhileTheTimeScaleIsZero) {
    engine.step();
    engine.runFor(10.0 - kFrame);
    engine::Time::setTimeScale(0.0f);
    engine.runFor(10.0);
    EXPECT_EQ(loadingAt, -1.0);
    engine::Time::setTimeScale(1.0f);

    engine.runUntil([this] { return loadingAt >= 0; }, 40.0);
    EXPECT_DOUBLE_EQ(since("AdsProbe"), 4.0) << "before the pause";
    EXPECT_DOUBLE_EQ(loadingAt - woke.at("GDPR_Panel"), 37.0);
}

TEST_F(SplashLogoSceneeTest, MissingReferencesAreReportedAndTheHandOverStillHappens) {
    engine::LogCapture log;
    SplashLogoScenee* sequence = engine.findObjectOfType<SplashLogoScenee>();
    sequence->FBPushNotification_Object = nullptr;
    sequence->Ads_Template = nullptr;
    engine.runUntil([this] { return loadingAt >= 0; }, 40.0);
    EXPECT_TRUE(
        log.contains("SplashLogoScenee: FBPushNotification_Object is not set on Splash; skipping it"));
    EXPECT_TRUE(log.contains("SplashLogoScenee: Ads_Template is not set on Splash; no advertising this run"));
    EXPECT_EQ(engine.activeSceneName(), "Loading");
}
