#include "content/services/ServicesContent.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/sdk/AnalyticsStandIn.h"
#include "platform/sdk/DeviceStandIn.h"
#include "platform/sdk/DialogsStandIn.h"
#include "platform/sdk/MediationStandIn.h"
#include "platform/sdk/RemoteConfigStandIn.h"
#include "platform/sdk/SdkConfig.h"
#include "platform/sdk/SdkCore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "services/AddIds.h"
#include "services/AddsCalling.h"
#include "services/AppOpenCall.h"
#include "services/AppTracking.h"
#include "services/DOAdsTest.h"
#include "services/FbAnalytics.h"
#include "services/InternetCheck.h"
#include "services/MediationAdsManager.h"
#include "services/PopupView.h"
#include "services/WifiSignalAnimation.h"

// The match is exact and case-sensitive: "rate" gives Rate, while "Rate", an empty text or
// anything else gives nullopt, which leaves the choice of a fallback to the caller.
std::optional<DialogAnswer> parseDialogAnswer(std::string_view text) {
    if (text == "rate") return DialogAnswer::Rate;
    if (text == "later") return DialogAnswer::Later;
    if (text == "decline") return DialogAnswer::Decline;
    if (text == "never") return DialogAnswer::Never;
    return std::nullopt;
}

namespace {

// Translates one answer into a policy for each of the three dialog kinds, with the same delay for
// all. The numbers in the Press policies are button indices, so they must follow the button order
// of the dialogs.
void applyDialogAnswer(DialogAnswer answer, double delay) {
    auto& dialogs = engine::Engine::get().module<engine::DialogsStandIn>();
    using Mode = engine::DialogPolicy::Mode;
    // Never is handled apart because it presses nothing: all three kinds are set to wait.
    if (answer == DialogAnswer::Never) {
        for (auto kind :
             {engine::DialogKind::RatingPrompt, engine::DialogKind::Message, engine::DialogKind::YesNo}) {
            dialogs.setPolicy(kind, {Mode::Wait, 0, delay});
        }
        // Without this return the code below would replace the waiting policies with button
        // presses.
        return;
    }
    // Rate gives 0, Later 1 and Decline 2. Never has already returned, so the last case can only
    // be Decline.
    const int rating = answer == DialogAnswer::Rate ? 0 : answer == DialogAnswer::Later ? 1 : 2;
    dialogs.setPolicy(engine::DialogKind::RatingPrompt, {Mode::Press, rating, delay});
    dialogs.setPolicy(engine::DialogKind::Message, {Mode::Press, 0, delay});
    // Two buttons for three answers: only Rate presses 0, while Later and Decline both press 1.
    dialogs.setPolicy(engine::DialogKind::YesNo, {Mode::Press, answer == DialogAnswer::Rate ? 0 : 1, delay});
}

}  // namespace

void configureServices(const ServicesOptions& options) {
    // The local name does not get in the way of the namespace: in engine::SdkConfig the name
    // before the :: is looked up among namespaces and types only, so the variable is ignored
    // there.
    auto& engine = engine::Engine::get();

    const std::filesystem::path configPath = options.sdkConfigFile.empty()
                                                 ? engine::SdkConfig::defaultPath()
                                                 : std::filesystem::path(options.sdkConfigFile);
    if (auto config = engine::SdkConfig::loadFile(configPath)) {
        AddIds::Apply(*config);
    } else {
        // With no usable settings file the ids are cleared, so the run does not go on with values
        // left from before.
        AddIds::Clear();
    }

    auto& remote = engine.module<engine::RemoteConfigStandIn>();
    // An empty path skips the load and leaves the module in its own default state; the script file
    // below is treated the same way.
    if (!options.remoteConfigFile.empty()) remote.loadServerFile(options.remoteConfigFile);

    auto& mediation = engine.module<engine::MediationStandIn>();
    if (!options.adsScriptFile.empty()) mediation.loadScriptFile(options.adsScriptFile);

    auto& device = engine.module<engine::DeviceStandIn>();
    if (options.offline) {
        device.setReachability(engine::NetworkReachability::NotReachable);
        // The default of -1 schedules nothing, so the network stays away. A value of 0 or more
        // sets the return relative to the present: 10 means sdkNow() + 10. Without the offline
        // option offlineFor is not looked at.
        if (options.offlineFor >= 0.0) {
            device.scheduleReachability(engine::sdkNow() + options.offlineFor,
                                        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        }
    }

    applyDialogAnswer(options.dialogAnswer, options.dialogDelay);
    // The reference is dropped on purpose; asking for the module is what matters.
    engine.module<engine::AnalyticsStandIn>();  // opens the trace from the start of the run
}

// The list is a function-local static, built at the first call and kept until the program ends, so
// the returned reference stays valid for callers.
const std::vector<std::string>& remoteSwitchKeys() {
    static const std::vector<std::string> keys = {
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
    return keys;
}

FbAnalytics& addAnalyticsComponents(engine::GameObject& fbAnalyticsObject) {
    // The keys must be in place before the service wakes: on an active object it would wake at once.
    const bool active = fbAnalyticsObject.activeSelf();
    // An object that arrives active is switched off just for the setup and switched on again
    // below. One that arrives inactive skips both steps and stays inactive, as on the start-up
    // scene, where the service wakes later.
    if (active) fbAnalyticsObject.setActive(false);
    auto& analytics = fbAnalyticsObject.addComponent<FbAnalytics>();
    analytics.remoteKeys = remoteSwitchKeys();
    if (active) fbAnalyticsObject.setActive(true);
    return analytics;
}

// Each lambda fills the root it is handed when the template is built, so nothing here creates an
// object. The paths are the shared constants from the header, which keeps registration and loading
// in step.
void registerServicesTemplates() {
    engine::Resources::add({kAdsTemplatePath, true, [](engine::GameObject& root) {
                                root.addComponent<AddsCalling>();
                                auto& manager = root.addComponent<MediationAdsManager>();
                                manager.ShowDebug = false;
                            }});

    engine::Resources::add({kNoInternetDialogPath, true, [](engine::GameObject& root) {
                                // A screen canvas above everything else, dimming the game behind it.
                                root.addComponent<engine::RectTransform>();
                                auto& canvas = root.addComponent<engine::Canvas>();
                                canvas.sortingOrder = 100;
                                root.addComponent<engine::Image>();

                                auto& title = engine::Ui::createObject("Title", &root.transform());
                                title.addComponent<engine::Text>().setText("No Internet Connection");

                                auto& signal = engine::Ui::createObject("WifiSignal", &root.transform());
                                auto& icon = signal.addComponent<engine::Image>();
                                // A filled image can be drawn in part, which is what lets a signal
                                // icon fill up gradually.
                                icon.type = engine::Image::Type::Filled;
                                auto& animation = signal.addComponent<WifiSignalAnimation>();
                                animation.fillSpeed = 0.03f;
                                animation.wait = 0.5f;
                                // The animation drives the image on its own object, so the pointer
                                // and its target share one lifetime.
                                animation.wifiSprite = &icon;
                            }});
}

// Registers the templates itself, so the dialog load below does not depend on an earlier
// registration by the caller.
engine::GameObject& createInternetCheck(bool watchEnabled) {
    registerServicesTemplates();
    // The scope lasts until the return. It keeps InternetCheck from waking between addComponent
    // and the two assignments, when its dialog would still be unset.
    engine::Engine::BuildScope scope(engine::Engine::get());
    auto& object = engine::Engine::get().createObject("InternetCheck");
    auto& watch = object.addComponent<InternetCheck>();
    watch.isToCheckInternetConnection = watchEnabled;
    watch.noInternetDialog = engine::Resources::load(kNoInternetDialogPath);
    return object;
}

// Uses a build scope for the same reason as createInternetCheck: both fields have to be set before
// the component wakes.
engine::GameObject& createAppTracking() {
    engine::Engine::BuildScope scope(engine::Engine::get());
    auto& object = engine::Engine::get().createObject("AppTracking");
    auto& tracking = object.addComponent<AppTracking>();
    tracking.DelayInTracking = 9.0f;
    tracking.Manual = false;
    return object;
}

// This helper and the two after it set no fields, so they need no build scope; on an active object
// outside a scope the component may wake at once.
AppOpenCall& addAppOpenStarter(engine::GameObject& object) {
    return object.addComponent<AppOpenCall>();
}
PopupView& addPopupView(engine::GameObject& object) {
    return object.addComponent<PopupView>();
}
DOAdsTest& addAdsTestHandlers(engine::GameObject& object) {
    return object.addComponent<DOAdsTest>();
}
