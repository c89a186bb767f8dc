// The dinosaurs' part of the gameplay scene: the "NPC Manager" root and the hit popups on the HUD.

#include "content/enemies/EnemyContent.h"
#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyAudioSourceDisabler.h"
#include "enemies/NPCRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace {
constexpr int kCharacterLayer = 13;
constexpr float kDummyHitPoints = 1000.0f;
}  // namespace

engine::GameObject& buildNPCManager() {
    engine::GameObject& manager = engine::Engine::get().createObject("NPC Manager");
    manager.addComponent<NPCRegistry>();
    manager.addComponent<EnemyAudioSourceDisabler>();
    return manager;
}

void addDinosaurRoots(engine::GameObject& hud) {
    // Dinosaurs do not push each other (their agents keep them apart) and a ragdoll's bones do not
    // collide among themselves; without these pairs a pack around the player costs no contact work.
    engine::Physics::ignoreLayerCollision(kCharacterLayer, kCharacterLayer);
    // The navigation world bakes the level's mesh once the scene has loaded; it must exist by then.
    engine::NavigationWorld::get();
    buildNPCManager();
    addHitPopups(hud, hud.getComponent<engine::Canvas>());
}

void makeTrainingDummy(engine::GameObject& dummy) {
    // The agent comes first: the brain takes it when it is enabled. The block's centre is its node, half
    // its height above the ground.
    auto& agent = dummy.addComponent<engine::NavMeshAgent>();
    agent.radius = 0.5f;
    agent.height = 2.0f;
    agent.baseOffset = 1.0f;
    auto& brain = dummy.addComponent<AI>();
    brain.factionNum = 2;
    brain.standWatch = true;
    brain.runSpeed = brain.walkSpeed = brain.speedAmt = 0.0f;
    brain.attackRange = brain.attackRangeAmt = brain.listenRange = brain.shootRange = 0.0f;
    dummy.addComponent<CharacterDamage>().hitPoints = kDummyHitPoints;
}
