#pragma once
// Attribution stand-in: pre-initialise and start with an app key and flags, the consent-area mark, and
// advertisement impression and click reports. Everything is recorded; nothing is transmitted.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

struct AttributionStart {
    std::string appKey;
    bool debugMode = false;
    bool logging = false;
    bool gdprArea = false;
};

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

class AttributionSdk : public EngineModule {
  public:
    void preInit(const std::string& appKey);
    void start(const std::string& appKey, bool debugMode, bool logging, bool gdprArea = false);
    void setGdprArea(bool inArea);
    void reportImpression(ImpressionReport report);
    void reportClick(ClickReport report);

    const std::optional<std::string>& preInitKey() const { return preInitKey_; }
    const std::optional<AttributionStart>& started() const { return started_; }
    bool gdprAreaMarked() const { return gdprMarked_; }
    const std::vector<ImpressionReport>& impressions() const { return impressions_; }
    const std::vector<ClickReport>& clicks() const { return clicks_; }
    const SdkCallLog& calls() const { return calls_; }

  private:
    std::optional<std::string> preInitKey_;
    std::optional<AttributionStart> started_;
    bool gdprMarked_ = false;
    std::vector<ImpressionReport> impressions_;
    std::vector<ClickReport> clicks_;
    SdkCallLog calls_;
};

}  // namespace engine
