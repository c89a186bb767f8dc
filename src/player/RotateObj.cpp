/*
 * Scales the angle by frame time, so the turn rate does not depend on the frame rate: Speed 20
 * over a 0.05 s frame turns 1 degree.
 */
#include "player/RotateObj.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void RotateObj::Update() {
    const float angle = Speed * engine::Time::deltaTime();
    switch (rotateDirection) {
        case RotateDirection::RotateX:
            transform().rotate({angle, 0.0f, 0.0f});
            break;
        case RotateDirection::RotateY:
            transform().rotate({0.0f, angle, 0.0f});
            break;
        case RotateDirection::RotateZ:
            transform().rotate({0.0f, 0.0f, angle});
            break;
    }
}
