/*
 * Gathers frame time and, once more than half a second has built up, casts one ray from the
 * weapon's camera and sets the fire input from what it meets. Start disables the component when
 * either link is absent, and Update checks both again in case one goes later.
 */
#include "weapons/AutoFireControl.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "player/InputControl.h"
#include "weapons/WeaponBehavior.h"

void AutoFireControl::Start() {
    weaponBehavior = getComponent<WeaponBehavior>();
    if (!weaponBehavior || !inputControl) {
        engine::Log::error("AutoFireControl on {0}: needs a WeaponBehavior beside it and an InputControl",
                           gameObject().name());
        setEnabled(false);
    }
}

void AutoFireControl::Update() {
    WeaponBehavior* weapon = weaponBehavior.get();
    InputControl* input = inputControl.get();
    if (!weapon || !input) return;
    if (waitTime > kProbeInterval) {
        // Stored on the weapon before the ray is cast, because the ray adds it to the look
        // direction.
        weapon->direction = weapon->SprayDirection();
        const engine::GameObject* cam = weapon->mainCamTransform.get();
        if (cam) {
            if (engine::Physics::raycast(cam->transform().position(),
                                         weapon->weaponLookDirection + weapon->direction, hit, kProbeRange,
                                         weapon->bulletMask)) {
                if (const engine::GameObject* target = hit.gameObject();
                    target && target->compareTag("Flesh"))
                    input->firePress = true;
            } else {
                input->firePress = false;
            }
        }
        waitTime = 0.0f;
    }
    // Added after the probe. With 0.3 s frames the count reads 0, 0.3, then 0.6, so the third
    // update probes.
    waitTime += engine::Time::deltaTime();
}
