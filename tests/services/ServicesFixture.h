#pragma once
// A small world for the services' tests: an engine on the virtual clock, a log capture, test ad unit ids
// (distinct per fall-back slot), and helpers that place the services as the game's scenes do, built here
// so the services' tests need nothing of the content.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"
#include "platform/sdk/AnalyticsStandIn.h"
#include "platform/sdk/AttributionStandIn.h"
#include "platform/sdk/DeviceStandIn.h"
#include "platform/sdk/DialogsStandIn.h"
#include "platform/sdk/MediationStandIn.h"
#include "platform/sdk/RemoteConfigStandIn.h"
#include "platform/sdk/SdkConfig.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "services/AddIds.h"
#include "services/AddsCalling.h"
#include "services/AppOpenCall.h"
#include "services/AppTracking.h"
#include "services/DOAdsTest.h"
#include "services/FbAnalytics.h"
#include "services/InternetCheck.h"
#include "services/MediationAdsManager.h"
#include "services/PopupView.h"
#include "services/ServicesResets.h"
#include "services/WifiSignalAnimation.h"

namespace services_test {

inline engine::SdkConfig testConfig() {
    engine::SdkConfig c;
    c.mediationSdkKey =
        "TESTSDKKEY_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789abcd";
    c.attributionAppKey = "00112233aabbccdd";
    c.interstitialAdUnitIds = {"inter000000000001", "inter000000000002", "inter000000000003"};
    c.rewardedAdUnitIds = {"rewar000000000001", "rewar000000000002", "rewar000000000003"};
    c.bannerAdUnitIds = {"banner00000000001", "banner00000000002", "banner00000000003"};
    c.mediumRectangleAdUnitId = "mrec0000000000001";
    c.appOpenAdUnitId = "appopen0000000001";
    c.mediationVendorName = "TestVendor";
    c.mediationPlatformName = "TestMediation";
    c.package = "com.example.test";
    c.storePagePrefix = "https://store.example.com/app?id=";
    return c;
}

// One engine with the services' helpers; tests that need several fresh starts make one per case.
class ServicesWorld {
  public:
    ServicesWorld() {
        engine::Log::setConsoleEnabled(false);
        registerServicesResets();
        AddIds::Apply(testConfig());
        engine::Resources::add({kAdsTemplate, true, [](engine::GameObject& root) {
                                    root.addComponent<AddsCalling>();
                                    root.addComponent<MediationAdsManager>();
                                }});
        engine::Resources::add({kDialogTemplate, true, [](engine::GameObject& root) {
                                    auto& icon = root.addComponent<engine::Image>();
                                    icon.type = engine::Image::Type::Filled;
                                    root.addComponent<WifiSignalAnimation>().wifiSprite = &icon;
                                }});
    }
    static constexpr const char* kAdsTemplate = "Test/Ads";
    static constexpr const char* kDialogTemplate = "Test/NoInternetDialog";
    // The remote switches the services' tests read.
    static std::vector<std::string> switchKeys() {
        return {"Banner_Ad_Active",   "BigBanner_Ad_Active",     "AppOpen_Ad_Active",
                "Play_btn_ad_Active", "Play_Btn_Interstitial",   "GP_timer_Interstitial",
                "fail_Interstitial",  "loading_pnl_Interstitial"};
    }
    virtual ~ServicesWorld() { AddIds::Clear(); }

    engine::MediationStandIn& sdk() { return e.module<engine::MediationStandIn>(); }
    engine::AnalyticsStandIn& analytics() { return e.module<engine::AnalyticsStandIn>(); }
    engine::AttributionStandIn& attribution() { return e.module<engine::AttributionStandIn>(); }
    engine::RemoteConfigStandIn& remote() { return e.module<engine::RemoteConfigStandIn>(); }
    engine::DeviceStandIn& device() { return e.module<engine::DeviceStandIn>(); }
    engine::DialogsStandIn& dialogs() { return e.module<engine::DialogsStandIn>(); }
    engine::SettingsStore& store() { return e.store(); }

    // The analytics object as the start-up scene activates it.
    FbAnalytics& makeAnalytics() {
        auto& object = e.createObject("FBAnalytics_Object");
        return addAnalyticsComponents(object);
    }
    // FbAnalytics with the switch keys set before it wakes.
    FbAnalytics& addAnalyticsComponents(engine::GameObject& object) {
        const bool active = object.activeSelf();
        if (active) object.setActive(false);
        auto& analytics = object.addComponent<FbAnalytics>();
        analytics.remoteKeys = switchKeys();
        if (active) object.setActive(true);
        return analytics;
    }
    // The connectivity watch on an object of its own, its dialog template wired.
    engine::GameObject& createInternetCheck(bool watchEnabled) {
        engine::Engine::BuildScope scope(e);
        auto& object = e.createObject("InternetCheck");
        auto& watch = object.addComponent<InternetCheck>();
        watch.isToCheckInternetConnection = watchEnabled;
        watch.noInternetDialog = engine::Resources::load(kDialogTemplate);
        return object;
    }
    engine::GameObject& createAppTracking() {
        engine::Engine::BuildScope scope(e);
        auto& object = e.createObject("AppTracking");
        object.addComponent<AppTracking>();
        return object;
    }
    AppOpenCall& addAppOpenStarter(engine::GameObject& object) { return object.addComponent<AppOpenCall>(); }
    PopupView& addPopupView(engine::GameObject& object) { return object.addComponent<PopupView>(); }
    DOAdsTest& addAdsTestHandlers(engine::GameObject& object) { return object.addComponent<DOAdsTest>(); }
    // The advertising object from its template; returns the facade.
    AddsCalling& makeAds() {
        engine::GameObject* object = e.instantiate(*engine::Resources::load(kAdsTemplate));
        EXPECT_NE(object, nullptr);
        return *object->getComponent<AddsCalling>();
    }
    MediationAdsManager& manager() { return *MediationAdsManager::Instance; }

    // Runs until the manager has prepared every format (about 10 s after the SDK starts).
    void runUntilPrepared() {
        ASSERT_TRUE(e.runUntil(
            [] { return MediationAdsManager::Instance && MediationAdsManager::Instance->_rewardedAdUnitIds; },
            30.0));
    }
    double now() const { return e.clock().unscaledTime; }
    // Unscaled times of the recorded mediation calls of that name and detail ("load", "interstitial <id>").
    std::vector<double> callTimes(const std::string& name, const std::string& detail) {
        std::vector<double> out;
        for (const auto& c : sdk().calls().calls()) {
            if (c.name == name && c.detail == detail) out.push_back(c.time);
        }
        return out;
    }

    engine::Engine e{engine::EngineOptions{}};
    engine::LogCapture log;
};

class ServicesFixture : public ::testing::Test, public ServicesWorld {};

}  // namespace services_test
