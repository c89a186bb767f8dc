#pragma once
// A wave spawner: keeps up to maxActiveNpcs of its enemies alive, one more at most every spawnDelay
// seconds, and reports each death to its director.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

class AI;
class WaveManager;
class WaypointGroup;

class NPCSpawner : public engine::Component {
  public:
    // ---- editor -------------------------------------------------------------------------------------
    const engine::ObjectTemplate* NPCTemplate = nullptr;
    float spawnDelay = 30.0f;
    int maxActiveNpcs = 3;
    bool unlimitedSpawning = true;
    int NpcsToSpawn = 5;
    bool pauseSpawning = false;
    bool huntPlayer = false;
    engine::Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;
    engine::Ref<::WaveManager> WaveManager;  // the wave director that deaths are reported to

    // ---- state --------------------------------------------------------------------------------------
    float spawnTime = -1024.0f;
    engine::Ref<engine::GameObject> NPCInstance;
    std::vector<engine::Ref<AI>> Npcs;
    int spawnedNpcAmt = 0;
    float timeLeft = 0.0f;        // nothing reads it
    engine::Ref<AI> AIcomponent;  // nothing reads it

    void Spawn(const engine::ObjectTemplate* npcTemplate);
    void UnregisterSpawnedNPC(AI& NpcAI);
    int liveNpcCount() const;

    void Start() override;
    void Update() override;
};
