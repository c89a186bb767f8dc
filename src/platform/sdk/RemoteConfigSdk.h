#pragma once
// Remote configuration as the game calls it: fetch (succeeded, failed or cancelled), activate (ok or an
// error), and the activated value of a key as text (empty when missing). Completions arrive on the main
// thread. The running implementation is the stand-in (RemoteConfigStandIn.h); a build with a real SDK
// defines get() with its own implementation instead.

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/SdkCore.h"

namespace engine {

enum class FetchStatus { Succeeded, Failed, Cancelled };

struct ActivateResult {
    bool ok = true;
    std::string error;
};

class RemoteConfigSdk {
  public:
    virtual ~RemoteConfigSdk() = default;
    // The remote configuration of the running engine.
    static RemoteConfigSdk& get();

    virtual std::shared_ptr<SdkTask<FetchStatus>> fetchAsync(double maxCacheAgeSeconds) = 0;
    virtual std::shared_ptr<SdkTask<ActivateResult>> activateAsync() = 0;
    // The activated value, or an empty text.
    virtual std::string getValue(std::string_view key) const = 0;
};

}  // namespace engine
