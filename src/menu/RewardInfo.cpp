/*
 * Maps reward types to log names and sorts them into coins and gems for the crediting and popup
 * code.
 */
#include "menu/RewardInfo.h"

std::string_view rewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Coins50:
            return "Coins50";
        case RewardType::Coins75:
            return "Coins75";
        case RewardType::Coins100:
            return "Coins100";
        case RewardType::Gems3:
            return "Gems3";
        case RewardType::Gems5:
            return "Gems5";
        case RewardType::Gems8:
            return "Gems8";
        case RewardType::GunSkin:
            return "GunSkin";
        case RewardType::CharacterSkin:
            return "CharacterSkin";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Unknown";
}

bool isCoinReward(RewardType type) {
    return type == RewardType::Coins50 || type == RewardType::Coins75 || type == RewardType::Coins100;
}

// GunSkin and CharacterSkin fail both this test and isCoinReward, so a caller must not read "not a
// gem" as "a coin".
bool isGemReward(RewardType type) {
    return type == RewardType::Gems3 || type == RewardType::Gems5 || type == RewardType::Gems8;
}
