#include "enemies/DamageToPlayer.h"

void DamageToPlayer::Start() {}
void DamageToPlayer::ApplyDamage(float) {}
