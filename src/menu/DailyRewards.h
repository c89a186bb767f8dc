#pragma once
// The daily login reward: one day of `rewards` can be claimed at most once per 24 hours after the last
// claim; the days advance while the player comes back within 48 hours and start again at day 1 after the
// last day or a longer absence. A claim can be doubled by a rewarded video. The claim state lives in the
// store under keys of this instanceId; the time comes from DailyRewardsCore.

#include <string>
#include <vector>

#include "menu/DailyRewardsCore.h"
#include "menu/Reward.h"
#include "platform/time/DateTime.h"

namespace Mirelo {

class DailyRewards : public DailyRewardsCore<DailyRewards> {
  public:
    // ---- editor-set ------------------------------------------------------------------------------------
    std::vector<Reward> rewards;  // day n is entry n - 1
    bool keepOpen = true;         // the window stays visible when nothing can be claimed

    // ---- state -----------------------------------------------------------------------------------------
    engine::DateTime lastRewardTime;
    int availableReward = 0;              // the day that can be claimed now, 0 for none
    int lastReward = 0;                   // the last claimed day, 0 for none
    engine::TimeSpan debugTime;           // a test shift added to now; stored as whole hours
    DailyRewardsEvent<int> onClaimPrize;  // told the claimed day

    // ---- lifecycle -------------------------------------------------------------------------------------
    // Runs InitializeTimer.
    void Start() override;
    // On resume the time is read again; both ways the rewards are checked.
    void OnApplicationPause(bool paused) override;
    engine::Routine InitializeTimer();

    // ---- claims ----------------------------------------------------------------------------------------
    // Works out availableReward from the stored last claim and now.
    void CheckRewards();
    void ClaimPrize();
    // Asks the advertising facade for a rewarded video that pays ClaimPrizeDoubleSuccess.
    void ClaimPrizeDouble();
    void ClaimPrizeDoubleSuccess();
    // The wait until the next claim.
    engine::TimeSpan GetTimeDifference();
    // Entry day - 1 of rewards (an empty reward after an error line when there is none).
    Reward GetReward(int day) const;

    // ---- stored state ----------------------------------------------------------------------------------
    void Reset();  // deletes this instance's three keys
    void LoadDebugTime();
    std::string GetLastRewardKey() const;
    std::string GetLastRewardTimeKey() const;
    std::string GetDebugTimeKey() const;

  private:
    void claim(int coinMultiplier);
    std::string keyFor(const char* name) const;
};

}  // namespace Mirelo
