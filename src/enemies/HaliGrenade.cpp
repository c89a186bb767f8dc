/*
 * Filters trigger contacts and leaves the burst to the ExplosiveObject on the same object; without
 * one, nothing happens.
 */
#include "enemies/HaliGrenade.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "weapons/ExplosiveObject.h"

namespace {
constexpr int kGroundLayer = 10;
constexpr int kTerrainLayer = 21;
}  // namespace

void HaliGrenade::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    // The tag or either layer is enough: an untagged object on layer 10 sets it off, one on layer
    // 0 does not.
    if (!go.compareTag("Environment") && go.layer() != kGroundLayer && go.layer() != kTerrainLayer) return;
    if (auto* explosive = getComponent<ExplosiveObject>()) explosive->callExplosionFunction();
}
