/*
 * Times a body from Start and, past its stay time, detaches what should survive before destroying
 * the object.
 */
#include "enemies/RemoveBody.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "weapons/ArrowObject.h"

void RemoveBody::Start() {
    startTime = engine::Time::time();
}

void RemoveBody::FixedUpdate() {
    if (engine::Time::time() - startTime <= bodyStayTime || gameObject().isDestroyed()) return;
    // Detached before the destroy, which would take child objects with it.
    if (engine::GameObject* gun = GunPickup.get()) gun->transform().setParent(nullptr);
    ArrowObject::DropStuckArrows(gameObject());
    engine::destroy(gameObject());
}
