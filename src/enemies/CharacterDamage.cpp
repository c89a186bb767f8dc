#include "enemies/CharacterDamage.h"

void CharacterDamage::OnEnable() {
    initialHitPoints = hitPoints;
}
void CharacterDamage::Update() {}
void CharacterDamage::OnDestroy() {}
void CharacterDamage::ApplyDamage(float damage, engine::Vector3, engine::Vector3, engine::Transform*, bool,
                                  bool, engine::Rigidbody*, float) {
    if (hitPoints <= 0.0f) return;
    hitPoints = hitPoints - damage > 0.0f ? hitPoints - damage : 0.0f;
}
void CharacterDamage::ResetEnemyHealthBar() {}
