/*
 * Adds speed unscaled: 10 at 60 frames makes 600 degrees a second.
 */
#include "player/Rotation.h"

#include "platform/scene/Transform.h"

void Rotation::Update() {
    transform().rotate({0.0f, 0.0f, speed});
}
