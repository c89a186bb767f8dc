#pragma once
// Stored keys the menu reads and writes besides those of DataBaseStrings. Each text is spelt here once.

#include <string>

namespace MenuStoreKeys {

inline const std::string FirstTime = "FirstTime";              // int, 1 once the first-run values exist
inline const std::string DifficultyLevel = "DifficultyLevel";  // int, 1 easy, 2 medium, 3 hard
inline const std::string TempDifficulty = "TempDifficulty";    // int, picked in the settings, not saved yet
inline const std::string isTryGunForFree = "isTryGunForFree";  // int, 1 while a weapon is lent for a mission
inline const std::string isUnloced = "isUnloced";              // int, written by the gun skins
// The mode buttons unlocked by a rewarded video: 1 once unlocked.
inline const std::string DesertUnlocked = "Ds";
inline const std::string IceUnlocked = "Ic";
inline const std::string SniperUnlocked = "Sn";

}  // namespace MenuStoreKeys
