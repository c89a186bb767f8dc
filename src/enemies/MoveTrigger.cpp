#include "enemies/MoveTrigger.h"

void MoveTrigger::Start() {}
void MoveTrigger::Update() {}
void MoveTrigger::OnTriggerStay(engine::Collider&) {}
