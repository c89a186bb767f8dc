#pragma once
// A small world for the services' tests: an engine on the virtual clock, a log capture, test ad unit ids
// (distinct per fall-back slot), and helpers that place the services like the start-up scene does.

#include <gtest/gtest.h>

#include <string>

#include "content/services/ServicesContent.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/NativeDialogs.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/sdk/SdkConfig.h"
#include "platform/store/SettingsStore.h"
#include "services/AddIds.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"
#include "services/MediationAdsManager.h"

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
        AddIds::Apply(testConfig());
        registerServicesTemplates();
    }
    virtual ~ServicesWorld() { AddIds::Clear(); }

    engine::MediationSdk& sdk() { return e.module<engine::MediationSdk>(); }
    engine::AnalyticsSdk& analytics() { return e.module<engine::AnalyticsSdk>(); }
    engine::AttributionSdk& attribution() { return e.module<engine::AttributionSdk>(); }
    engine::RemoteConfigSdk& remote() { return e.module<engine::RemoteConfigSdk>(); }
    engine::DeviceServices& device() { return e.module<engine::DeviceServices>(); }
    engine::NativeDialogs& dialogs() { return e.module<engine::NativeDialogs>(); }
    engine::SettingsStore& store() { return e.store(); }

    // The analytics object as the start-up scene activates it.
    FbAnalytics& makeAnalytics() {
        auto& object = e.createObject("FBAnalytics_Object");
        return addAnalyticsComponents(object);
    }
    // The advertising object from its template; returns the facade.
    AddsCalling& makeAds() {
        engine::GameObject* object = e.instantiate(*engine::Resources::load(kAdsTemplatePath));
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
