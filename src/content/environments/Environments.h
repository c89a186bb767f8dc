#pragma once
// The three mission environments, "Assets/DINOISLAND", "Assets/DINODesert" and "Assets/DINOSnow": 240 m
// squares at the origin with their ground (layer 10), obstacles (layer 0) and boundary walls (layer 20),
// baked into the navigation mesh. The mission builder places starts and dinosaurs through the layout
// below, so both agree on where the ground is.

#include <string_view>

#include "platform/math/Vector.h"

namespace environment_content {

inline constexpr float kSize = 240.0f;  // each environment is kSize x kSize metres
inline constexpr float kWallHeight = 8.0f;

// The player's start in every mode but the sniper mode, facing +z; the sniper's nest and its foot.
inline constexpr engine::Vector3 kStart{0.0f, 0.0f, -60.0f};
inline constexpr engine::Vector3 kSniperStart{0.0f, 6.0f, -90.0f};
inline constexpr engine::Vector3 kSniperNestFoot{0.0f, 0.0f, -80.0f};

// The island's pond: a basin of this radius around its centre, its water surface and its floor.
inline constexpr engine::Vector3 kPondCentre{60.0f, 0.0f, 40.0f};
inline constexpr float kPondRadius = 10.0f;
float pondSurface();
float pondFloor();

// Height of the walkable ground at (x, z) of an environment (0 for an unknown one).
float groundHeight(std::string_view environmentPath, float x, float z);

void registerEnvironments();

}  // namespace environment_content
