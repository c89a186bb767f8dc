/*
 * Passes the game's advertisement requests to the mediation manager and decides when an app-open
 * advertisement may appear. Start links the manager and subscribes to its events; without that
 * link a placement is logged and skipped. App-open needs both the stored ShowAds flag and
 * CanShowAppOpen, which interstitial, rewarded and app-open requests turn off and AdsReloaded
 * turns on again. A rewarded request can leave a handler in the static Reward, which ClaimReward
 * runs when the manager reports the reward.
 */
#include "services/AddsCalling.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/store/SettingsStore.h"
#include "services/AddIds.h"
#include "services/MediationAdsManager.h"
#include "services/PopupView.h"

using engine::Log;

engine::Ref<AddsCalling> AddsCalling::Instance;
AddsCalling::RewardHandler AddsCalling::Reward;

void AddsCalling::resetToStartValues() {
    // Being static, the handler would otherwise survive into the next engine start in the same
    // process.
    Reward = {};
}

void AddsCalling::Awake() {
    if (!Instance) Instance = this;
}

void AddsCalling::Start() {
    engine::DeviceServices::get().setKeepScreenAwake(true);
    // The object outlives scene changes, so the manager link made here serves the later scenes
    // too.
    engine::dontDestroyOnLoad(gameObject());
    _MediationAdsManager = MediationAdsManager::Instance;
    MediationAdsManager* m = _MediationAdsManager.get();
    if (!m) {
        Log::error("AddsCalling: no MediationAdsManager found; advertisements are off this run");
        return;
    }
    m->RewardEarned.add(*this, [this] { ClaimReward(); });
    m->AdsReloaded.add(*this, [this] { CanShowAppOpen = true; });
}

void AddsCalling::OnApplicationPause(bool paused) {
    // Only the return to the foreground asks for an advertisement.
    if (paused) return;
    // A second return within the quarter second restarts the delay instead of adding another
    // request.
    if (AppOpenRoutine) stopRoutine(AppOpenRoutine);
    AppOpenRoutine = startRoutine("AppOpen", DelayedAppOpen());
}

engine::Routine AddsCalling::DelayedAppOpen() {
    // Real time lets the request go out even when the game is paused at time scale 0.
    co_await engine::WaitForSecondsRealtime(0.25f);
    ShowAppOpenAd();
}

MediationAdsManager* AddsCalling::manager(const char* request) {
    // The placements come through here for the null check; the request text is used only in the
    // log.
    MediationAdsManager* m = _MediationAdsManager.get();
    if (!m) Log::error("AddsCalling: no MediationAdsManager; {0} skipped", request);
    return m;
}

// ---- placements ----------------------------------------------------------------------------------------

void AddsCalling::ShowBanner() {
    Log::info("[Ads] banner requested");
    if (auto* m = manager("ShowBanner")) m->ShowBanner();
}

void AddsCalling::ShowNativeAd() {
    Log::info("[Ads] medium rectangle requested");
    if (auto* m = manager("ShowNativeAd")) m->ShowNativeBanner();
}

void AddsCalling::HideBanner() {
    if (auto* m = manager("HideBanner")) m->HideBanner();
}

void AddsCalling::HideNativeBanner() {
    if (auto* m = manager("HideNativeBanner")) m->HideNativeBanner();
}

void AddsCalling::ShowAds() {
    auto& store = engine::SettingsStore::current();
    // The installation's first interstitial request allows app-open advertisements from then on.
    if (store.getInt(DataBaseStrings::ShowAds, 0) == 0) store.setInt(DataBaseStrings::ShowAds, 1);
    Log::info("[Ads] interstitial requested");
    // Turned off before the manager is asked, so returning to the game from a full-screen
    // advertisement does not bring up an app-open one on top. It stays off even when the manager
    // is missing.
    CanShowAppOpen = false;
    if (auto* m = manager("ShowAds")) m->ShowInterstitial();
}

void AddsCalling::ShowRewardedAds() {
    showRewarded({});
}

void AddsCalling::showRewarded(RewardHandler handler) {
    Log::info("[Ads] rewarded video requested ({0})",
              handler.fn ? "new reward handler" : "keeps the stored handler");
    // An empty handler leaves the stored one in place, which is how ShowRewardedAds repeats a
    // request without naming a new reward.
    if (handler.fn) Reward = std::move(handler);
    CanShowAppOpen = false;
    if (auto* m = manager("ShowRewardedAds")) m->ShowRewarded();
}

bool AddsCalling::CanShowAppOpenAd() const {
    return engine::SettingsStore::current().getInt(DataBaseStrings::ShowAds, 0) != 0 && CanShowAppOpen;
}

void AddsCalling::ShowAppOpenAd() {
    if (!CanShowAppOpenAd()) {
        Log::info("[Ads] app-open advertisement requested; not allowed now");
        return;
    }
    Log::info("[Ads] app-open advertisement requested");
    CanShowAppOpen = false;
    startRoutine("SetTime", SetTime());
    if (auto* m = manager("ShowAppOpenAd")) m->ShowAppOpenAd();
}

void AddsCalling::AppOpenState(bool status) {
    // Sets only one of the two conditions: with true, app-open advertisements still wait for the
    // stored ShowAds flag.
    CanShowAppOpen = status;
}

void AddsCalling::ClaimReward() {
    if (!Reward) return;
    const auto token = Reward.owner.lock();
    // The owner is held through a weak token, and an expired or false one means it is gone; the
    // handler is then dropped uncalled, as it could reach into a destroyed object.
    if (!token || !*token) {
        Log::warning("AddsCalling: the owner of the reward handler is gone; the reward is dropped");
        Reward = {};
        return;
    }
    // Run once, then clear. It runs from a copy, so the stored handler is not destroyed while it runs.
    auto fn = Reward.fn;
    fn();
    Reward = {};
}

engine::Routine AddsCalling::SetTime() {
    const float remembered = engine::Time::timeScale();
    // A game paused at 0 runs at 1 for half a real second and then gets 0 back; a scale of 1 or
    // more is not lowered.
    if (remembered < 1.0f) engine::Time::setTimeScale(1.0f);
    co_await engine::WaitForSecondsRealtime(0.5f);
    engine::Time::setTimeScale(remembered);
}

// ---- store page and rating -------------------------------------------------------------------------------

void AddsCalling::ShowRating() {
    startRoutine("SetTime", SetTime());
    engine::DeviceServices::get().openUrl(AddIds::StorePageLink());
}

void AddsCalling::MoreGames() {
    engine::DeviceServices::get().openUrl(AddIds::StorePageLink());
}

void AddsCalling::ShowNativeRating() {
    // The popup is looked up on each call because it can belong to a single scene, while this
    // object stays across scenes.
    if (PopupView* popup = PopupView::Instance.get()) {
        popup->ShowNativeRating();
    } else {
        Log::error("AddsCalling: no PopupView in this scene; the native rating prompt is skipped");
    }
}
