/*
 * Turns its object every frame by rotationSpeed times the frame time.
 */
#include "player/AutoRotate.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void AutoRotate::Update() {
    transform().rotate(rotationSpeed * engine::Time::deltaTime());
}
