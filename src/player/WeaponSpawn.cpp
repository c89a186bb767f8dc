/*
 * Keeps one instance of a template at this object's place: while it exists Update holds the
 * countdown at spawnTime, and once it is gone the countdown runs out and a new one appears.
 */
#include "player/WeaponSpawn.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"

void WeaponSpawn::Start() {
    // Zero makes the first Update spawn at once instead of waiting spawnTime.
    timeLeft = 0.0f;
    if (!gunTemplate) {
        engine::Log::error("WeaponSpawn on {0}: no weapon template is set; nothing is spawned",
                           gameObject().name());
        // Update dereferences the template unchecked, so it must not run without one.
        setEnabled(false);
    }
}

void WeaponSpawn::Update() {
    if (gunInstance) {
        timeLeft = spawnTime;
        return;
    }
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft > 0.0f) return;
    gunInstance = engine::instantiate(*gunTemplate, transform().position(), transform().rotation());
    timeLeft = spawnTime;
}
