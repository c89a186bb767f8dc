#include "platform/sdk/SdkConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

namespace {

// Reads an optional text member; throws on a value of another kind.
void readText(const nlohmann::json& j, const char* key, std::string& out) {
    if (j.contains(key)) out = j.at(key).get<std::string>();
}

void readIds(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    if (!j.contains(key)) return;
    const auto& v = j.at(key);
    if (v.is_string()) {
        out = {v.get<std::string>()};
        return;
    }
    out = v.get<std::vector<std::string>>();
    if (out.size() > 3) throw std::invalid_argument(std::string("\"") + key + "\" holds more than three ids");
}

}  // namespace

std::optional<SdkConfig> SdkConfig::parse(const std::string& text, std::string* error) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    SdkConfig c;
    try {
        if (j.contains("mediation")) {
            const auto& m = j.at("mediation");
            readText(m, "sdkKey", c.mediationSdkKey);
            readText(m, "vendorName", c.mediationVendorName);
            readText(m, "platformName", c.mediationPlatformName);
        }
        if (j.contains("attribution")) readText(j.at("attribution"), "appKey", c.attributionAppKey);
        readText(j, "adNetworkAppId", c.adNetworkAppId);
        readText(j, "timeServiceUrl", c.timeServiceUrl);
        if (j.contains("adUnits")) {
            const auto& u = j.at("adUnits");
            readIds(u, "interstitial", c.interstitialAdUnitIds);
            readIds(u, "rewarded", c.rewardedAdUnitIds);
            readIds(u, "banner", c.bannerAdUnitIds);
            readText(u, "mediumRectangle", c.mediumRectangleAdUnitId);
            readText(u, "appOpen", c.appOpenAdUnitId);
        }
        if (j.contains("app")) {
            const auto& a = j.at("app");
            readText(a, "name", c.appName);
            readText(a, "package", c.package);
            readText(a, "version", c.version);
            if (a.contains("bundle")) c.bundle = a.at("bundle").get<int>();
            readText(a, "storePagePrefix", c.storePagePrefix);
        }
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
    return c;
}

std::optional<SdkConfig> SdkConfig::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("SDK settings file {0} cannot be read; advertising runs without ad unit ids or keys",
                   path.string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string error;
    auto config = parse(buffer.str(), &error);
    if (!config) {
        Log::error("SDK settings file {0} is malformed ({1}); advertising runs without ad unit ids or keys",
                   path.string(), error);
        return std::nullopt;
    }
    Log::info("SDK settings read from {0} (SDK key {1}, app key {2})", path.string(),
              maskSecret(config->mediationSdkKey), maskSecret(config->attributionAppKey));
    return config;
}

std::filesystem::path SdkConfig::defaultPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::path("sdk-config.json");
    return exe.parent_path() / "sdk-config.json";
}

}  // namespace engine
