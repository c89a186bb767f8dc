#include "enemies/MonsterTrigger.h"

void MonsterTrigger::Start() {}
void MonsterTrigger::OnTriggerEnter(engine::Collider&) {}
