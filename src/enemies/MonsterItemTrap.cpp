#include "enemies/MonsterItemTrap.h"

void MonsterItemTrap::Awake() {}
void MonsterItemTrap::Start() {}
void MonsterItemTrap::ActivateObject() {}
