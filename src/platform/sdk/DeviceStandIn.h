#pragma once
// Device services stand-in: network reachability set or scheduled by tests and options, keep-screen-
// awake and vibration recorded, addresses recorded and logged (only http and https; nothing is launched,
// never through a shell), and the simulated background, foreground and quit of the application.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

class DeviceStandIn : public DeviceServices, public EngineModule {
  public:
    NetworkReachability reachability() const override { return reachability_; }
    void setKeepScreenAwake(bool awake) override;
    void vibrate() override;
    bool openUrl(std::string_view url) override;
    void quit() override;

    // ---- scripting ----------------------------------------------------------------------------------
    // Changes the state at once (tests, --offline).
    void setReachability(NetworkReachability r);
    // Changes the state when the unscaled clock reaches `atSeconds` (applied at the start of that frame).
    void scheduleReachability(double atSeconds, NetworkReachability r);
    void sendToBackground();
    void bringToForeground();

    // ---- record -----------------------------------------------------------------------------------
    bool keepScreenAwake() const { return keepAwake_; }
    int vibrationCount() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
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
