#include "enemies/NPCSpawner.h"

void NPCSpawner::Start() {}
void NPCSpawner::Update() {}
void NPCSpawner::Spawn(const engine::ObjectTemplate*) {}
void NPCSpawner::UnregisterSpawnedNPC(AI&) {}
