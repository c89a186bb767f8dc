#pragma once
// The advertising configuration: ad unit ids per format, the SDK keys and the app's identity. The values
// are deployment settings read from the SDK settings file at start (Apply); no code writes them later,
// and nothing logs the keys or ids in full.

#include <string>

namespace engine {
struct SdkConfig;
}

class AddIds {
  public:
    inline static std::string AdNetworkAppId;
    inline static std::string InterstitialAdUnitId;
    inline static std::string InterstitialAdUnitId2;
    inline static std::string InterstitialAdUnitId3;
    inline static std::string RewardedAdUnitId;
    inline static std::string RewardedAdUnitId2;
    inline static std::string RewardedAdUnitId3;
    inline static std::string BannerAdUnitId;
    inline static std::string BannerAdUnitId2;
    inline static std::string BannerAdUnitId3;
    inline static std::string MediumRectangleAdUnitId;
    inline static std::string AppOpenAdUnitId;
    inline static std::string MediationSdkKey;
    inline static std::string AttributionAppKey;

    // Build metadata; read by no code. KeyPass and KeyPath stay empty: no signing secrets at run time.
    inline static std::string AppName;
    inline static std::string Package;
    inline static std::string Version;
    inline static int Bundle = 0;
    inline static std::string KeyPass;
    inline static std::string KeyPath;

    // The texts naming the mediation platform in revenue and click reports, and the prefix of the app's
    // store page (followed by Package).
    inline static std::string MediationVendorName;
    inline static std::string MediationPlatformName;
    inline static std::string StorePagePrefix;
    // The maker's store page with its other games (the menu's "more games" button), and the address of
    // the time service the daily rewards ask for the current time.
    inline static std::string MakerStorePage;
    inline static std::string TimeServiceUrl;

    // Takes every value from the settings (missing fall-back ids stay empty and are skipped).
    static void Apply(const engine::SdkConfig& config);
    // Empties every value.
    static void Clear();
    // The app's own store page: StorePagePrefix + Package.
    static std::string StorePageLink();
};
