#include "enemies/RaptorSoundEffects.h"

void RaptorSoundEffects::Awake() {}
void RaptorSoundEffects::Start() {}
