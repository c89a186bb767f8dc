#pragma once
// The run's settings for the rewards: the device clock the menu reads (it follows the engine's clock,
// shifted by --clock-offset), the culture of dates and decimals (--culture), and the outside time
// service, whose address the deployment settings give (`AddIds::TimeServiceUrl`), answered from a file
// instead of the network with --time-service.

#include <string>

struct RewardServicesOptions {
    std::string timeServiceFile;  // empty: the network; else the answer body, "{now}" replaced (below)
    double clockOffsetSeconds = 0.0;
    std::string culture;  // "invariant" (default) or "de-DE"
};

// Call after the engine exists, after the services' configuration has read the deployment settings, and
// before the first scene loads. The device clock starts at the system's time and offset and then moves
// with the engine's unscaled time, so a headless run on the virtual clock sees the same time its timers
// see. In a --time-service file, every "{now}" is replaced, at each
// request, by the device clock's time in the service's form ("2026-12-18T05:13+01:00").
void configureRewardServices(const RewardServicesOptions& options);
