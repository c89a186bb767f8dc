/*
 * Lifts the player over an edge by overriding the walker's climbing state and input on every
 * trigger step, then undoes the climbing flags and turns its own box off on exit.
 */
#include "player/EdgeClimbTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PickupLinks.h"

void EdgeClimbTrigger::Start() {
    if (FPSPlayer* player = PickupLinks::player()) playerObj = &player->gameObject();
}

void EdgeClimbTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    auto* walker = other.gameObject().getComponentInParent<FPSRigidBodyWalker>();
    if (!walker) return;
    // VelocityChange ignores the mass and adds up over the steps: with the default 0.3, ten steps
    // add 3 units per second upward.
    if (auto* body = walker->getComponent<engine::Rigidbody>())
        body->addForce({0.0f, upwardPullForce, 0.0f}, engine::ForceMode::VelocityChange);
    walker->climbing = true;
    walker->noClimbingSfx = true;
    // Forward input is forced so the player moves onto the ledge while rising, whatever keys are
    // held.
    walker->inputY = 1.0f;
    walker->jumpBtn = false;
}

void EdgeClimbTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* walker = other.gameObject().getComponentInParent<FPSRigidBodyWalker>()) {
        walker->climbing = false;
        walker->noClimbingSfx = false;
    }
    // With the box off, the edge cannot catch the player again until EdgeClimbTriggerActivate
    // enables it.
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
}
