#include "enemies/CustomEnemySpawner.h"

void CustomEnemySpawner::Awake() {}
