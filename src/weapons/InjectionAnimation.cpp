/*
 * Swaps two models through setActive, and Awake exposes both swaps by name so that they can be
 * called by string; a model that is not set is skipped.
 */
#include "weapons/InjectionAnimation.h"

void InjectionAnimation::Awake() {
    exposeMethod("hideGun", [this] { hideGun(); });
    exposeMethod("UnhideGun", [this] { UnhideGun(); });
}

void InjectionAnimation::hideGun() {
    if (engine::GameObject* gun = GunObject.get()) gun->setActive(false);
    if (engine::GameObject* injection = InjectionObject.get()) injection->setActive(true);
}

void InjectionAnimation::UnhideGun() {
    if (engine::GameObject* gun = GunObject.get()) gun->setActive(true);
    if (engine::GameObject* injection = InjectionObject.get()) injection->setActive(false);
}
