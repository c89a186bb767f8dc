#pragma once
// The dinosaurs' editor data: the species templates "NPCS/<name>" and "NPCS Ironman/<name>" (with the
// corpse and the venom glob they use), the "NPC Manager" root of the gameplay scene, and the HUD's hit
// popups with their pools.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

namespace engine {
class Canvas;
}

// Registers every dinosaur template, and the popup templates.
void registerEnemyTemplates();
void registerHitPopupTemplates();

// The gameplay scene's "NPC Manager" root: the registry and the enemies' sound switch.
engine::GameObject& buildNPCManager();
// The dinosaurs' roots of the gameplay scene: the "NPC Manager", and the hit popups on the HUD.
void addDinosaurRoots(engine::GameObject& hud);

// The hit popups on a HUD canvas object: UITextController, ObjectPoolManager and its pooled popups
// (damage 12, kill 6, head shot 4, body shot 4).
void addHitPopups(engine::GameObject& hud, engine::Canvas* canvas);

// Makes a target-practice block a dinosaur that takes hits and does nothing else: an agent that keeps it
// on the navigation mesh, a brain that never notices or moves, and 1000 hit points.
void makeTrainingDummy(engine::GameObject& dummy);

// Places mission spawners of these species ("Raptor", ...) in a row ahead of the player (dinohunt
// --spawn); adds a mission controller when the scene has none.
void placeExampleSpawns(const std::vector<std::string>& names);

// The five species' names, in the order of the species table.
inline constexpr std::string_view kSpeciesNames[] = {"Raptor", "RaptorGallery", "Horned", "Spitter", "Rex"};
