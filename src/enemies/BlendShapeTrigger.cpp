#include "enemies/BlendShapeTrigger.h"

void BlendShapeTrigger::Awake() {}
void BlendShapeTrigger::Update() {}
