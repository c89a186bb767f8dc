#pragma once
// Services in content: the components and templates the scene builders place, and the run's options for
// the SDK stand-ins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
class FbAnalytics;
class AppOpenCall;
class PopupView;
class DOAdsTest;

// How native dialogs are answered in a headless run: the rating prompt's "Rate Now", "Later" or decline
// button (the no-internet message always gets its button, a yes/no dialog "yes" for Rate, else "no"), or
// no answer at all.
enum class DialogAnswer { Rate, Later, Decline, Never };
std::optional<DialogAnswer> parseDialogAnswer(std::string_view text);  // "rate", "later", "decline", "never"

struct ServicesOptions {
    std::string sdkConfigFile;     // empty: sdk-config.json beside the binary
    std::string remoteConfigFile;  // empty: the fetch succeeds with no values, so every switch reads false
    std::string adsScriptFile;     // empty: every request fills after a short latency
    bool offline = false;          // start with no network reachability
    double offlineFor = -1.0;  // with offline: seconds of real time until the network returns (< 0: never)
    DialogAnswer dialogAnswer = DialogAnswer::Later;
    double dialogDelay = 1.0;  // seconds of real time before a dialog is answered
};

// Resource paths of the services' templates.
inline constexpr const char* kAdsTemplatePath = "Services/Ads";
inline constexpr const char* kNoInternetDialogPath = "UI/NoInternetDialog";

// Reads the SDK settings into the advertising configuration and applies the options to the SDK stand-ins
// of the running engine. Call after the engine exists and before the first scene loads. A missing or bad
// file gets an error line; the run goes on without it.
void configureServices(const ServicesOptions& options);

// The fifteen remote switch keys, in order.
const std::vector<std::string>& remoteSwitchKeys();

// FbAnalytics with the switch keys, on the start-up scene's (inactive) "FBAnalytics_Object".
FbAnalytics& addAnalyticsComponents(engine::GameObject& fbAnalyticsObject);

// Registers "Services/Ads" (AddsCalling + MediationAdsManager) and "UI/NoInternetDialog" (a full-screen
// panel whose signal icon carries WifiSignalAnimation). Safe to call more than once.
void registerServicesTemplates();

// The "InternetCheck" object in the current scene, its dialog template wired.
engine::GameObject& createInternetCheck(bool watchEnabled = true);
// The "AppTracking" object in the current scene.
engine::GameObject& createAppTracking();

// Scene placements for the menu: the app-open starter, the rating prompt, the test panel's handlers.
AppOpenCall& addAppOpenStarter(engine::GameObject& object);
PopupView& addPopupView(engine::GameObject& object);
DOAdsTest& addAdsTestHandlers(engine::GameObject& object);
