#include "enemies/AI.h"

void AI::OnEnable() {}
void AI::Start() {}
void AI::FixedUpdate() {}
void AI::CommandNPC() {}
void AI::GoToPosition(engine::Vector3, bool) {}
void AI::ChangeFaction(int factionChange) {
    target = nullptr;
    factionNum = factionChange;
}
void AI::SelfDestruct() {}
void AI::SpawnNPC() {}
