#include "enemies/EnemyAudioSourceDisabler.h"

void EnemyAudioSourceDisabler::Awake() {}
void EnemyAudioSourceDisabler::TurnEnemiesAudioSourcesOnOff(bool) {}
