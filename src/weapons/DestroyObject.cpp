#include "weapons/DestroyObject.h"

#include "platform/Engine.h"

void DestroyObject::DestroyAfter(float t) {
    engine::destroy(gameObject(), t);
}
