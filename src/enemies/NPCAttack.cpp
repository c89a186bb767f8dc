#include "enemies/NPCAttack.h"

void NPCAttack::OnEnable() {}
void NPCAttack::Update() {}
void NPCAttack::Fire() {}
void NPCAttack::FireOneShot() {}
