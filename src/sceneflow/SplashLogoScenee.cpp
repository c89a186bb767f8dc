#include "sceneflow/SplashLogoScenee.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

void SplashLogoScenee::Start() {
    startRoutine("ChangeScene", ChangeScene());
}

void SplashLogoScenee::activate(const engine::Ref<engine::GameObject>& object, const char* field) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(true);
    } else {
        engine::Log::error("SplashLogoScenee: {0} is not set on {1}; skipping it", field, name());
    }
}

engine::Routine SplashLogoScenee::ChangeScene() {
    activate(GDPR_Panel, "GDPR_Panel");
    co_await engine::WaitForSeconds(kAnalyticsDelay);

    // The analytics service wakes, keeps itself for the run and starts fetching the remote switches.
    activate(FBAnalytics_Object, "FBAnalytics_Object");
    co_await engine::WaitForSeconds(kPushDelay);

    activate(FBPushNotification_Object, "FBPushNotification_Object");
    co_await engine::WaitForSeconds(kAdsDelay);

    // The advertising object keeps itself for the run and starts the advertising SDK.
    if (Ads_Template) {
        engine::Engine::get().instantiate(*Ads_Template);
    } else {
        engine::Log::error("SplashLogoScenee: Ads_Template is not set on {0}; no advertising this run",
                           name());
    }
    co_await engine::WaitForSeconds(kFirstHandOverWait);
    co_await engine::WaitForSeconds(kSecondHandOverWait);

    // Marks the first loading pass after start-up; the loading scene resets it.
    engine::SettingsStore& store = engine::Engine::get().store();
    store.setInt(DataBaseStrings::PheliBar, 1);
    store.save();
    engine::SceneManager::loadScene("Loading");
}
