#pragma once
// The list of live enemies of a scene (on the object "NPC Manager"): chooses targets for them by
// faction and carries the player's group move to friendly followers.

#include <vector>

#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class AI;
class FPSRigidBodyWalker;

class NPCRegistry : public engine::Component {
  public:
    static constexpr float kProneFactor = 0.75f;  // prone: sneakRangeMod × this

    std::vector<engine::Ref<AI>> Npcs;  // registration order; entries of destroyed enemies are skipped

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;

    // Working values of the last choice.
    float nearestNpcDist = 0.0f;
    float NpcDist = 0.0f;
    float playerDist = 0.0f;
    float playerDistMod = 0.0f;
    engine::RaycastHit hit;  // nothing reads it

    // Sets the chooser's target: the nearest enemy of a faction it may target, or the player.
    void FindClosestTarget(engine::GameObject* NPC, AI& NpcAIcomponent, engine::Vector3 myPos, float distance,
                           int myFaction);
    void RegisterNPC(AI& NpcAI);
    void UnregisterNPC(AI& NpcAI);
    // The player's group move command to friendly followers.
    void MoveFolowingNpcs(engine::Vector3 position);
    // Whether a chooser of faction `chooser` may pick an enemy of faction `other`.
    static bool mayTarget(int chooser, int other);

    void Start() override;

  private:
    void findPlayer();
};
