#pragma once
// The levels' own ordnance: the missile launcher "Ord/MissileLauncher", its homing rocket "Ord/Rocket"
// and the rocket's burst "FX/RocketBlast".

void registerOrdnanceTemplates();
