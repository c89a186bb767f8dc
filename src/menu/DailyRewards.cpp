/*
 * Decides which reward day is open and pays it out. Start fetches the time, and CheckRewards then
 * turns the stored claim time and day into availableReward, which claim relies on. A claim writes
 * the new day, coins and time to the store and runs CheckRewards again, which closes the day just
 * paid.
 */
#include "menu/DailyRewards.h"

#include <cmath>
#include <cstdlib>

#include "foundation/DataBaseStrings.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "services/AddsCalling.h"

namespace Mirelo {

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
}  // namespace

void DailyRewards::Start() {
    startRoutine("InitializeTimer", InitializeTimer());
}

// The stored shift is loaded before the check, since CheckRewards adds it to now. After a failed
// fetch no rewards are checked and listeners get the error message instead.
engine::Routine DailyRewards::InitializeTimer() {
    co_await InitializeDate();
    if (!isErrorConnect) {
        LoadDebugTime();
        CheckRewards();
        onInitialize.Invoke(false, std::string{});
    } else {
        onInitialize.Invoke(true, errorMessage);
    }
}

void DailyRewards::OnApplicationPause(bool paused) {
    // CheckRewards reads the time again only when the world clock is used, so a resume does it
    // here for the other case too.
    if (!paused && isInitialized) RefreshTime();
    CheckRewards();
}

// Instance 0 uses the bare name, such as "LastReward"; instance 2 uses "LastReward_2". Changing
// this form would orphan the claims already stored.
std::string DailyRewards::keyFor(const char* name) const {
    return instanceId == 0 ? std::string(name) : engine::format("{0}_{1}", name, instanceId);
}
std::string DailyRewards::GetLastRewardKey() const {
    return keyFor("LastReward");
}
std::string DailyRewards::GetLastRewardTimeKey() const {
    return keyFor("LastRewardTime");
}
std::string DailyRewards::GetDebugTimeKey() const {
    return keyFor("DebugTime");
}

void DailyRewards::LoadDebugTime() {
    debugTime = engine::TimeSpan::fromHours(store().getInt(GetDebugTimeKey(), 0));
}

void DailyRewards::CheckRewards() {
    if (isInitialized && useWorldClockApi) RefreshTime();
    lastReward = store().getInt(GetLastRewardKey(), 0);
    if (lastReward < 0) {
        // Only a damaged store holds this; it would offer "day 0" and so nothing at all.
        engine::Log::error("ID {0} The stored last claimed day {1} is below 0; it counts as none", instanceId,
                           lastReward);
        lastReward = 0;
    }
    const std::string stored = store().getString(GetLastRewardTimeKey(), "");
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    const auto parsed = engine::DateTime::parseRoundTrip(stored);
    if (!parsed) {
        // An unreadable claim time is treated as no claim at all: day 1 is offered.
        engine::Log::error("ID {0} The stored last claim time \"{1}\" cannot be read; day 1 is offered",
                           instanceId, stored);
        availableReward = 1;
        return;
    }
    lastRewardTime = *parsed;
    // Between instants, so a change of the device's offset (daylight saving) moves nothing.
    const engine::TimeSpan elapsed = (now + debugTime) - lastRewardTime;
    engine::Log::info("ID {0} Last claim was {1} hours ago.", instanceId,
                      static_cast<long long>(elapsed.totalHours()));

    // A clock set back counts like time passed.
    const long long days = static_cast<long long>(std::fabs(elapsed.totalHours()) / 24.0);
    // Whole days decide: 20 hours give 0 and nothing is open, 30 hours give 1 and the next day
    // opens, 50 hours give 2 and the row starts over. Setting lastReward to 0 below changes the
    // member only; the stored day stays until the next claim.
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        if (lastReward >= static_cast<int>(rewards.size())) {
            availableReward = 1;  // the list starts again
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            engine::Log::info("ID {0} Player can claim prize {1}", instanceId, availableReward);
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        engine::Log::info("ID {0} Prize reset ", instanceId);
    }
}

engine::TimeSpan DailyRewards::GetTimeDifference() {
    if (isInitialized && useWorldClockApi) RefreshTime();
    // With a claim at 10:00 and now at 16:00 this gives 18 hours, or 16 with a debug shift of 2.
    // It turns negative once the 24 hours are over.
    return lastRewardTime + engine::TimeSpan::fromHours(24) - now - debugTime;
}

Reward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        engine::Log::error("DailyRewards: no reward for day {0}, rewards count: {1}", day, rewards.size());
        return {};
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

void DailyRewards::ClaimPrize() {
    claim(1);
}

void DailyRewards::ClaimPrizeDoubleSuccess() {
    claim(2);
}

void DailyRewards::ClaimPrizeDouble() {
    // Checked before the video, so the player does not watch one for a claim that would be
    // refused. The day is claimed only in the callback, where claim checks availableReward again.
    if (!isInitialized) {
        engine::Log::error("ID {0} The time is not known yet; the reward cannot be claimed.", instanceId);
        return;
    }
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        ads->ShowRewardedAds(*this, [this] { ClaimPrizeDoubleSuccess(); });
    }
}

void DailyRewards::claim(int coinMultiplier) {
    // Before the time is known (or after a failed fetch) now is the zero date: a claim would store it.
    if (!isInitialized) {
        engine::Log::error("ID {0} The time is not known yet; the reward cannot be claimed.", instanceId);
        return;
    }
    if (isInitialized && useWorldClockApi) RefreshTime();
    if (availableReward >= 1) {
        const int day = availableReward;
        // Listeners are told before anything is stored, so during this call the store still holds
        // the previous claim and coin total.
        onClaimPrize.Invoke(day);
        const Reward r = GetReward(day);
        const int coins = r.reward * coinMultiplier;
        engine::Log::info("ID {0} Reward [{1} {2}] Claimed!", instanceId, coins, r.unit);
        store().setInt(GetLastRewardKey(), day);
        store().setInt(DataBaseStrings::Gold, store().getInt(DataBaseStrings::Gold, 0) + coins);
        if (auto* hub = engine::findObjectOfType<MainMenuManager>()) hub->UpdateGold();
        // Stored with the debug shift included, because CheckRewards compares it with the shifted
        // now. The shift is saved next to it so that the next start compares on the same clock.
        store().setString(GetLastRewardTimeKey(), (now + debugTime).toRoundTrip());
        store().setInt(GetDebugTimeKey(), static_cast<int>(debugTime.totalHours()));
    } else {
        engine::Log::error("Error! The player is trying to claim the same reward twice.");
    }
    // The time just stored makes the elapsed time about zero, so availableReward falls to 0 and a
    // second claim is refused.
    CheckRewards();
}

// Clears the store only. The members keep their values until the next CheckRewards, which finds no
// claim time and offers day 1.
void DailyRewards::Reset() {
    store().deleteKey(GetLastRewardKey());
    store().deleteKey(GetLastRewardTimeKey());
    store().deleteKey(GetDebugTimeKey());
}

}  // namespace Mirelo
