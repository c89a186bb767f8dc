/*
 * Schedules the destruction of its own object once, when Start runs.
 */
#include "enemies/DestroyHaliParts.h"

#include "platform/scene/Engine.h"

void DestroyHaliParts::Start() {
    engine::destroy(gameObject(), 6.0f);
}
