#include "player/WeaponSpawn.h"

#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"

void WeaponSpawn::Start() {
    timeLeft = 0.0f;
}

void WeaponSpawn::Update() {
    if (gunInstance) {
        timeLeft = spawnTime;
        return;
    }
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft > 0.0f || !gunTemplate) return;
    gunInstance = engine::instantiate(*gunTemplate, transform().position(), transform().rotation());
    timeLeft = spawnTime;
}
