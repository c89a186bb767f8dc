#pragma once
// The missions' tables: the five modes with their folders, environments, species pools and ranges; the
// rules that turn a mission number into waves, bosses, delays, hit points, pickups and extras; and the
// reward guns. One builder reads these to make every "ModeK/Level_n" template.

#include <algorithm>
#include <array>
#include <string_view>

namespace Missions {

// ---- modes -------------------------------------------------------------------------------------------
struct Ranges {
    float shoot;
    float attack;
    float listen;
};

struct ModeTable {
    std::string_view name;
    std::string_view environment;
    std::array<std::string_view, 3> pool;  // species by entry, see speciesFor
    Ranges ranges;
};

inline constexpr int kModeCount = 5;
inline constexpr int kForest = 0, kDesert = 1, kIceAge = 2, kSniper = 3, kSpider = 4;

// Melee dinosaurs bite from 5 m; in the sniper mode a short hearing keeps distant shots unheard.
inline constexpr std::array<ModeTable, kModeCount> kModes = {{
    {"forest", "Assets/DINOISLAND", {"Raptor", "Raptor", "Horned"}, {5.0f, 20.0f, 30.0f}},
    {"desert", "Assets/DINODesert", {"Raptor", "Spitter", "Horned"}, {5.0f, 20.0f, 30.0f}},
    {"iceage", "Assets/DINOSnow", {"Horned", "Raptor", "Spitter"}, {5.0f, 20.0f, 30.0f}},
    {"sniper", "Assets/DINOISLAND", {"Raptor", "Horned", "Spitter"}, {5.0f, 25.0f, 20.0f}},
    {"spider", "Assets/DINOISLAND", {"Raptor", "Raptor", "Horned"}, {5.0f, 20.0f, 30.0f}},
}};

// The template folders "Mode1".."Mode4"; the spider mode plays the forest's missions.
inline constexpr int kFolderCount = 4;
inline constexpr std::array<int, kFolderCount> kFolderMode = {kForest, kDesert, kIceAge, kSniper};

// ---- missions ----------------------------------------------------------------------------------------
inline constexpr int kMissionsPerMode = 20;
inline constexpr int kFreePlayNumber = 21;  // mission number n of free play ("SelectedLevel" 20)
inline constexpr int kMaxWaveSize = 8;
inline constexpr std::string_view kBossSpecies = "Rex";
inline constexpr std::string_view kGallerySpecies = "RaptorGallery";
inline constexpr int kFreePlaySpawners = 8;
inline constexpr int kHitPointsBase = 100;
inline constexpr int kHitPointsStep = 10;
inline constexpr int kFreePlayHitPoints = 300;
inline constexpr float kBossAlertTime = 3.0f;

constexpr int wavesFor(int n) {
    return n <= 4 ? 2 : (n <= 12 ? 3 : 4);
}
constexpr int waveSize(int n, int w) {
    return std::min(2 + (n - 1) / 3 + w, kMaxWaveSize);
}
constexpr bool hasBoss(int n) {
    return n == 5 || n == 10 || n == 15 || n == 20;
}
constexpr float activationDelay(int n) {
    return std::max(0.5f, 2.0f - 0.05f * static_cast<float>(n));
}
constexpr int hitPointsFor(int n) {
    return n == kFreePlayNumber ? kFreePlayHitPoints : kHitPointsBase + kHitPointsStep * (n - 1);
}
// Entry i of wave w; missions 1 and 2 use only the pool's first species.
constexpr std::string_view speciesFor(const ModeTable& mode, int n, int w, int i) {
    return n <= 2 ? mode.pool[0] : mode.pool[static_cast<std::size_t>((i + w) % 3)];
}
// The simple species run home when hurt; every second one of them is a coward.
constexpr bool isSimpleSpecies(std::string_view species) {
    return species == "Raptor" || species == "RaptorGallery" || species == "Spitter";
}
constexpr bool isCoward(std::string_view species, int i) {
    return isSimpleSpecies(species) && i % 2 == 1;
}

// ---- pickups and extras -------------------------------------------------------------------------------
struct Pickups {
    bool health, grenades, gem, injection, tryWeapon, shotgun;
};
constexpr Pickups pickupsFor(int n) {
    return {true, n >= 3, n % 4 == 0, n >= 10, n == 2 || n == 7 || n == 12 || n == 17, n == 6};
}
constexpr bool hasHelicopter(int mode, int n) {
    return mode == kDesert && (n == 8 || n == 16);
}
constexpr bool hasLaunchers(int mode, int n) {
    return mode == kIceAge && (n == 12 || n == 18);
}
constexpr bool hasCutscene(int mode, int n) {
    return mode == kDesert && n == 1;
}

// ---- the spawn arc -------------------------------------------------------------------------------------
// Dinosaurs appear on an arc ahead of the start, facing it; the sniper mode's arc lies farther out.
struct SpawnArc {
    float nearDistance;
    float farDistance;
    float halfAngleDegrees;
};
inline constexpr SpawnArc kArc{15.0f, 22.0f, 40.0f};
inline constexpr SpawnArc kSniperArc{45.0f, 59.0f, 30.0f};
// The rings of each wave's near and far points, in steps of a quarter of the gap between the first
// wave's two (0 the near distance, 4 the far one): no two waves share a ring, and the farthest ring lies
// 1.75 gaps out (27.25 m on the arc of 15 to 22 m, 69.5 m on the sniper's).
inline constexpr float kWaveRingsPerGap = 4.0f;
inline constexpr std::array<std::array<int, 2>, 4> kWaveRings = {{{0, 4}, {1, 3}, {2, 5}, {6, 7}}};

// ---- reward guns ---------------------------------------------------------------------------------------
struct RewardGun {
    std::string_view name;
    int levelsToUnlock;  // first clears that earn it
};
inline constexpr std::array<RewardGun, 3> kRewardGuns = {{
    {"BurstRifle", 3},
    {"MachineGun", 5},
    {"MarksmanRifle", 8},
}};

}  // namespace Missions
