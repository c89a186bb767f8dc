#pragma once
// The random reward of a gift box and its crediting: 50, 75 or 100 coins or 3 gems, each a quarter.

#include "menu/RewardInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class RewardSystem : public engine::Component {
  public:
    static engine::Ref<RewardSystem> Instance;

    void Awake() override;  // claims Instance; a second copy removes its object

    RewardInfo GetRandomReward();
    // Adds the coins or gems to the stored balance and saves the store; the header is refreshed by the
    // popup when it is confirmed.
    void ApplyReward(const RewardInfo& reward);
};
