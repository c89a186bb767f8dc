// Advertisement revenue and click reports of the mediation manager: revenue goes to analytics as
// "ad_impression" and to attribution as an impression; clicks go to attribution only.

#include <cctype>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SdkCore.h"
#include "services/AddIds.h"
#include "services/MediationAdsManager.h"

using engine::Log;
using engine::maskSecret;

namespace {

constexpr const char* kCurrency = "USD";
// Click reports carry fixed codes by format.
constexpr int kInterstitialCode = 1;
constexpr int kRewardedCode = 2;
constexpr int kBannerCode = 3;
constexpr int kMRecCode = 4;

// Sends one click to attribution with the caller's format code and the whole ad unit id. The code
// is passed in rather than derived through AdTypeCode, so a click does not depend on the format
// text in adInfo.
void reportClick(const std::string& adUnitId, const engine::AdInfo& adInfo, int code) {
    engine::AttributionSdk::get().reportClick(
        {adInfo.networkName, code, adUnitId, AddIds::MediationPlatformName});
}

// Logs the same four values that a click report carries, but passes the ad unit id through
// maskSecret first.
void logClick(const std::string& adUnitId, const engine::AdInfo& adInfo, int code) {
    Log::info("Ad Click Event: Platform={0}, Mediation={1}, Ad ID={2}, Ad Type={3}", adInfo.networkName,
              AddIds::MediationPlatformName, maskSecret(adUnitId), code);
}

}  // namespace

// Compares whole strings, so "BANNER" gives 3 while "banner " with a trailing space gives 0. A new
// spelling of a format has to be added here, or its revenue is reported as type 0.
int MediationAdsManager::AdTypeCode(const std::string& formatText) {
    std::string f = formatText;
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative for non-ASCII bytes; the cast to unsigned char keeps the argument in range.
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (f == "interstitial" || f == "static interstitial") return 1;
    if (f == "rewarded" || f == "rewarded_interstitial") return 2;
    if (f == "banner" || f == "adaptive banner") return 3;
    if (f == "native" || f == "native banner") return 4;
    if (f == "app open") return 5;
    return 0;
}

// One handler serves the banner and the medium rectangle alike, because the format is read from
// adInfo and not from the subscription that fired. Analytics gets the revenue of the single
// impression, attribution the figure per thousand.
void MediationAdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
    engine::AnalyticsSdk::get().logEvent("ad_impression", {{"ad_platform", AddIds::MediationVendorName},
                                                           {"ad_source", adInfo.networkName},
                                                           {"ad_unit_name", adInfo.adUnitIdentifier},
                                                           {"ad_format", adInfo.format},
                                                           {"value", adInfo.revenue},
                                                           {"currency", std::string(kCurrency)}});

    const int code = AdTypeCode(adInfo.format);
    // Scales to revenue per thousand impressions: 0.0025 for one impression becomes 2.5. The log
    // line below prints this scaled figure, so it differs from the analytics value by a factor of
    // 1000.
    const double ecpm = adInfo.revenue * 1000.0;
    engine::ImpressionReport report;
    report.networkName = adInfo.networkName;
    report.mediationPlatform = AddIds::MediationPlatformName;
    report.appId = "";
    report.adUnitId = adUnitId;
    report.adType = code;
    report.ecpm = ecpm;
    report.currency = kCurrency;
    report.rendered = true;
    engine::AttributionSdk::get().reportImpression(std::move(report));

    Log::info("{0} | Format={1} | Revenue={2}", code, adInfo.format, ecpm);
    Log::info("OnAdRevenuePaidEvent");
}

void MediationAdsManager::OnBannerAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
    Log::info("Ad Info: NetworkName={0}, AdUnitIdentifier={1}, AdFormat={2}", adInfo.networkName,
              maskSecret(adInfo.adUnitIdentifier), adInfo.format);
    logClick(adUnitId, adInfo, kBannerCode);
    reportClick(adUnitId, adInfo, kBannerCode);
    Log::info("OnBannerAdClickedEvent");
}

void MediationAdsManager::OnInterstitialAdClickedEvent(const std::string& adUnitId,
                                                       const engine::AdInfo& adInfo) {
    logClick(adUnitId, adInfo, kInterstitialCode);
    reportClick(adUnitId, adInfo, kInterstitialCode);
    Log::info("OnInterstitialAdClickedEvent");
}

// Clicks here carry 4, the same number AdTypeCode gives for the native formats.
void MediationAdsManager::OnMRecAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
    logClick(adUnitId, adInfo, kMRecCode);
    reportClick(adUnitId, adInfo, kMRecCode);
    Log::info("OnMRecAdClickedEvent");
}

void MediationAdsManager::OnRewardedAdClickedEvent(const std::string& adUnitId,
                                                   const engine::AdInfo& adInfo) {
    reportClick(adUnitId, adInfo, kRewardedCode);
    Log::info("OnRewardedAdClickedEvent");
}
