#pragma once
// The weapon catalogue as the menu's shop shows it, in catalogue order (index 0 is the starting weapon;
// catalogue index c is arsenal slot c + 1). The names are the suffixes of the weapons' stored keys and
// must match the arsenal's: ASCII, no spaces, none beginning with "Update", "Level", "BarLevel" or
// "Selected".

#include <array>
#include <string>
#include <string_view>

namespace WeaponsData {

struct MenuWeapon {
    std::string_view name;
    int initialDamage;  // base damage; a shotgun's is per pellet
    float fireRate;     // fire-rate bar, 0..1
    float accuracy;     // accuracy bar, 0..1
    int price;          // coins
    bool initAtStart;   // available from the first start
    bool levelReward;   // given when "LevelLockForm" reaches levelNo
    int levelNo;
};

inline constexpr std::array<MenuWeapon, 10> kCatalogue = {{
    {"Pistol", 20, 0.3f, 0.6f, 0, true, false, 0},
    {"Revolver", 45, 0.2f, 0.7f, 1500, false, true, 3},
    {"SMG", 12, 0.9f, 0.4f, 2000, false, false, 0},
    {"Shotgun", 10, 0.2f, 0.3f, 2500, false, false, 0},
    {"AssaultRifle", 18, 0.8f, 0.6f, 3500, false, false, 0},
    {"BurstRifle", 22, 0.7f, 0.7f, 4500, false, false, 0},
    {"MachineGun", 16, 1.0f, 0.4f, 6000, false, false, 0},
    {"AutoShotgun", 12, 0.5f, 0.3f, 7000, false, false, 0},
    {"MarksmanRifle", 50, 0.4f, 0.85f, 8000, false, false, 0},
    {"SniperRifle", 120, 0.1f, 1.0f, 10000, false, false, 0},
}};

// The sprites of a weapon: its shop-button picture and its name picture.
inline std::string pictureSprite(std::string_view name) {
    return "ui/weapon/" + std::string(name);
}
inline std::string titleSprite(std::string_view name) {
    return "ui/weapon/" + std::string(name) + "_title";
}

}  // namespace WeaponsData
