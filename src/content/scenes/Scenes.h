#pragma once
// The scene builders. Each creates its scene's objects with their editor-set values inside the engine's
// build scope, so nothing wakes before the whole scene is in place.

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

void buildStartupScene();
void buildLoadingScene();
void buildGameUIScene();
void buildGamePlayScene();

// ---- roots of the gameplay scene, one call per subsystem ------------------------------------------------
// The player rig (instantiated at `start`), the HUD it is wired to and the object pools. Returns the rig.
engine::GameObject* addPlayerRoots(engine::Vector3 start);
// The dinosaurs' "NPC Manager" and the hit popups on the HUD.
void addEnemyRoots(engine::GameObject& hud);
// The reduced island, for a gameplay scene started without a mission.
void addStandInEnvironment();

// The records the menu's hand-over writes for the pistol (the carried damage, health and clip, the weapon
// choice), for a run that starts in the gameplay scene without the menu; the loading scene then goes there.
void prepareGamePlayHandOver();
