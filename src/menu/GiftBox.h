#pragma once
// One gift box of the menu: it opens when the device's clock reaches its next time, and a claim locks it
// again for its cooldown. The next time is stored under boxID + "_NextTime" as the general date-time text
// of the device's current culture.

#include <string>

#include "platform/time/DateTime.h"

class GiftBox {
  public:
    // ---- editor-set ------------------------------------------------------------------------------------
    std::string boxID;
    float unlockTime = 0.0f;        // seconds before the first opening when nothing is stored
    float cooldownTime = 86400.0f;  // seconds after a claim

    // ---- state -----------------------------------------------------------------------------------------
    engine::DateTime nextAvailableTime;

    // The device's local time is at or after nextAvailableTime.
    bool IsReady() const;
    // "hh:mm:ss" with the hours component (whole days are not shown), or "Ready!" once the time has come.
    std::string GetTimeRemaining() const;
    // Locks the box for its cooldown and saves it.
    void Claim();
    void SaveBoxData() const;
    // The stored next time, or now + unlockTime when none is stored or it cannot be read.
    void LoadBoxData();

    std::string storedKey() const { return boxID + "_NextTime"; }
};
