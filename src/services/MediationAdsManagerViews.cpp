// The banner and the medium rectangle: views created on request, shown and hidden; the banner falls back
// through its configured ad units on a failure or a time-out.

#include <optional>

#include "platform/core/Log.h"
#include "platform/sdk/SdkCore.h"
#include "services/AdUnitRotation.h"
#include "services/AddIds.h"
#include "services/MediationAdsManager.h"

using engine::AdFormat;
using engine::Log;
using engine::maskSecret;

// ---- banner --------------------------------------------------------------------------------------------

void MediationAdsManager::InitializeBannerAds() {
    // The handlers are bound to this component as owner. They are in place before the id list
    // exists, and ShowBanner asks for nothing until that list is filled, so no load result can
    // arrive unheard.
    auto& ev = sdk().events(AdFormat::Banner);
    ev.loaded.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnBannerAdLoadedEvent(id, info);
    });
    ev.loadFailed.add(*this, [this](const std::string& id, const engine::AdErrorInfo& e) {
        OnBannerAdLoadFailedEvent(id, e);
    });
    ev.clicked.add(*this, [this](const std::string& id, const engine::AdInfo& info) {
        OnBannerAdClickedEvent(id, info);
    });
    ev.revenuePaid.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    _bannerAdUnitIds = AdUnitRotation::configured(
        {&AddIds::BannerAdUnitId, &AddIds::BannerAdUnitId2, &AddIds::BannerAdUnitId3});
    // The index must stay within the list just built; ShowBanner and HideBanner use it without a
    // range check.
    _currentBannerIndex = 0;
    Log::info("[Ads] banner prepared ({0} ad unit ids)", static_cast<int>(_bannerAdUnitIds->size()));
}

// Also the retry step of the fallback: TryNextBannerAdUnit moves the index and calls this again.
// An absent list (not prepared yet) and an empty one (nothing configured) both end here with a
// warning.
void MediationAdsManager::ShowBanner() {
    if (!_bannerAdUnitIds || _bannerAdUnitIds->empty()) {
        Log::warning("No banner ad unit IDs configured.");
        return;
    }
    const std::string id = (*_bannerAdUnitIds)[_currentBannerIndex];
    // A loaded banner is only shown again. Otherwise the view is created and its time-out starts
    // afresh.
    if (!IsBannerLoaded) {
        sdk().createBanner(id, engine::AdViewPosition::TopRight);
        sdk().setBannerWidth(id, kBannerWidth);
        // The earlier timer has to go first, since the handle holds one routine and a forgotten
        // timer could still switch units later.
        stopBannerTimeout();
        _bannerTimeoutRoutine = startRoutine("BannerTimeout", BannerTimeout(id));
    }
    sdk().showBanner(id);
}

// Before the banner is prepared there is no list to index, so the first configured id is used
// directly.
void MediationAdsManager::HideBanner() {
    if (_bannerAdUnitIds && !_bannerAdUnitIds->empty()) {
        sdk().hideBanner((*_bannerAdUnitIds)[_currentBannerIndex]);
    } else {
        sdk().hideBanner(AddIds::BannerAdUnitId);
    }
}

void MediationAdsManager::stopBannerTimeout() {
    if (_bannerTimeoutRoutine) stopRoutine(_bannerTimeoutRoutine);
    _bannerTimeoutRoutine = {};
}

// The id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine MediationAdsManager::BannerTimeout(std::string adUnitId) {
    co_await engine::WaitForSecondsRealtime(kBannerTimeout);
    // Cleared before the fallback runs: TryNextBannerAdUnit leads through ShowBanner to
    // stopBannerTimeout, which would otherwise stop this very routine while it is executing.
    _bannerTimeoutRoutine = {};
    if (!IsBannerLoaded) {
        Log::warning("Banner {0} did not load within {1} s", maskSecret(adUnitId), kBannerTimeout);
        TryNextBannerAdUnit(adUnitId);
    }
}

void MediationAdsManager::OnBannerAdLoadedEvent(const std::string&, const engine::AdInfo& adInfo) {
    Log::info("Loaded Banner");
    Log::info("Banner load latency: {0} ms", adInfo.latencyMillis);
    IsBannerLoaded = true;
    // Without this the timer would run on for a banner that has already arrived.
    stopBannerTimeout();
}

void MediationAdsManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId,
                                                    const engine::AdErrorInfo& error) {
    Log::error("Banner ad failed to load: code {0}, {1}", error.code, error.message);
    Log::info("Banner load latency: {0} ms", error.latencyMillis);
    IsBannerLoaded = false;
    // The failure has answered the request, so the timer must not report the same unit a second
    // time.
    stopBannerTimeout();
    TryNextBannerAdUnit(adUnitId);
}

// Reached from a load failure and from the time-out. When the rotation has no further id the index
// stays where it is, so a later ShowBanner asks for that last unit again.
void MediationAdsManager::TryNextBannerAdUnit(const std::string& failedAdUnitId) {
    if (!_bannerAdUnitIds || _bannerAdUnitIds->empty()) return;
    const auto& ids = *_bannerAdUnitIds;
    const std::optional<int> next =
        AdUnitRotation::next(ids, failedAdUnitId, _currentBannerIndex, AdUnitRotation::AtEnd::Stop);
    if (!next) {
        Log::warning("All configured banner ad unit IDs failed to load or timed out.");
        return;
    }
    // The old index is kept because the view to destroy belongs to the previous id. Going from
    // index 0 to 1, ids[0] is destroyed and ShowBanner then creates ids[1].
    const int old = _currentBannerIndex;
    _currentBannerIndex = *next;
    // ShowBanner creates a view only while this is false.
    IsBannerLoaded = false;
    Log::info("Switching to next banner ad unit ID: {0}", maskSecret(ids[_currentBannerIndex]));
    sdk().destroyBanner(ids[old]);
    ShowBanner();
}

// ---- medium rectangle -----------------------------------------------------------------------------------

void MediationAdsManager::InitializeMRecAds() {
    // Unlike the banner, this format has a single ad unit id, so no list, index or timer is set
    // up.
    auto& ev = sdk().events(AdFormat::MRec);
    ev.loaded.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnMRecAdLoadedEvent(id, info); });
    ev.loadFailed.add(*this, [this](const std::string& id, const engine::AdErrorInfo& e) {
        OnMRecAdLoadFailedEvent(id, e);
    });
    ev.clicked.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnMRecAdClickedEvent(id, info); });
    ev.revenuePaid.add(
        *this, [this](const std::string& id, const engine::AdInfo& info) { OnAdRevenuePaidEvent(id, info); });
    Log::info("[Ads] medium rectangle prepared");
}

void MediationAdsManager::ShowNativeBanner() {
    const std::string& id = AddIds::MediumRectangleAdUnitId;
    // Until a load succeeds, each call creates the view again, which is also how a failed load
    // gets another try.
    if (!IsMRecLoaded) {
        sdk().createMRec(id, engine::AdViewPosition::BottomLeft);
        sdk().setMRecWidth(id, kMRecWidth);
    }
    sdk().showMRec(id);
}

void MediationAdsManager::HideNativeBanner() {
    sdk().hideMRec(AddIds::MediumRectangleAdUnitId);
}

void MediationAdsManager::OnMRecAdLoadedEvent(const std::string&, const engine::AdInfo& adInfo) {
    Logger("Loaded MREC");
    Log::info("MREC load latency: {0} ms", adInfo.latencyMillis);
    IsMRecLoaded = true;
}

void MediationAdsManager::OnMRecAdLoadFailedEvent(const std::string&, const engine::AdErrorInfo& error) {
    Log::error("MREC ad failed to load: code {0}, {1}", error.code, error.message);
    Log::info("MREC load latency: {0} ms", error.latencyMillis);
    // Nothing is retried here; the cleared flag makes the next ShowNativeBanner create the view
    // anew.
    IsMRecLoaded = false;
}
