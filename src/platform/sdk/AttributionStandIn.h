/*
 * Holds the record behind the attribution interface: the latest settings, the list of reports of
 * each kind, and one call log that keeps the order across all of them. The overrides write it and
 * the const accessors expose it by reference, so a held reference sees later calls.
 */
#pragma once
// Attribution stand-in: everything is recorded and logged (keys masked); nothing is transmitted.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

// The arguments of one start call, kept together so they are replaced as a unit.
struct AttributionStart {
    std::string appKey;
    bool debugMode = false;
    bool logging = false;
    bool gdprArea = false;
};

class AttributionStandIn : public AttributionSdk, public EngineModule {
  public:
    void preInit(const std::string& appKey) override;
    void start(const std::string& appKey, bool debugMode, bool logging, bool gdprArea) override;
    void setGdprArea(bool inArea) override;
    void reportImpression(ImpressionReport report) override;
    void reportClick(ClickReport report) override;

    // ---- record -----------------------------------------------------------------------------------
    const std::optional<std::string>& preInitKey() const { return preInitKey_; }
    const std::optional<AttributionStart>& started() const { return started_; }
    bool gdprAreaMarked() const { return gdprMarked_; }
    const std::vector<ImpressionReport>& impressions() const { return impressions_; }
    const std::vector<ClickReport>& clicks() const { return clicks_; }
    const SdkCallLog& calls() const { return calls_; }

  private:
    // Empty until preInit runs, which tells "never called" apart from a call with an empty key.
    std::optional<std::string> preInitKey_;
    std::optional<AttributionStart> started_;
    // False both before the first mark and after setGdprArea(false); calls_ tells the two apart.
    bool gdprMarked_ = false;
    std::vector<ImpressionReport> impressions_;
    std::vector<ClickReport> clicks_;
    SdkCallLog calls_;
};

}  // namespace engine
