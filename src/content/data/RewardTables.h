#pragma once
// The menu's reward and skin tables: the daily rewards, the gift boxes, the dinosaur and gun skins, the
// reward-card window and the fortune wheel.

#include <array>
#include <string_view>

namespace RewardTables {

// ---- daily rewards: days 1 to 7 ---------------------------------------------------------------
inline constexpr std::array<int, 7> kDailyCoins = {100, 150, 200, 300, 400, 500, 1000};
inline constexpr std::string_view kDailyUnit = "Coins";
inline constexpr int kDailyMaxRetries = 3;

// ---- gift boxes ---------------------------------------------------------------------------------
inline constexpr std::array<std::string_view, 2> kGiftBoxes = {"Box1", "Box2"};
inline constexpr float kGiftBoxUnlockSeconds = 0.0f;
inline constexpr float kGiftBoxCooldownSeconds = 86400.0f;  // the widgets' override (4 min) applies

// ---- skins: skin 0 free, skin 1 for coins, skin 2 for gems ---------------------------------------
// Species in carousel order with their skin family: "mat/dino/<family>" is the material their mission
// models share (the dinosaur templates take it by that name), "tex/dino/<family>_<k>" a skin's texture.
struct SpeciesSkins {
    std::string_view name;
    std::string_view family;
};
inline constexpr std::array<SpeciesSkins, 4> kSpecies = {
    {{"Raptor", "raptor"}, {"Horned", "horned"}, {"Spitter", "spitter"}, {"Rex", "rex"}}};
inline constexpr int kSkinsPerModel = 3;
inline constexpr int kDinoSkinCoins = 1000;
inline constexpr int kDinoSkinGems = 20;
inline constexpr float kGunSkinCoins = 800.0f;
inline constexpr float kGunSkinGems = 15.0f;

inline constexpr std::string_view kDinoMaterialPrefix = "mat/dino/";
inline constexpr std::string_view kGunMaterialPrefix = "mat/gun/";
inline constexpr std::string_view kPreviewSuffix = "_preview";

// ---- reward-card window and wheel -----------------------------------------------------------------
inline constexpr int kRewardCards = 11;
inline constexpr int kWheelTurnCost = 300;

}  // namespace RewardTables
