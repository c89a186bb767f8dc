#pragma once
// The main menu's tables: modes, level screen, talent steps, the reward-card tables of the catalogue,
// and the menu's timing values.

#include <array>
#include <string_view>

namespace MenuTables {

// ---- modes and missions ------------------------------------------------------------------------------
inline constexpr std::array<std::string_view, 5> kModeNames = {"Forest", "Desert", "Ice Age", "Sniper",
                                                               "Spider"};
inline constexpr int kMissionsPerMode = 20;
inline constexpr int kFreePlayLevel = 20;  // "SelectedLevel" of the free-play level
inline constexpr std::string_view kGamePlayScene = "GamePlay";
inline constexpr float kWaitTimeForGamePlay = 1.5f;

// ---- talents: value and price steps per purchase -----------------------------------------------------
struct TalentSteps {
    float hp = 5.0f;
    float crit = 1.0f;
    float clip = 2.0f;
    float power = 25.0f;
    float gold = 1.0f;
    int price = 25;
};
inline constexpr TalentSteps kTalentSteps{};

// ---- reward cards (catalogue tables) -----------------------------------------------------------------
struct CoinRange {
    std::string_view name;
    std::string_view sprite;
    int probability;
    int minRange;
    int maxRange;
};
inline constexpr CoinRange kCardCoins{"Coins", "ui/coin", 1, 50, 201};

struct DefenceItem {
    std::string_view name;
    int probability;
    int minValue;
    int maxValue;
};
inline constexpr std::array<DefenceItem, 3> kDefenceItems = {{
    {"Armor", 50, 1, 4},
    {"Medkit", 30, 1, 3},
    {"Shield", 20, 1, 2},
}};
inline constexpr std::array<std::string_view, 5> kCardKinds = {"defence", "weapon", "gold", "diamond",
                                                               "grenade"};

// ---- header, idle coins, sounds ----------------------------------------------------------------------
inline constexpr int kCoinCounterStep = 10;  // the header coin counter's base step
inline constexpr float kWaitToPlayMenuMusic = 0.5f;

}  // namespace MenuTables
