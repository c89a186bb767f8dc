/*
 * Passes the trigger's contact on to the walker as flags: climbing is set while a player collider
 * stays inside and cleared when it leaves, and the walker does the moving.
 */
#include "player/Ladder.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/PickupLinks.h"

namespace {
// Step sounds wait after leaving, as after a landing.
constexpr float kStepPauseAfterLeaving = 0.25f;
}  // namespace

void Ladder::Start() {
    if (FPSPlayer* player = PickupLinks::player()) {
        playerObj = &player->gameObject();
        InputComponent = player->getComponent<InputControl>();
    }
}

void Ladder::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    auto* walker = other.gameObject().getComponentInParent<FPSRigidBodyWalker>();
    if (!walker) return;
    // Set again on each stay call, so a flag cleared elsewhere comes back while the player is
    // inside.
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
}

void Ladder::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    auto* walker = other.gameObject().getComponentInParent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->climbing = false;
    walker->noClimbingSfx = false;
    walker->jumpBtn = false;
    // The stamp lies ahead of the clock: leaving at 10.0 s is recorded as a landing at 10.25 s.
    walker->landStartTime = engine::Time::time() + kStepPauseAfterLeaving;
}
