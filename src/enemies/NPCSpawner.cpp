/*
 * Creates enemies at its own position until a live limit or a total is reached, and hands each one
 * its orders. Update decides when to call Spawn, which sets up the new brain and remembers it in
 * Npcs. UnregisterSpawnedNPC takes an enemy off that list and reports the kill to the wave
 * director, whose next wave it may start.
 */
#include "enemies/NPCSpawner.h"

#include <algorithm>

#include "enemies/AI.h"
#include "enemies/WaypointGroup.h"
#include "missions/WaveManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

int NPCSpawner::liveNpcCount() const {
    // Counts only references that still resolve, so destroyed enemies free their place even before
    // their entries are erased.
    return static_cast<int>(
        std::count_if(Npcs.begin(), Npcs.end(), [](const engine::Ref<AI>& a) { return a.get(); }));
}

void NPCSpawner::Start() {
    // Makes the first spawn immediate for ordinary delays: at time 0, 1024 s seem to have passed.
    spawnTime = -1024.0f;
}

void NPCSpawner::Update() {
    if (pauseSpawning) return;
    // The first limit covers enemies alive now, the second all those ever spawned;
    // unlimitedSpawning lifts only the second.
    if (liveNpcCount() < maxActiveNpcs && (unlimitedSpawning || spawnedNpcAmt < NpcsToSpawn) &&
        engine::Time::time() - spawnTime > spawnDelay) {
        Spawn(NPCTemplate);
    }
}

void NPCSpawner::Spawn(const engine::ObjectTemplate* npcTemplate) {
    if (!npcTemplate) return;
    engine::Transform& t = transform();
    engine::GameObject* enemy = engine::instantiate(*npcTemplate, t.position(), t.rotation());
    if (!enemy) return;
    enemy->transform().setLocalScale(t.localScale());
    NPCInstance = enemy;
    AI* brain = enemy->getComponent<AI>();
    spawnTime = engine::Time::time();
    // Counted before the brain check, so an object without an AI still uses up the total and
    // restarts the delay, though it never enters Npcs.
    spawnedNpcAmt += 1;
    if (!brain) return;
    std::erase_if(Npcs, [](const engine::Ref<AI>& a) { return !a.get(); });
    Npcs.emplace_back(brain);
    // The brain's settings are written before SpawnNPC so that they are in place when it runs.
    brain->NPCSpawnerComponent = this;
    if (huntPlayer) brain->huntPlayer = true;
    brain->waypointGroup = waypointGroup;
    brain->spawned = true;
    brain->firstWaypoint = firstWaypoint;
    brain->walkOnPatrol = false;
    brain->standWatch = false;
    brain->SpawnNPC();
    // A hunter heads for the player's position at this moment; the others go to their first
    // waypoint, provided the index is in range and the entry is set.
    if (huntPlayer) {
        if (brain->playerObj) brain->GoToPosition(brain->playerObj->transform().position(), true);
    } else if (WaypointGroup* group = waypointGroup.get();
               group && firstWaypoint >= 0 && firstWaypoint < static_cast<int>(group->wayPoints.size()) &&
               group->wayPoints[static_cast<std::size_t>(firstWaypoint)]) {
        // The waypoint after the one the patrol starts at (the list counts from 0 here).
        brain->GoToPosition(group->wayPoints[static_cast<std::size_t>(firstWaypoint)]->transform().position(),
                            true);
    }
}

void NPCSpawner::UnregisterSpawnedNPC(AI& NpcAI) {
    auto it =
        std::find_if(Npcs.begin(), Npcs.end(), [&](const engine::Ref<AI>& a) { return a.get() == &NpcAI; });
    // An enemy not on the list is ignored, so a repeated call for the same one does not count its
    // kill twice.
    if (it == Npcs.end()) return;
    Npcs.erase(it);
    ::WaveManager* director = WaveManager.get();
    // Without an enabled director the enemy is only taken off the list, and no wave progress is
    // recorded.
    if (!director || !director->enabled()) return;
    director->killedNpcs += 1;
    // With a quota of 10, the tenth counted kill starts the routine, which runs on this spawner.
    if (director->killedNpcs >= director->NpcsToSpawn) startRoutine(director->StartWave());
}
