/*
 * Hands the delay to the engine's timed destroy, keeping no timer.
 */
#include "weapons/DestroyObject.h"

#include "platform/scene/Engine.h"

void DestroyObject::DestroyAfter(float t) {
    engine::destroy(gameObject(), t);
}
