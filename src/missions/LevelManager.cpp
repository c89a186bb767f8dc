#include "missions/LevelManager.h"

void LevelManager::Awake() {}
