/*
 * Draws a random reward and credits it to the stored balance. The two steps are separate:
 * GetRandomReward changes nothing, and the caller passes its result to ApplyReward.
 */
#include "menu/RewardSystem.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

engine::Ref<RewardSystem> RewardSystem::Instance;

void RewardSystem::Awake() {
    if (Instance && Instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
}

RewardInfo RewardSystem::GetRandomReward() {
    static const RewardInfo kDraws[] = {
        {RewardType::Coins50, 50, {}, 0, 0},
        {RewardType::Coins75, 75, {}, 0, 0},
        {RewardType::Coins100, 100, {}, 0, 0},
        {RewardType::Gems3, 3, {}, 0, 0},
    };
    // The range bound must match the number of table entries, and each entry's amount must agree
    // with its type.
    return kDraws[engine::Random::range(0, 4)];
}

// With 120 coins stored, a Coins75 reward writes 195. A skin type changes neither balance, yet the
// store is still saved and the grant logged.
void RewardSystem::ApplyReward(const RewardInfo& reward) {
    engine::SettingsStore& store = engine::Engine::get().store();
    if (isCoinReward(reward.rewardType)) {
        store.setInt(DataBaseStrings::Gold, store.getInt(DataBaseStrings::Gold, 0) + reward.amount);
    } else if (isGemReward(reward.rewardType)) {
        store.setInt(DataBaseStrings::Gems, store.getInt(DataBaseStrings::Gems, 0) + reward.amount);
    }
    store.save();
    engine::Log::info("✅ Reward Granted: {0} ({1} / {2})", rewardTypeName(reward.rewardType), reward.amount,
                      reward.GunSkinId);
}
