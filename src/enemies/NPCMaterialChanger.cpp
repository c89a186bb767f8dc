#include "enemies/NPCMaterialChanger.h"

engine::Ref<NPCMaterialChanger> NPCMaterialChanger::instance;
void NPCMaterialChanger::Awake() {}
void NPCMaterialChanger::OnEnable() {}
