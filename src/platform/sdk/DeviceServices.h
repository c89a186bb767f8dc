#pragma once
// Device services as the game calls them: network reachability, keep-screen-awake, vibration, opening an
// address and quitting the application. The running implementation is the stand-in (DeviceStandIn.h); a build
// on a real device defines get() with its own implementation instead.

#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view reachabilityName(NetworkReachability r);

class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    // The device services of the running engine.
    static DeviceServices& get();

    virtual NetworkReachability reachability() const = 0;
    bool reachable() const { return reachability() != NetworkReachability::NotReachable; }
    virtual void setKeepScreenAwake(bool awake) = 0;
    virtual void vibrate() = 0;
    // Opens a plain http(s) address; false when the address is refused.
    virtual bool openUrl(std::string_view url) = 0;
    virtual void quit() = 0;
};

}  // namespace engine
