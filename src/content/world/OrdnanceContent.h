#pragma once
// The levels' own ordnance: the missile launcher "Ord/MissileLauncher", its homing rocket "Ord/Rocket"
// and the rocket's burst "FX/RocketBlast"; the helicopter's wreck "Assets/HeliDest"; and the pooled
// explosives: the hand grenade "Pool/Grenade" (pool 10), the launcher shell "Pool/LauncherShell" (19)
// and the helicopter's bomb "Pool/HeliBomb" (20).

#include <vector>

struct MultiDimensionalPool;

void registerOrdnanceTemplates();
// Fills the explosives' entries of the gameplay scene's pool registry.
void fillExplosivePools(std::vector<MultiDimensionalPool>& registry);
