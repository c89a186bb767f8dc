#pragma once
// The physics layers of the game's content and the layer masks set on its components. Every object that
// a ray, a blast or the player's body must tell apart sits on one of these layers.

#include "platform/physics/LayerMask.h"

namespace Layers {

inline constexpr int Default = 0;        // static props and obstacles: rocks, trees, ruins
inline constexpr int Breakable = 1;      // breakable crates
inline constexpr int IgnoreRaycast = 2;  // every trigger volume
inline constexpr int NoMarks = 9;        // surfaces that take no bullet marks (foliage)
inline constexpr int Ground = 10;        // walkable ground of an environment
inline constexpr int Player = 11;        // the player's capsule, foot sphere and lean collider
inline constexpr int PooledProps = 12;   // pooled shells and explosives, shootable barrels
inline constexpr int Characters = 13;    // dinosaurs and their body parts
inline constexpr int Fades = 14;         // full-screen fade and pain images
inline constexpr int Indicators = 16;    // target indicator interface
inline constexpr int Boundary = 20;      // invisible boundary walls

inline constexpr int bulletMask = engine::LayerMask::fromLayers({0, 1, 10, 12, 13, 20});
inline constexpr int playerRayMask = engine::LayerMask::fromLayers({0, 1, 10, 12, 13});
inline constexpr int walkerClipMask = engine::LayerMask::fromLayers({0, 1, 10, 20});
inline constexpr int cameraClipMask = engine::LayerMask::fromLayers({0, 1, 10});
inline constexpr int blastMask = engine::LayerMask::fromLayers({0, 11, 13});
inline constexpr int layersToDrag = engine::LayerMask::fromLayers({0});
inline constexpr int characterRayMask = engine::LayerMask::fromLayers({13});
inline constexpr int arrowRayMask = engine::LayerMask::fromLayers({0, 1, 10, 13});
inline constexpr int initPosMask = engine::LayerMask::fromLayers({0, 10});

}  // namespace Layers
