#pragma once
// Deployment settings of the SDKs: the mediation SDK key, the attribution app key, the ad unit ids per
// format, the app's identity and store page, and the texts naming the mediation platform in revenue
// reports. They come from a JSON file (sdk-config.json beside the binary, or --sdk-config FILE), never
// from code, and nothing logs the keys or ids in full.
//
//   { "mediation": { "sdkKey": "...", "vendorName": "...", "platformName": "..." },
//     "attribution": { "appKey": "..." },
//     "adNetworkAppId": "...",
//     "adUnits": { "interstitial": ["a", "b", "c"], "rewarded": [...], "banner": [...],
//                  "mediumRectangle": "...", "appOpen": "..." },
//     "app": { "name": "...", "package": "...", "version": "...", "bundle": 1,
//              "storePagePrefix": "https://...", "makerStorePage": "https://..." },
//     "timeServiceUrl": "https://..." }
//
// Every member is optional. A member or section of the wrong kind, or a number out of range, rejects the
// file with an error line naming it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SdkConfig {
    std::string mediationSdkKey;
    std::string attributionAppKey;
    std::string adNetworkAppId;
    std::vector<std::string> interstitialAdUnitIds;  // first and fall-backs, up to three
    std::vector<std::string> rewardedAdUnitIds;
    std::vector<std::string> bannerAdUnitIds;
    std::string mediumRectangleAdUnitId;
    std::string appOpenAdUnitId;
    std::string mediationVendorName;
    std::string mediationPlatformName;
    std::string appName;
    std::string package;
    std::string version;
    int bundle = 0;
    std::string storePagePrefix;  // the app's own page is this + package
    std::string makerStorePage;   // the maker's page listing its other games
    std::string timeServiceUrl;   // the address the daily rewards ask for the current time

    // Parses the settings; on a malformed text returns nothing and sets `error`.
    static std::optional<SdkConfig> parse(std::string_view text, std::string* error = nullptr);
    // Reads and parses a file; logs an error line naming the file when it cannot.
    static std::optional<SdkConfig> loadFile(const std::filesystem::path& path);
    // sdk-config.json in the folder of the running executable.
    static std::filesystem::path defaultPath();
};

}  // namespace engine
