#include "missions/WaveManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Time.h"

void WaveManager::Start() {
    startRoutine("StartWave", StartWave());
}

void WaveManager::FixedUpdate() {}

void WaveManager::Update() {}

engine::Routine WaveManager::StartWave() {
    countDown = warmupTime;
    NpcsToSpawn = 0;
    killedNpcs = 0;
    ++waveNumber;
    if (waveNumber > static_cast<int>(waves.size())) {
        waveNumber = 1;
        lastWave = true;
    }
    co_return;
}
