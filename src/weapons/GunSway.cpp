#include "weapons/GunSway.h"

void GunSway::LateUpdate() {
    if (const engine::GameObject* pivot = cameraObj.get())
        transform().setPositionAndRotation(pivot->transform().position(), pivot->transform().rotation());
}
