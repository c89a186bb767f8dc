#include "enemies/LeanColliderDamage.h"

void LeanColliderDamage::ApplyDamage(float) {}
