/*
 * Loads, shows and reloads advertisements through the mediation SDK. Start launches Init, which
 * starts the SDK; the SDK's ready event runs PrepareFormats, which sets up the formats one after
 * another and requests the first interstitial and rewarded ad. From then on SDK events drive the
 * work: a closed or undisplayable ad leads to a delayed load, and a failed load first moves the
 * format's index to another ad unit id, if there is one. Interstitial and rewarded each keep their
 * own id list and index. Earned rewards and reload passes go out as events for the facade.
 */
#include "services/MediationAdsManager.h"

#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SdkCore.h"
#include "services/AdUnitRotation.h"
#include "services/AddIds.h"

using engine::AdFormat;
using engine::Log;
using engine::maskSecret;

engine::Ref<MediationAdsManager> MediationAdsManager::Instance;

engine::MediationSdk& MediationAdsManager::sdk() const {
    return engine::MediationSdk::get();
}

void MediationAdsManager::Logger(const std::string& str) const {
    if (ShowDebug) Log::info("{0}", str);
}

std::string MediationAdsManager::Ordinal(int index) {
    const int n = index + 1;
    const char* suffix = "th";
    // Numbers ending in 11, 12 or 13 keep "th" although their last digit is 1, 2 or 3: index 10
    // gives "11th", index 20 gives "21st" and index 110 gives "111th".
    if (n % 100 != 11 && n % 100 != 12 && n % 100 != 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// ---- start ----------------------------------------------------------------------------------------------

void MediationAdsManager::Awake() {
    if (!Instance) Instance = this;
}

void MediationAdsManager::Start() {
    startRoutine("Init", Init());

    engine::AttributionSdk& attribution = engine::AttributionSdk::get();
    attribution.preInit(AddIds::AttributionAppKey);
    const engine::ConsentGeography region = sdk().consentGeography();
    Log::info("Consent geography: {0}", std::string(engine::consentGeographyName(region)));
    switch (region) {
        // An Unknown region is started with the same flags as Other; Gdpr differs in the first and
        // last flag and in the setGdprArea call.
        case engine::ConsentGeography::Unknown:
        case engine::ConsentGeography::Other:
            attribution.start(AddIds::AttributionAppKey, false, true, false);
            Log::info("This is not an EU User  ---- Hide Consent Form");
            break;
        case engine::ConsentGeography::Gdpr:
            attribution.start(AddIds::AttributionAppKey, true, true, true);
            attribution.setGdprArea(true);
            Log::info("This is an EU User ---- Show Consent Form");
            break;
        default:
            break;  // an answer we do not know: the attribution SDK stays unstarted
    }
    // The paid-download event is announced only; nothing is sent.
    Log::info("Paid download event: 2.99 USD (not sent)");
}

engine::Routine MediationAdsManager::Init() {
    co_await engine::WaitForSecondsRealtime(kInitDelay);
    // Subscribed before initialize, so the ready event is not missed even if the SDK answers at
    // once.
    sdk().sdkInitialized().add(*this, [this] { startRoutine("PrepareFormats", PrepareFormats()); });
    sdk().setSdkKey(AddIds::MediationSdkKey);
    sdk().initialize();
    Logger("Initializing SDK");
}

// Spreads the setup over several waits instead of doing it in one go. Until their turn comes, the
// interstitial and rewarded id lists are unset, so show requests made earlier find nothing ready
// and the load methods only warn.
engine::Routine MediationAdsManager::PrepareFormats() {
    co_await engine::WaitForSecondsRealtime(kPrepareStep);
    InitializeBannerAds();
    Logger("Banner Initialized");
    co_await engine::WaitForSecondsRealtime(kPrepareStep);
    InitializeMRecAds();
    Logger("MREC Initialized");
    co_await engine::WaitForSecondsRealtime(kPrepareStep);
    InitializeInterstitialAds();
    Logger("Interstitial Initialized");
    co_await engine::WaitForSecondsRealtime(kPrepareStep);
    InitializeRewardedAds();
    Logger("Rewarded Initialized");
}

// ---- interstitial ---------------------------------------------------------------------------------------

void MediationAdsManager::InitializeInterstitialAds() {
    // The listeners go in before the first load at the end, so the outcome of that load reaches
    // them. They are added, not replaced: running this method twice would make each event act
    // twice.
    auto& ev = sdk().events(AdFormat::Interstitial);
    ev.loaded.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnInterstitialLoadedEvent(id, info);
    });
    ev.loadFailed.add(*this, [this](const std::string& id, const engine::AdErrorInfo& e) {
        OnInterstitialFailedEvent(id, e);
    });
    ev.clicked.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnInterstitialAdClickedEvent(id, info);
    });
    ev.hidden.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnInterstitialHiddenEvent(id, info);
    });
    ev.displayFailed.add(
        *this, [this](const std::string& id, const engine::AdErrorInfo& e, const engine::AdInfo& info) {
            OnInterstitialDisplayFailedEvent(id, e, info);
        });
    ev.revenuePaid.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    _interstitialAdUnitIds = AdUnitRotation::configured(
        {&AddIds::InterstitialAdUnitId, &AddIds::InterstitialAdUnitId2, &AddIds::InterstitialAdUnitId3});
    _currentInterstitialIndex = 0;
    Log::info("[Ads] interstitial prepared ({0} ad unit ids)",
              static_cast<int>(_interstitialAdUnitIds->size()));
    LoadInterstitial();
}

// The order of the tests matters: the index means something only once the list exists and has an
// entry. The SDK is asked about the current id only, so an ad ready under another id does not
// count.
bool MediationAdsManager::interstitialReady() const {
    return _interstitialAdUnitIds && !_interstitialAdUnitIds->empty() &&
           sdk().isInterstitialReady((*_interstitialAdUnitIds)[_currentInterstitialIndex]);
}

void MediationAdsManager::LoadInterstitial() {
    if (!_interstitialAdUnitIds || _interstitialAdUnitIds->empty()) {
        Log::warning("No interstitial ad unit IDs configured.");
        return;
    }
    const std::string& id = (*_interstitialAdUnitIds)[_currentInterstitialIndex];
    // Several reloads can be due for the same ad; one that runs when the ad is already there
    // requests nothing.
    if (!sdk().isInterstitialReady(id)) sdk().loadInterstitial(id);
}

// The wait is in real time, so a changed time scale does not stretch it. The id is picked after
// the wait, so an index changed in the meantime is respected.
engine::Routine MediationAdsManager::LoadInterstitialAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    LoadInterstitial();
}

void MediationAdsManager::ShowInterstitial() {
    if (interstitialReady()) {
        // One reload per shown ad comes from this one-shot handler, another from the permanent one.
        auto& hidden = sdk().events(AdFormat::Interstitial).hidden;
        // The handler has to remove itself, but its id is known only after add returns. The shared
        // holder lets the lambda carry the place now and read the id when the ad closes; it starts
        // at 0 and is filled by the assignment below.
        auto self = std::make_shared<engine::SdkEvent<const std::string&, const engine::AdInfo&>::Id>(0);
        *self = hidden.add(*this, [this, self](const std::string&, const engine::AdInfo&) {
            sdk().events(AdFormat::Interstitial).hidden.remove(*self);
            startRoutine(LoadInterstitialAfter(kReloadAfterClose));
        });
        // Comes after the handler is in place, so even an immediate close is seen.
        sdk().showInterstitial((*_interstitialAdUnitIds)[_currentInterstitialIndex]);
    } else {
        Log::warning("Interstitial not ready, reloading...");
        // This request is not shown later; the pass started here only prepares ads for the next
        // one.
        LoadAds();
    }
}

void MediationAdsManager::OnInterstitialLoadedEvent(const std::string&, const engine::AdInfo&) {
    Log::info("Loaded Inter");
}

void MediationAdsManager::OnInterstitialHiddenEvent(const std::string&, const engine::AdInfo&) {
    startRoutine(LoadInterstitialAfter(kReloadAfterClose));
}

void MediationAdsManager::OnInterstitialDisplayFailedEvent(const std::string&,
                                                           const engine::AdErrorInfo& error,
                                                           const engine::AdInfo&) {
    Log::error("Interstitial failed to display: code {0}, {1}", error.code, error.message);
    startRoutine(LoadInterstitialAfter(kReloadAfterClose));
}

void MediationAdsManager::OnInterstitialFailedEvent(const std::string& adUnitId,
                                                    const engine::AdErrorInfo& error) {
    Log::error("Interstitial ad failed to load: code {0}, {1}", error.code, error.message);
    if (!_interstitialAdUnitIds || _interstitialAdUnitIds->empty()) return;
    const auto& ids = *_interstitialAdUnitIds;
    const std::optional<int> next =
        AdUnitRotation::next(ids, adUnitId, _currentInterstitialIndex, AdUnitRotation::AtEnd::Stop);
    // With Stop the search can come back empty. The index then stays and nothing is scheduled
    // here, so the next LoadInterstitial, from LoadAds for example, tries the same id again.
    if (!next) {
        Log::warning("All configured interstitial ad unit IDs failed to load.");
        return;
    }
    // Changed before the delayed load starts, because LoadInterstitial reads the index only when
    // the wait is over.
    _currentInterstitialIndex = *next;
    Log::info("Switching to next interstitial ad unit ID: {0}", maskSecret(ids[_currentInterstitialIndex]));
    startRoutine(LoadInterstitialAfter(kFallbackDelay));
}

// ---- rewarded --------------------------------------------------------------------------------------------

void MediationAdsManager::InitializeRewardedAds() {
    auto& ev = sdk().events(AdFormat::Rewarded);
    ev.loaded.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnRewardedAdLoadedEvent(id, info);
    });
    ev.loadFailed.add(*this, [this](const std::string& id, const engine::AdErrorInfo& e) {
        OnRewardedAdFailedEvent(id, e);
    });
    ev.clicked.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnRewardedAdClickedEvent(id, info);
    });
    ev.revenuePaid.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    ev.hidden.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnRewardedAdHiddenEvent(id, info);
    });
    ev.displayFailed.add(
        *this, [this](const std::string& id, const engine::AdErrorInfo& e, const engine::AdInfo& info) {
            OnRewardedAdDisplayFailedEvent(id, e, info);
        });
    // The reward arrives as its own event, apart from hidden, so closing the ad pays nothing by
    // itself.
    ev.rewardEarned.add(*this,
                        [this](const std::string& id, const engine::AdReward& r, const engine::AdInfo& info) {
                            OnRewardedAdReceivedRewardEvent(id, r, info);
                        });
    _rewardedAdUnitIds = AdUnitRotation::configured(
        {&AddIds::RewardedAdUnitId, &AddIds::RewardedAdUnitId2, &AddIds::RewardedAdUnitId3});
    _currentRewardedIndex = 0;
    Log::info("[Ads] rewarded prepared ({0} ad unit ids)", static_cast<int>(_rewardedAdUnitIds->size()));
    LoadRewardedAd();
}

bool MediationAdsManager::rewardedReady() const {
    return _rewardedAdUnitIds && !_rewardedAdUnitIds->empty() &&
           sdk().isRewardedReady((*_rewardedAdUnitIds)[_currentRewardedIndex]);
}

void MediationAdsManager::LoadRewardedAd() {
    if (!_rewardedAdUnitIds || _rewardedAdUnitIds->empty()) {
        Log::warning("No rewarded ad unit IDs configured.");
        return;
    }
    const std::string& id = (*_rewardedAdUnitIds)[_currentRewardedIndex];
    if (!sdk().isRewardedReady(id)) sdk().loadRewarded(id);
}

engine::Routine MediationAdsManager::LoadRewardedAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    LoadRewardedAd();
}

void MediationAdsManager::ShowRewarded() {
    if (rewardedReady()) {
        sdk().showRewarded((*_rewardedAdUnitIds)[_currentRewardedIndex]);
    } else {
        // Requests just this format, without the full pass that ShowInterstitial starts; the video
        // is not shown by this call.
        LoadRewardedAd();
    }
}

void MediationAdsManager::OnRewardedAdLoadedEvent(const std::string&, const engine::AdInfo&) {
    Log::info("Loaded Rewarded");
}

void MediationAdsManager::OnRewardedAdHiddenEvent(const std::string&, const engine::AdInfo&) {
    startRoutine(LoadRewardedAfter(kReloadAfterClose));
}

void MediationAdsManager::OnRewardedAdDisplayFailedEvent(const std::string&, const engine::AdErrorInfo& error,
                                                         const engine::AdInfo&) {
    Log::error("Rewarded ad failed to display: code {0}, {1}", error.code, error.message);
    startRoutine(LoadRewardedAfter(kReloadAfterClose));
}

void MediationAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&,
                                                          const engine::AdInfo&) {
    // Without a listener the dispatch would reach nobody; the error line makes the unpaid reward
    // visible.
    if (RewardEarned.size() == 0) {
        Log::error("MediationAdsManager: no AddsCalling to pay the earned reward");
        return;
    }
    // Carries no ad data: the listener pays whatever handler the facade has stored.
    RewardEarned.dispatch();
}

void MediationAdsManager::OnRewardedAdFailedEvent(const std::string& adUnitId,
                                                  const engine::AdErrorInfo& error) {
    Log::error("Rewarded ad failed to load: code {0}, {1}", error.code, error.message);
    if (!_rewardedAdUnitIds || _rewardedAdUnitIds->empty()) return;
    const auto& ids = *_rewardedAdUnitIds;
    const int i = AdUnitRotation::positionOf(ids, adUnitId, _currentRewardedIndex);
    Log::error("[AdFallback] Rewarded ad {0} ID ({1}) FAILED to load. Error: {2}", Ordinal(i),
               maskSecret(adUnitId), error.message);
    // Rewarded asks for Wrap where the interstitial asks for Stop, so the two formats differ at
    // the end of their lists; every switch is followed by a kFallbackDelay pause before the next
    // load.
    const std::optional<int> next =
        AdUnitRotation::next(ids, adUnitId, _currentRewardedIndex, AdUnitRotation::AtEnd::Wrap);
    if (!next) {
        Log::error("[AdFallback] Rewarded - ALL ad unit IDs failed to load.");
        return;
    }
    _currentRewardedIndex = *next;
    Log::error("{0}", "[AdFallback] Rewarded switching to " + Ordinal(*next) + " ID (" +
                          maskSecret(ids[*next]) + ")");
    startRoutine(LoadRewardedAfter(kFallbackDelay));
}

// ---- app-open and the reload routine -------------------------------------------------------------------

void MediationAdsManager::LoadAppOpen() {
    // App-open has a single id, with no list, index or fallback like the other two formats.
    if (AddIds::AppOpenAdUnitId.empty()) {
        Log::warning("No app-open ad unit ID configured.");
        return;
    }
    if (!sdk().isAppOpenReady(AddIds::AppOpenAdUnitId)) sdk().loadAppOpen(AddIds::AppOpenAdUnitId);
}

void MediationAdsManager::ShowAppOpenAd() {
    if (!AddIds::AppOpenAdUnitId.empty() && sdk().isAppOpenReady(AddIds::AppOpenAdUnitId)) {
        sdk().showAppOpen(AddIds::AppOpenAdUnitId);
    } else {
        LoadAds();
    }
}

void MediationAdsManager::LoadAds() {
    // A new call replaces a pass that is still waiting, so the wait starts over and several calls
    // in a row end in one pass and one AdsReloaded.
    if (LoadingRoutine) stopRoutine(LoadingRoutine);
    LoadingRoutine = startRoutine("LoadAds", LoadAdsRoutine());
}

engine::Routine MediationAdsManager::LoadAdsRoutine() {
    engine::Resources::collectGarbage();
    engine::Resources::unloadUnusedAssets();
    // The other routines here use the real-time wait; this one does not. A later LoadAds can still
    // cancel the pass at this point.
    co_await engine::WaitForSeconds(kReloadRoutineWait);
    if (!interstitialReady()) LoadInterstitial();
    if (!rewardedReady()) LoadRewardedAd();
    // The empty test comes first, so the SDK is not asked about an empty id; LoadAppOpen then logs
    // its warning.
    if (AddIds::AppOpenAdUnitId.empty() || !sdk().isAppOpenReady(AddIds::AppOpenAdUnitId)) LoadAppOpen();
    if (AdsReloaded.size() == 0) {
        Log::warning("MediationAdsManager: no AddsCalling to allow app-open advertisements again");
    } else {
        // Says that the missing ads were requested, not that they have arrived: load results come
        // later through the SDK.
        AdsReloaded.dispatch();
    }
}

void MediationAdsManager::OpenDebugger() {
    sdk().showMediationDebugger();
}
