#include "enemies/LeanColliderDamage.h"

#include "enemies/EnemyLinks.h"

void LeanColliderDamage::ApplyDamage(float damage) {
    EnemyLinks::damagePlayer(damage, nullptr, false);
}
