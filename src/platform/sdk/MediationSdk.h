#pragma once
// Advertising mediation as the game calls it: initialisation with the SDK key, consent geography, the
// banner and medium rectangle views, the interstitial, rewarded and app-open formats, and the events of
// each format. The running implementation is the stand-in (MediationStandIn.h); a build with a real SDK
// defines get() with its own implementation instead.

#include <string>
#include <string_view>

#include "platform/sdk/SdkCore.h"

namespace engine {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
std::string_view adFormatName(AdFormat f);

// Where the user stands for consent: not yet known, inside the consent-required area, outside it, or a
// value the game does not know.
enum class ConsentGeography { Unknown, Gdpr, Other, Unrecognised };
std::string_view consentGeographyName(ConsentGeography g);

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format;
    double revenue = 0.0;
    long long latencyMillis = 0;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
    long long latencyMillis = 0;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// The events of one format. Handlers get the ad unit id first.
struct AdEvents {
    SdkEvent<const std::string&, const AdInfo&> loaded;
    SdkEvent<const std::string&, const AdErrorInfo&> loadFailed;
    SdkEvent<const std::string&, const AdInfo&> clicked;
    SdkEvent<const std::string&, const AdInfo&> revenuePaid;
    SdkEvent<const std::string&, const AdInfo&> expanded;
    SdkEvent<const std::string&, const AdInfo&> collapsed;
    SdkEvent<const std::string&, const AdInfo&> displayed;
    SdkEvent<const std::string&, const AdInfo&> hidden;
    SdkEvent<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
    SdkEvent<const std::string&, const AdReward&, const AdInfo&> rewardEarned;
};

class MediationSdk {
  public:
    virtual ~MediationSdk() = default;
    // The mediation SDK of the running engine.
    static MediationSdk& get();

    // ---- start-up ---------------------------------------------------------------------------------
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual SdkEvent<>& sdkInitialized() = 0;
    virtual ConsentGeography consentGeography() const = 0;
    virtual void showMediationDebugger() = 0;

    // ---- banner and medium rectangle ------------------------------------------------------------
    virtual void createBanner(const std::string& id, AdViewPosition position) = 0;
    virtual void setBannerWidth(const std::string& id, int width) = 0;
    virtual void showBanner(const std::string& id) = 0;
    virtual void hideBanner(const std::string& id) = 0;
    virtual void destroyBanner(const std::string& id) = 0;
    virtual void createMRec(const std::string& id, AdViewPosition position) = 0;
    virtual void setMRecWidth(const std::string& id, int width) = 0;
    virtual void showMRec(const std::string& id) = 0;
    virtual void hideMRec(const std::string& id) = 0;
    virtual void destroyMRec(const std::string& id) = 0;

    // ---- full-screen formats ----------------------------------------------------------------------
    virtual void loadInterstitial(const std::string& id) = 0;
    virtual bool isInterstitialReady(const std::string& id) const = 0;
    virtual void showInterstitial(const std::string& id) = 0;
    virtual void loadRewarded(const std::string& id) = 0;
    virtual bool isRewardedReady(const std::string& id) const = 0;
    virtual void showRewarded(const std::string& id) = 0;
    virtual void loadAppOpen(const std::string& id) = 0;
    virtual bool isAppOpenReady(const std::string& id) const = 0;
    virtual void showAppOpen(const std::string& id) = 0;

    virtual AdEvents& events(AdFormat f) = 0;
};

}  // namespace engine
