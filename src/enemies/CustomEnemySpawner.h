#pragma once
// A mission's placed enemy: when it wakes it loads the template "NPCS/<name>" (or "NPCS Ironman/<name>"
// in the spider mode), creates it as its child and configures it from the mission controller: ranges,
// courage, hit points scaled by mission, and the popup references.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AI;
class LevelControl;

class CustomEnemySpawner : public engine::Component {
  public:
    static constexpr int kSpiderMode = 4;

    std::string EnemyNameToInstantiate;
    bool isEnemyCoward = false;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<AI> EnemyAI;

    // Hit points of a spawned enemy: init + increment × level, in 64 bits, clamped to 1 .. int max.
    static int scaledHitPoints(int initValue, int incrementValue, int selectedLevel);

    void Awake() override;
};
