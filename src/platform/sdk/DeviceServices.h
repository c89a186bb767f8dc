#pragma once
// Device services stand-in: network reachability (scriptable), keep-screen-awake, vibration, opening an
// address (recorded, never handed to a shell), background and foreground of the application, and quit.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view reachabilityName(NetworkReachability r);

class DeviceServices : public EngineModule {
  public:
    // ---- network ----------------------------------------------------------------------------------
    NetworkReachability reachability() const { return reachability_; }
    bool reachable() const { return reachability_ != NetworkReachability::NotReachable; }
    // Changes the state at once (tests, --offline).
    void setReachability(NetworkReachability r);
    // Changes the state when the unscaled clock reaches `atSeconds` (applied at the start of that frame).
    void scheduleReachability(double atSeconds, NetworkReachability r);

    // ---- screen, vibration, links ---------------------------------------------------------------
    void setKeepScreenAwake(bool awake);
    bool keepScreenAwake() const { return keepAwake_; }
    void vibrate();
    int vibrationCount() const { return vibrations_; }
    // Records and logs the address; only http and https are accepted. Nothing is launched.
    bool openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // ---- application ---------------------------------------------------------------------------
    void sendToBackground();
    void bringToForeground();
    void quit();

    const SdkCallLog& calls() const { return calls_; }
    void beginFrame() override;
    int moduleOrder() const override { return -90; }

  private:
    struct Change {
        double at;
        NetworkReachability state;
    };
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<Change> timeline_;
    bool keepAwake_ = false;
    int vibrations_ = 0;
    std::vector<std::string> openedUrls_;
    SdkCallLog calls_;
};

}  // namespace engine
