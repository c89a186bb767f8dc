/*
 * Turns the object about its own Y axis, scaled by frame time; positive speeds give negative
 * angles.
 */
#include "menu/WeaponRotation.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void WeaponRotation::Update() {
    transform().rotate(
        engine::Vector3(0.0f, -static_cast<float>(RotateSpeed) * engine::Time::deltaTime(), 0.0f),
        engine::Space::Self);
}
