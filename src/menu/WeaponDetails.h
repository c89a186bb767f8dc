#pragma once
// One weapon of the menu's catalogue. The name is also the suffix of every stored key of the weapon, so
// it must match the name the mission's arsenal uses.

#include <string>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

struct WeaponDetails {
    std::string weaponName;
    engine::Sprite* weaponImageSprite = nullptr;   // the picture on the weapon's shop button
    bool isWeaponInitAtStart = false;              // marked available at every refresh of the shop
    int initialDamage = 0;                         // base damage; the damage bar shows it / 100
    float FireRate = 0.0f;                         // fill of the fire-rate bar, 0..1
    float AccuracyRate = 0.0f;                     // fill of the accuracy bar, 0..1
    engine::Vector2 spriteScleFector{1.0f, 1.0f};  // picture scale (layout only)
    bool available = false;                        // run-time: set by purchase, level reward and refresh
    bool isWeaponLevelReward = false;              // given once when "LevelLockForm" equals levelNo
    int levelNo = 0;
};
