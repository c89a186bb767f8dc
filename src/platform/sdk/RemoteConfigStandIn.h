#pragma once
// Remote-configuration stand-in: answers after a scriptable latency with a scriptable status. Server
// values come from a JSON file (an object of key to boolean or text) or are set by tests; without any, a
// fetch succeeds with no values.

#include <map>
#include <string>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace engine {

class RemoteConfigStandIn : public RemoteConfigSdk, public EngineModule {
  public:
    std::shared_ptr<SdkTask<FetchStatus>> fetchAsync(double maxCacheAgeSeconds) override;
    std::shared_ptr<SdkTask<ActivateResult>> activateAsync() override;
    std::string getValue(std::string_view key) const override;

    // ---- scripting ----------------------------------------------------------------------------------
    void setServerValue(std::string key, std::string value);
    void clearServerValues() { server_.clear(); }
    // Reads an object of key to boolean or text; false with an error line on a missing or malformed
    // file, and then every fetch fails.
    bool loadServerFile(const std::string& path);
    void setFetchLatency(double seconds) { fetchLatency_ = seconds; }
    void setFetchResult(FetchStatus status) { fetchResult_ = status; }
    void setActivateLatency(double seconds) { activateLatency_ = seconds; }
    // A non-empty message makes every activation fail with it.
    void setActivateError(std::string message) { activateError_ = std::move(message); }

    // ---- record -----------------------------------------------------------------------------------
    const SdkCallLog& calls() const { return calls_; }
    const std::map<std::string, std::string, std::less<>>& activeValues() const { return active_; }

  private:
    std::map<std::string, std::string, std::less<>> server_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool hasFetched_ = false;
    double fetchLatency_ = 0.25;
    double activateLatency_ = 0.0;
    FetchStatus fetchResult_ = FetchStatus::Succeeded;
    std::string activateError_;
    SdkCallLog calls_;
};

}  // namespace engine
