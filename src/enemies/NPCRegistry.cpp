#include "enemies/NPCRegistry.h"

void NPCRegistry::Start() {}
void NPCRegistry::FindClosestTarget(engine::GameObject*, AI&, engine::Vector3, float, int) {}
void NPCRegistry::RegisterNPC(AI&) {}
void NPCRegistry::UnregisterNPC(AI&) {}
void NPCRegistry::MoveFolowingNpcs(engine::Vector3) {}
