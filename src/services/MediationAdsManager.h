#pragma once
// Drives the advertising mediation SDK for the banner, the medium rectangle, the interstitial, the
// rewarded and the app-open formats: starts the attribution SDK by consent region, starts the mediation
// SDK, prepares the formats one by one, and keeps interstitials and rewarded videos loaded, moving on to
// the next configured ad unit id when a load fails. It reaches nothing above it: the facade subscribes to
// its events. The banner and the medium rectangle are in MediationAdsManagerViews.cpp, revenue and click
// reports to analytics and attribution in MediationAdsManagerReports.cpp.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/sdk/MediationSdk.h"

class MediationAdsManager : public engine::Component {
  public:
    // Waits, all in real time except the reload routine's one second of scaled time.
    static constexpr float kInitDelay = 2.0f;
    static constexpr float kPrepareStep = 2.0f;
    static constexpr float kBannerTimeout = 10.0f;
    static constexpr float kFallbackDelay = 1.0f;
    static constexpr float kReloadAfterClose = 2.0f;
    static constexpr float kReloadRoutineWait = 1.0f;
    static constexpr int kBannerWidth = 320;
    static constexpr int kMRecWidth = 300;

    static engine::Ref<MediationAdsManager> Instance;

    // ---- editor-set -------------------------------------------------------------------------------
    bool ShowDebug = false;

    // ---- events (owner-bound: a handler whose owner is gone is skipped) ---------------------------
    // A rewarded advertisement earned its reward.
    engine::SdkEvent<> RewardEarned;
    // The reload routine has loaded what was missing; app-open advertisements may show again.
    engine::SdkEvent<> AdsReloaded;

    // ---- state --------------------------------------------------------------------------------------
    engine::RoutineHandle LoadingRoutine;
    bool IsMRecLoaded = false;
    bool IsBannerLoaded = false;
    // Id lists stay absent until their format is prepared.
    std::optional<std::vector<std::string>> _interstitialAdUnitIds;
    int _currentInterstitialIndex = 0;
    std::optional<std::vector<std::string>> _bannerAdUnitIds;
    int _currentBannerIndex = 0;
    engine::RoutineHandle _bannerTimeoutRoutine;
    std::optional<std::vector<std::string>> _rewardedAdUnitIds;
    int _currentRewardedIndex = 0;

    // ---- lifecycle --------------------------------------------------------------------------------
    // Claims Instance unless a live manager holds it.
    void Awake() override;
    // Starts the attribution SDK by consent region and begins Init.
    void Start() override;

    // ---- requests (from the facade and the test panel) ----------------------------------------------
    void ShowBanner();
    void HideBanner();
    void ShowNativeBanner();
    void HideNativeBanner();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpenAd();
    // Restarts the reload routine.
    void LoadAds();
    void OpenDebugger();
    // Writes str to the log only when ShowDebug is set.
    void Logger(const std::string& str) const;

    // "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st" for a 0-based index.
    static std::string Ordinal(int index);
    // The ad type code of a format text (lower-cased first): 1 interstitial, 2 rewarded, 3 banner,
    // 4 native, 5 app open, 0 anything else.
    static int AdTypeCode(const std::string& formatText);

    // ---- SDK events: revenue and clicks ------------------------------------------------------------
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnInterstitialAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

  private:
    engine::MediationSdk& sdk() const;
    engine::Routine Init();
    engine::Routine PrepareFormats();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    // banner
    engine::Routine BannerTimeout(std::string adUnitId);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void TryNextBannerAdUnit(const std::string& failedAdUnitId);
    void stopBannerTimeout();
    // medium rectangle
    void OnMRecAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnMRecAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    // interstitial
    void LoadInterstitial();
    engine::Routine LoadInterstitialAfter(float seconds);
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error,
                                          const engine::AdInfo& adInfo);
    bool interstitialReady() const;
    // rewarded
    void LoadRewardedAd();
    engine::Routine LoadRewardedAfter(float seconds);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error,
                                        const engine::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward,
                                         const engine::AdInfo& adInfo);
    bool rewardedReady() const;
    // app-open
    void LoadAppOpen();
    // reload routine
    engine::Routine LoadAdsRoutine();
};
