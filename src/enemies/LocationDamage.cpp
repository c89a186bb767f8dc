#include "enemies/LocationDamage.h"

void LocationDamage::OnEnable() {}
void LocationDamage::OnCollisionEnter(const engine::Collision&) {}
void LocationDamage::ApplyDamage(float, engine::Vector3, engine::Vector3, engine::Transform*, bool, bool) {}
