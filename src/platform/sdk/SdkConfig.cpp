/*
 * Turns a JSON settings text or file into an SdkConfig. parse and loadFile differ in where the
 * JSON comes from and how a failure is told: parse fills `error`, loadFile writes a log line. Both
 * hand the parsed value to readConfig, which throws SdkJsonError at the first bad member. They
 * fill a local config and return it only after readConfig has finished, so a caller gets a
 * complete config or nothing.
 */
#include "platform/sdk/SdkConfig.h"

#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkCore.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

namespace {

constexpr int kMaxIdsPerFormat = 3;

// One id or a list of up to three.
void readIds(const Json& j, const char* key, std::vector<std::string>& out) {
    // A missing key leaves `out` as it was; a key set to null counts as present and is rejected
    // below.
    if (!j.contains(key)) return;
    const Json& v = j.at(key);
    if (v.is_string()) {
        out = {v.get<std::string>()};
        return;
    }
    // An empty list passes and leaves no ids, while a list of four throws before `out` is touched.
    if (!v.is_array() || v.size() > kMaxIdsPerFormat) {
        throw SdkJsonError(std::string("\"") + key + "\" must be an id or a list of up to three ids");
    }
    out.clear();
    for (const Json& id : v) {
        // `out` may already hold earlier ids when this throws; parse and loadFile then drop the
        // whole config.
        if (!id.is_string())
            throw SdkJsonError(std::string("\"") + key + "\" holds an id that is not a text");
        out.push_back(id.get<std::string>());
    }
}

void readConfig(const Json& j, SdkConfig& c) {
    if (!j.is_object()) throw SdkJsonError("not a JSON object");
    // A missing section gives nullptr, so its fields keep their defaults; a section that is not an
    // object throws.
    if (const Json* m = objectMember(j, "mediation")) {
        readMember(*m, "sdkKey", c.mediationSdkKey);
        readMember(*m, "vendorName", c.mediationVendorName);
        readMember(*m, "platformName", c.mediationPlatformName);
    }
    if (const Json* a = objectMember(j, "attribution")) readMember(*a, "appKey", c.attributionAppKey);
    readMember(j, "adNetworkAppId", c.adNetworkAppId);
    if (const Json* u = objectMember(j, "adUnits")) {
        readIds(*u, "interstitial", c.interstitialAdUnitIds);
        readIds(*u, "rewarded", c.rewardedAdUnitIds);
        readIds(*u, "banner", c.bannerAdUnitIds);
        readMember(*u, "mediumRectangle", c.mediumRectangleAdUnitId);
        readMember(*u, "appOpen", c.appOpenAdUnitId);
    }
    if (const Json* a = objectMember(j, "app")) {
        readMember(*a, "name", c.appName);
        readMember(*a, "package", c.package);
        readMember(*a, "version", c.version);
        // Without the member bundle stays 0; -1 is out of range and rejects the file.
        readMember(*a, "bundle", c.bundle, 0, std::numeric_limits<int>::max());
        readMember(*a, "storePagePrefix", c.storePagePrefix);
        readMember(*a, "makerStorePage", c.makerStorePage);
    }
    readMember(j, "timeServiceUrl", c.timeServiceUrl);
}

}  // namespace

std::optional<SdkConfig> SdkConfig::parse(std::string_view text, std::string* error) {
    const std::optional<Json> j = parseJson(text, error);
    if (!j) return std::nullopt;
    SdkConfig c;
    try {
        readConfig(*j, c);
    } catch (const SdkJsonError& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
    return c;
}

std::optional<SdkConfig> SdkConfig::loadFile(const std::filesystem::path& path) {
    std::string error;
    const std::optional<Json> j = readJsonFile(path, &error);
    if (!j) {
        // The wording depends on the error text of readJsonFile: one that starts with "cannot
        // read" is replaced by a fixed phrase, another is quoted as the reason.
        const bool unreadable = error.rfind("cannot read", 0) == 0;
        Log::error("SDK settings file {0} {1}; advertising runs without ad unit ids or keys", path.string(),
                   unreadable ? std::string("cannot be read") : "is malformed (" + error + ")");
        return std::nullopt;
    }
    SdkConfig config;
    try {
        readConfig(*j, config);
    } catch (const SdkJsonError& ex) {
        Log::error("SDK settings file {0} is malformed ({1}); advertising runs without ad unit ids or keys",
                   path.string(), std::string(ex.what()));
        return std::nullopt;
    }
    Log::info("SDK settings read from {0} (SDK key {1}, app key {2})", path.string(),
              maskSecret(config.mediationSdkKey), maskSecret(config.attributionAppKey));
    return config;
}

std::filesystem::path SdkConfig::defaultPath() {
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory; the bare file name returned on failure does.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::path("sdk-config.json");
    return exe.parent_path() / "sdk-config.json";
}

}  // namespace engine
