#pragma once
// The reduced forest island: a flat 100 m ground, four rocks, the boundary walls, a 1.5 m ledge reached by
// a ramp, a 0.4 m step, and surfaces of each kind to shoot at. The gameplay scene stands on it when no
// mission is chosen; tests and the wave benchmark use it. The missions' forest island is the full one
// of Environments.h under "Assets/DINOISLAND".

#include <string_view>

#include "platform/math/Vector.h"

inline constexpr std::string_view kDinoIslandPath = "Assets/DINOISLAND_Reduced";
// Where the player starts on it, facing +z toward the ramp and the ledge.
inline constexpr engine::Vector3 kDinoIslandStart{0.0f, 0.0f, -40.0f};

void registerDinoIsland();
