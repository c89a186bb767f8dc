#pragma once
// One wave of the wave-survival director: per wave spawner, how many enemies, how many at once and the
// delay between them, and the enemy templates.

#include <vector>

#include "platform/scene/ObjectTemplate.h"

struct MultiDimensionalInt {
    std::vector<int> NpcCounts;
    std::vector<int> NpcLoads;
    std::vector<float> NpcDelay;
    std::vector<const engine::ObjectTemplate*> NpcTypes;
};
