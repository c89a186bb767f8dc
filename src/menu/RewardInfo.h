#pragma once
// One random reward of a gift box: its type and amount. The draw produces only coins and gems; the skin
// types and fields exist for rewards no code gives yet.

#include <string>
#include <string_view>

enum class RewardType {
    Coins50 = 0,
    Coins75 = 1,
    Coins100 = 2,
    Gems3 = 3,
    Gems5 = 4,
    Gems8 = 5,
    GunSkin = 6,
    CharacterSkin = 7
};

// "Coins50", "Gems3", ...
std::string_view rewardTypeName(RewardType type);
bool isCoinReward(RewardType type);
bool isGemReward(RewardType type);

struct RewardInfo {
    RewardType rewardType = RewardType::Coins50;
    int amount = 0;  // coins or gems
    std::string SkinName;
    int GunId = 0;
    int GunSkinId = 0;
};
