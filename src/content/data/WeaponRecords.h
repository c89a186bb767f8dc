#pragma once
// The in-game records of the arsenal's slots: the ten catalogue weapons (catalogue index c is slot c + 1)
// and the slots outside the catalogue. The rig gives each weapon object its record.

#include <array>
#include <string_view>

struct WeaponRecord {
    int slot = 0;
    std::string_view weaponName;
    float damage = 0.0f;  // per pellet for shotguns
    float fireRate = 0.0f;
    int clip = 0;     // bulletsPerClip
    int reserve = 0;  // ammo carried at start
    int maximum = 0;  // maxAmmo
    float reloadTime = 0.0f;
    float spread = 0.0f;  // shotSpread
    int pellets = 1;      // projectileCount
    int burst = 0;        // burstShots (0: no burst fire)
    float zoomFOV = 55.0f;
    bool semiAuto = false;
    bool sniper = false;
    int shellPool = 0;  // shellRBPoolIndex
};

inline constexpr int kWeaponSlots = 18;

// Slots 1..10, in catalogue order.
inline constexpr std::array<WeaponRecord, 10> kCatalogueWeapons = {{
    {1, "Pistol", 20.0f, 0.30f, 12, 96, 240, 1.4f, 0.0f, 1, 0, 55.0f, true, false, 6},
    {2, "Revolver", 45.0f, 0.55f, 6, 36, 120, 2.0f, 0.0f, 1, 0, 55.0f, true, false, 6},
    {3, "SMG", 12.0f, 0.08f, 30, 180, 450, 1.6f, 0.03f, 1, 0, 55.0f, false, false, 7},
    {4, "Shotgun", 10.0f, 0.85f, 6, 36, 90, 0.5f, 0.06f, 8, 0, 55.0f, true, false, 8},
    {5, "AssaultRifle", 18.0f, 0.10f, 30, 180, 450, 1.8f, 0.0f, 1, 0, 55.0f, false, false, 7},
    {6, "BurstRifle", 22.0f, 0.09f, 30, 180, 450, 1.8f, 0.0f, 1, 3, 55.0f, false, false, 7},
    {7, "MachineGun", 16.0f, 0.07f, 100, 300, 600, 3.0f, 0.0f, 1, 0, 55.0f, false, false, 7},
    {8, "AutoShotgun", 12.0f, 0.25f, 8, 48, 120, 2.2f, 0.0f, 6, 0, 55.0f, false, false, 8},
    {9, "MarksmanRifle", 50.0f, 0.35f, 10, 60, 150, 2.0f, 0.0f, 1, 0, 35.0f, true, false, 7},
    {10, "SniperRifle", 120.0f, 1.20f, 5, 30, 90, 2.5f, 0.0f, 1, 0, 20.0f, true, true, 9},
}};

// The object names of the slots outside the catalogue.
inline constexpr std::array<std::string_view, kWeaponSlots> kSlotObjectNames = {
    "Unarmed",    "Pistol",     "Revolver",    "SMG",           "Shotgun",     "AssaultRifle",
    "BurstRifle", "MachineGun", "AutoShotgun", "MarksmanRifle", "SniperRifle", "GrenadeLauncher",
    "Crossbow",   "Machete",    "Grenade",     "Reserve15",     "Reserve16",   "Injection",
};
