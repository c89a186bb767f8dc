#pragma once
// Attribution as the game calls it: pre-initialise and start with an app key and flags, the consent-area
// mark, and advertisement impression and click reports. The running implementation is the stand-in
// (AttributionStandIn.h); a build with a real SDK defines get() with its own implementation instead.

#include <map>
#include <string>

namespace engine {

struct ImpressionReport {
    std::string networkName;
    std::string mediationPlatform;
    std::string appId;
    std::string adUnitId;
    int adType = 0;
    double ecpm = 0.0;
    std::string currency;
    bool rendered = false;
    std::map<std::string, std::string> customProperties;
};

struct ClickReport {
    std::string networkName;
    int adType = 0;
    std::string adUnitId;
    std::string mediationPlatform;
};

class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;
    // The attribution SDK of the running engine.
    static AttributionSdk& get();

    virtual void preInit(const std::string& appKey) = 0;
    virtual void start(const std::string& appKey, bool debugMode, bool logging, bool gdprArea) = 0;
    virtual void setGdprArea(bool inArea) = 0;
    virtual void reportImpression(ImpressionReport report) = 0;
    virtual void reportClick(ClickReport report) = 0;
};

}  // namespace engine
