#pragma once
// Remote-configuration stand-in: fetch (succeeded, failed or cancelled after a scriptable latency),
// activate (ok or an error), and the activated value of a key as text (empty when missing). Server
// values come from a JSON file (an object of key to boolean or text) or are set by tests; without any,
// a fetch succeeds with no values.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

enum class FetchStatus { Succeeded, Failed, Cancelled };

struct ActivateResult {
    bool ok = true;
    std::string error;
};

class RemoteConfigSdk : public EngineModule {
  public:
    // ---- what the game calls ------------------------------------------------------------------
    std::shared_ptr<SdkTask<FetchStatus>> fetchAsync(double maxCacheAgeSeconds);
    std::shared_ptr<SdkTask<ActivateResult>> activateAsync();
    // The activated value, or an empty text.
    std::string getValue(std::string_view key) const;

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
