/*
 * Slides an object along its local X and/or Y, holds it past the end, then puts it back at the
 * start.
 */
#include "menu/Movemen2D.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void Movemen2D::Start() {
    if (X) transform().setLocalPosition(engine::Vector3(startPos, 0.0f, 0.0f));
    if (Y) transform().setLocalPosition(engine::Vector3(0.0f, startPos, 0.0f));
}

void Movemen2D::Update() {
    if (X) step(0);
    if (Y) step(1);
}

void Movemen2D::step(int axis) {
    engine::Vector3 p = transform().localPosition();
    float& coordinate = axis == 0 ? p.x : p.y;
    // The test comes before the move, so the object overshoots: from 0 with speed 4 and endPos 10
    // it goes 4, 8, 12 and pauses at 12.
    if (coordinate <= endPos) {
        coordinate += speed;
        transform().setLocalPosition(p);
        return;
    }
    localtime += engine::Time::deltaTime();
    if (localtime > time) {
        localtime = 0.0f;
        transform().setLocalPosition(axis == 0 ? engine::Vector3(startPos, 0.0f, 0.0f)
                                               : engine::Vector3(0.0f, startPos, 0.0f));
    }
}
