/*
 * Launches copies of the rocket template from the launch point, one per interval, once a start
 * delay has run out. Start begins a routine that raises check after the delay, and Update does
 * nothing until then.
 */
#include "enemies/MissileSystem.h"

#include "enemies/RocketController.h"
#include "enemies/RocketSound.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"

void MissileSystem::Start() {
    if (!rocket || !rocketPosAndRot)
        engine::Log::error("MissileSystem on {0}: no rocket template or launch point; it will not fire",
                           gameObject().name());
    startRoutine("StartCorutine", StartCorutine());
}

engine::Routine MissileSystem::StartCorutine() {
    co_await engine::WaitForSeconds(startTime);
    check = true;
}

void MissileSystem::Update() {
    if (!check) return;
    // waitTime starts at 0 and grows only once check is set, so with intervalTime 3 the first
    // rocket leaves just over 3 s after the delay ends.
    if (waitTime > intervalTime && rocket && rocketPosAndRot) {
        const engine::Transform& at = rocketPosAndRot->transform();
        engine::GameObject* copy = engine::instantiate(*rocket, at.position(), at.rotation());
        auto* sound = getComponent<RocketSound>();
        if (auto* controller = copy ? copy->getComponent<RocketController>() : nullptr)
            controller->Sound = sound;
        if (sound) sound->RocketLaunchSoundPlay();
        waitTime = 0.0f;
    }
    waitTime += engine::Time::deltaTime();
}
