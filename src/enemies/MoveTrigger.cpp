/*
 * Sends a guide to a position while the player stands in the volume and then waits for it to
 * arrive. OnTriggerStay starts the leg and Update ends it. The guide's followed flag is shared by
 * the triggers that move it, so a new leg cannot start while one is still being walked.
 */
#include "enemies/MoveTrigger.h"

#include "enemies/AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

void MoveTrigger::Start() {
    if (!isStartingTrigger) gameObject().setActive(false);
    if (AI* npc = npcToMove.get()) {
        npc->followOnUse = false;
        npc->leadPlayer = true;
    }
}

void MoveTrigger::OnTriggerStay(engine::Collider& other) {
    AI* npc = npcToMove.get();
    // Tested on every stay callback rather than once on entry, so a player already waiting inside
    // starts this leg as soon as the guide's previous one clears followed.
    if (!other.gameObject().compareTag("Player") || !npc || !npc->enabled() || moved || npc->followed) return;
    if (!movePosition) {
        if (!warned_) {
            warned_ = true;
            engine::Log::error("MoveTrigger: '{0}' has no movePosition; '{1}' is not moved",
                               gameObject().name(), npc->gameObject().name());
        }
        return;
    }
    npc->GoToPosition(movePosition->transform().position(), runToGoal);
    if (!followSnds.empty() && npc->vocalFx) {
        engine::AudioClip* clip = followSnds[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(followSnds.size())))];
        npc->vocalFx->setVolume(followVol);
        npc->vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
        npc->vocalFx->setSpatialBlend(1.0f);
        npc->vocalFx->playOneShot(clip, 1.0f);
    }
    // Clearing both flags lets a trigger that has already run be used again, so legs may form a
    // loop.
    if (MoveTrigger* next = nextMoveTrigger.get()) {
        next->gameObject().setActive(true);
        next->moved = false;
        next->rotated = false;
    }
    npc->followed = true;
    moved = true;
}

void MoveTrigger::Update() {
    if (!moved || rotated) return;
    AI* npc = npcToMove.get();
    if (!npc || !movePosition) return;
    if (engine::Vector3::distance(npc->transform().position(), movePosition->transform().position()) >=
        npc->pickNextDestDist) {
        return;
    }
    npc->cancelRotate = false;
    if (npc->playerObj) {
        const engine::Vector3 p = npc->playerObj->transform().position();
        // Stops a turn still in progress, so that two RotateTowards routines do not steer the
        // guide at once.
        npc->stopRoutine("RotateTowards");
        npc->startRoutine("RotateTowards", npc->RotateTowards(p, 10.0f, 2.0f, false));
    }
    npc->followed = false;
    rotated = true;
    gameObject().setActive(false);
}
