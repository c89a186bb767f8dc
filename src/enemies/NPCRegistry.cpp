/*
 * Keeps the list of registered enemies and uses it to choose targets and to pass on group moves.
 * FindClosestTarget measures the player and the other enemies against one chooser and writes the
 * result straight into that chooser's AI. The distance fields are scratch values overwritten by
 * each call, so they describe only the latest chooser.
 */
#include "enemies/NPCRegistry.h"

#include <algorithm>

#include "enemies/AI.h"
#include "enemies/EnemyLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "player/FPSRigidBodyWalker.h"

using engine::Vector3;

void NPCRegistry::findPlayer() {
    playerObj = EnemyLinks::findPlayer();
    playerTransform = playerObj;
    FPSWalker = EnemyLinks::walkerOf(playerObj.get());
}

void NPCRegistry::Start() {
    findPlayer();
}

// Factions 1, 2 and 3 are each hostile to the other two and never to their own; any other number
// targets no enemy.
bool NPCRegistry::mayTarget(int chooser, int other) {
    switch (chooser) {
        case 1:
            return other == 2 || other == 3;
        case 2:
            return other == 1 || other == 3;
        case 3:
            return other == 1 || other == 2;
        default:
            return false;
    }
}

void NPCRegistry::RegisterNPC(AI& NpcAI) {
    // Nothing checks for duplicates, but UnregisterNPC removes every entry of the given enemy.
    Npcs.emplace_back(&NpcAI);
}

void NPCRegistry::UnregisterNPC(AI& NpcAI) {
    std::erase_if(Npcs, [&](const engine::Ref<AI>& entry) { return entry.get() == &NpcAI; });
}

void NPCRegistry::FindClosestTarget(engine::GameObject* /*NPC*/, AI& NpcAIcomponent, Vector3 myPos,
                                    float distance, int myFaction) {
    // The lookup is repeated on each call until it succeeds, which covers a player who appears
    // after Start.
    if (!playerObj) findPlayer();
    engine::GameObject* player = playerObj.get();
    const FPSRigidBodyWalker* walker =
        NpcAIcomponent.FPSWalker ? NpcAIcomponent.FPSWalker.get() : FPSWalker.get();

    nearestNpcDist = distance;
    playerDist = player ? Vector3::distance(myPos, player->transform().position()) : distance;
    playerDistMod = distance;
    // Sneaking shortens the range at which the player is noticed, unless this enemy has already
    // heard them. With distance 20 and sneakRangeMod 0.5, a crouching player is noticed within 10
    // and a prone one within 7.5.
    if (!NpcAIcomponent.heardPlayer) {
        if (EnemyLinks::crouched(walker)) {
            playerDistMod = distance * NpcAIcomponent.sneakRangeMod;
        } else if (EnemyLinks::prone(walker)) {
            playerDistMod = distance * NpcAIcomponent.sneakRangeMod * kProneFactor;
        }
    }

    AI* best = nullptr;
    for (const auto& entry : Npcs) {
        AI* other = entry.get();
        if (!other || other == &NpcAIcomponent) continue;
        NpcDist = Vector3::distance(myPos, other->transform().position());
        if (NpcDist < distance && NpcDist < nearestNpcDist && mayTarget(myFaction, other->factionNum)) {
            best = other;
            nearestNpcDist = NpcDist;
        }
    }

    // huntPlayer overrides both range and faction. Otherwise faction 1 never picks the player, and
    // the rest do so only when the player is strictly nearer than the best enemy, so a tie goes to
    // the enemy. Without a candidate, nearestNpcDist still equals the full range.
    if (player && (NpcAIcomponent.huntPlayer ||
                   (myFaction != 1 && playerDist < playerDistMod && playerDist < nearestNpcDist))) {
        NpcAIcomponent.target = player;
        // Must be cleared, because NPCAttack treats a set TargetAIComponent as an attack on
        // another enemy.
        NpcAIcomponent.TargetAIComponent = nullptr;
        NpcAIcomponent.targetEyeHeight = EnemyLinks::capsuleHeight(walker) * 0.25f;
        return;
    }
    // When neither the player nor an enemy qualifies, the chooser keeps its earlier target;
    // nothing here clears it.
    if (best) {
        NpcAIcomponent.TargetAIComponent = best;
        NpcAIcomponent.targetEyeHeight = best->eyeHeight;
        NpcAIcomponent.target = &best->gameObject();
        NpcAIcomponent.lastVisibleTargetPosition =
            best->transform().position() + best->transform().up() * best->eyeHeight;
    }
}

void NPCRegistry::MoveFolowingNpcs(Vector3 position) {
    bool spoke = false;
    for (const auto& entry : Npcs) {
        AI* npc = entry.get();
        // Followers stay eligible after the first order only through orderedMove, since
        // followPlayer is cleared below.
        if (!npc || npc->factionNum != 1 || npc->leadPlayer || !(npc->followPlayer || npc->orderedMove))
            continue;
        npc->GoToPosition(position, true);
        npc->followPlayer = false;
        // One reply per order is enough, so the remaining followers move silently.
        if (spoke || (!npc->moveToFx1 && !npc->moveToFx2)) continue;
        engine::AudioClip* line = engine::Random::value() > 0.5f ? npc->moveToFx1 : npc->moveToFx2;
        // If the drawn clip is not set, the other one is used; the check above ensures that at
        // least one exists.
        if (!line) line = npc->moveToFx1 ? npc->moveToFx1 : npc->moveToFx2;
        if (npc->vocalFx) {
            npc->vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
            npc->vocalFx->setSpatialBlend(0.0f);
            npc->vocalFx->playOneShot(line, 1.0f);
        }
        spoke = true;
    }
}
