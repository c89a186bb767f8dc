#include "missions/LevelControl.h"

#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

void LevelControl::Awake() {}
void LevelControl::OnEnable() {}
void LevelControl::Start() {}
void LevelControl::Update() {}
void LevelControl::UpdateEnemiesCount() {}
void LevelControl::setEnemyValues() {}
void LevelControl::SoundGenerater(engine::AudioClip* /*clip*/) {}
