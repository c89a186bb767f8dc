/*
 * Takes the hits on a character, keeps its health bar current and carries out its death.
 * ApplyDamage may turn the brain on the attacker, lowers hitPoints and, once none are left, runs
 * the shared death steps. A character with at most one rigid body then goes to Die, which puts a
 * separate corpse in its place; one with more goes to RagDollDie, which keeps the object and lets
 * Update hand the bones over to physics. Both paths push the body using the direction, origin and
 * explosion flag stored from the last hit.
 */
#include "enemies/CharacterDamage.h"

#include <string>

#include "enemies/AI.h"
#include "enemies/CustomEnemySpawner.h"
#include "enemies/EnemyLinks.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCRegistry.h"
#include "enemies/NPCSpawner.h"
#include "enemies/RemoveBody.h"
#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/UITextController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "player/WeaponPickup.h"
#include "weapons/ArrowObject.h"
#include "weapons/PlayAudioAtPos.h"

using engine::Vector3;

namespace {
constexpr int kFreePlayLevel = 20;
constexpr int kLastCountedMode = 4;
constexpr float kCorpsePush = 10.0f;
constexpr float kPushCastRadius = 0.2f;
constexpr float kPushCastLength = 750.0f;
constexpr float kBlastLift = 2.5f;
constexpr float kGunForward = 0.45f;

Vector3 directionTo(const Vector3& from, const Vector3& to) {
    return (to - from).normalized();
}
}  // namespace

AI* CharacterDamage::brain() const {
    return AIComponent.get();
}

void CharacterDamage::setBarFill(float fill) {
    if (healthBarForeGround) healthBarForeGround->setFillAmount(engine::Mathf::clamp01(fill));
}

void CharacterDamage::ResetEnemyHealthBar() {
    // Guards the division: with 30 of 120 points left the bar shows 0.25, and with no starting
    // health it is left as it is.
    if (healthBarForeGround && initialHitPoints > 0.0f) setBarFill(hitPoints / initialHitPoints);
}

void CharacterDamage::bulletTime(float seconds) {
    EnemyLinks::bulletTime(seconds);
}

// ---- set-up -------------------------------------------------------------------------------------------

void CharacterDamage::OnEnable() {
    if (ParticalOnDead) ParticalOnDead->setActive(false);
    myTransform = &transform();
    RemoveBodyComponent = getComponent<RemoveBody>();
    // A living enemy is never removed: only a death switches its RemoveBody on.
    if (RemoveBodyComponent) RemoveBodyComponent->setEnabled(false);
    if (!AIComponent) AIComponent = getComponent<AI>();
    // The hitPoints at this moment become full health for the bar, the retarget ratio and the
    // brain's refill, so they have to be set before the component is enabled.
    initialHitPoints = hitPoints;
    bodies.clear();
    // Inactive children are included. The size of this list later decides between Die and
    // RagDollDie.
    for (engine::Rigidbody* b : gameObject().getComponentsInChildren<engine::Rigidbody>(true))
        bodies.emplace_back(b);
    levelControl = engine::findObjectOfType<LevelControl>();
}

// ---- hits ---------------------------------------------------------------------------------------------

void CharacterDamage::ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos,
                                  engine::Transform* attacker, bool isPlayer, bool isExplosion,
                                  engine::Rigidbody* hitBody, float bodyForce) {
    // Hits on a dead character end here, which keeps the death steps, handlers and kill counters
    // from running twice.
    if (hitPoints <= 0.0f) return;
    AI* ai = brain();

    // Turning on the attacker, once, when already below 65 % before this hit.
    const float ratio = initialHitPoints > 0.0f ? hitPoints / initialHitPoints : 0.0f;
    // The ratio is taken before this hit: at 70 of 100, a hit of 20 changes no target, but the
    // next one finds 0.5 and does. damaged then keeps later hits from switching again.
    if (ai && !ai->damaged && !ai->huntPlayer && ratio < kRetargetRatio && attacker && !isExplosion) {
        if (isPlayer) {
            if (!ai->ignoreFriendlyFire) {
                ai->target = ai->playerObj;
                ai->targetEyeHeight = ai->playerEyeHeight();
                // Target, eye height and target brain change together; a brain left over from an
                // earlier enemy would no longer match the target.
                ai->TargetAIComponent = nullptr;
                ai->playerAttacked = true;
                ai->damaged = true;
            }
        } else if (AI* other = attacker->gameObject().getComponentInParent<AI>();
                   other && other->factionNum != ai->factionNum) {
            ai->target = &other->gameObject();
            ai->TargetAIComponent = other;
            ai->targetEyeHeight = other->eyeHeight;
            ai->damaged = true;
        }
    }

    if (hitPoints - damage > 0.0f) {
        // Only the player's hits shake the device and stagger a simple enemy: a bite from another enemy
        // does neither.
        if (isPlayer) {
            EnemyLinks::vibrate();
            // BeingHit keeps rapid fire from restarting the stagger; DisableHitEffect lowers it
            // after kHitReactionTime.
            if (ai && ai->isSimpleEnemy && !BeingHit) {
                if (ai->AnimatorComponent)
                    ai->AnimatorComponent->setTrigger(ai->isJumping ? "CrouchHit" : "Hit");
                BeingHit = true;
                startRoutine(DisableHitEffect());
            }
        }
        WeaponBehavior* weapon = ai ? EnemyLinks::currentWeapon(ai->PlayerWeaponsComponent.get()) : nullptr;
        if (ai && ai->playerIsBehind && EnemyLinks::meleeAttack(weapon)) {
            // The test above used the plain damage, so the multiplied one may go below zero: 50
            // points, damage 30 and a factor of 2 would give -10. The bar clamps that to empty and
            // the check further down treats it as a death.
            hitPoints -= kBackstabFactor * damage;
            if (sloMoBackstab) bulletTime(sloMoBackstabTime);
        } else {
            hitPoints -= damage;
        }
        ResetEnemyHealthBar();
    } else {
        hitPoints = 0.0f;
    }

    // Stored before the death paths start, because Die and ApplyForce read these fields and not
    // the arguments.
    attackDir2 = attackDir;
    attackerPos2 = attackerPos;
    explosionCheck = isExplosion;
    if (ai) ai->attackedTime = engine::Time::time();

    if (hitPoints > 0.0f) return;
    if (ai) ai->logState("dead");
    // Handlers run first, while the object, its brain and its registry entry are still in place.
    for (auto& handler : onDie) {
        if (handler) handler();
    }
    UpdateEnemiesLeft();
    if (ai && ai->vocalFx) ai->vocalFx->stop();
    if (healthBarObject) healthBarObject->setActive(false);
    if (ParticalOnDead) ParticalOnDead->setActive(true);
    // A chance of 0.25 slows time on about a quarter of the player's kills, and 1 on all of them.
    if (isPlayer && sloMoDeathChance >= engine::Random::value()) bulletTime(sloMoDeathTime);
    // One body is just the character's own, with no bones to let fall, so a corpse object is
    // needed.
    if (bodies.size() <= 1) {
        Die();
    } else if (!ragdollActive) {
        RagDollDie(hitBody, bodyForce);
    }
}

engine::Routine CharacterDamage::DisableHitEffect() {
    co_await engine::WaitForSeconds(kHitReactionTime);
    BeingHit = false;
}

void CharacterDamage::UpdateEnemiesLeft() {
    const int mode = engine::SettingsStore::current().getInt(DataBaseStrings::Mode, 0);
    if (mode < 0 || mode > kLastCountedMode) return;
    LevelControl* level = levelControl.get();
    if (!level) {
        engine::Log::error("CharacterDamage: no LevelControl for '{0}', enemies left not counted",
                           gameObject().name());
        return;
    }
    // Goes up by one per death, despite the field's name, and for friends too, whom countKill
    // leaves out.
    level->enemiesLeft += 1;
    level->UpdateEnemiesCount();
}

// ---- death --------------------------------------------------------------------------------------------

void CharacterDamage::countKill(bool ragdollPath) {
    if (EnemyType == "Friend") return;
    // The ragdoll path uses the reference kept by OnEnable, while Die searches the scene again.
    LevelControl* level = ragdollPath ? levelControl.get() : engine::findObjectOfType<LevelControl>();
    if (!level) {
        engine::Log::error("CharacterDamage: no LevelControl for '{0}', kill not counted",
                           gameObject().name());
        return;
    }
    level->TotalKill += 1;
    // A boss counts on both death paths: the mission pays its boss coins from this counter.
    if (EnemyType == "Boss") level->BossKill += 1;
    // With deferKillLog set the counters still change; only the log line is left out here.
    if (!deferKillLog) logKills(*level);
}

void CharacterDamage::logKills(const LevelControl& level) const {
    engine::Log::info("Kills: TotalKill {0} HeadShotKill {1} BossKill {2}", level.TotalKill,
                      level.HeadShotKill, level.BossKill);
}

// Must run while the brain still exists, as both registries are reached through it and are handed
// the brain itself.
void CharacterDamage::leaveRegistry() {
    AI* ai = brain();
    if (!ai) return;
    if (NPCRegistry* registry = ai->NPCRegistryComponent.get()) registry->UnregisterNPC(*ai);
    if (ai->spawned) {
        if (NPCSpawner* spawner = ai->NPCSpawnerComponent.get()) spawner->UnregisterSpawnedNPC(*ai);
    }
}

void CharacterDamage::Die() {
    AI* ai = brain();
    if (Character) {
        // The body may have been kinematic or locked on some axes; both are lifted so that physics
        // can move it.
        Character->setIsKinematic(false);
        Character->setConstraints(engine::RigidbodyConstraintsNone);
    }
    if (!dieSound.empty()) {
        engine::AudioClip* clip =
            dieSound[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(dieSound.size())))];
        // Played at a position and not from a source on this object, which may be destroyed at the
        // end of this method.
        PlayAudioAtPos::PlayClipAt(clip, myTransform->position(), 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
    }
    countKill(false);
    leaveRegistry();
    if (ai) {
        if (ai->agent) ai->agent->stop();
        ai->stopAllRoutines();
    }
    // Without a replacement the object stays where it is, already counted and unregistered, with
    // its brain's routines stopped.
    if (!deadReplacement) return;
    ArrowObject::DropStuckArrows(gameObject());  // they would go with the enemy

    engine::GameObject* corpse =
        engine::instantiate(*deadReplacement, myTransform->position(), myTransform->rotation());
    if (!corpse) return;
    dead = corpse;
    RemoveBodyComponent = corpse->getComponent<RemoveBody>();
    // The corpse takes over the pose before it is pushed, so it falls from the position the
    // character died in.
    CopyTransformsRecurse(*myTransform, corpse->transform());
    if (ai) {
        for (engine::Collider* c : corpse->getComponentsInChildren<engine::Collider>(true)) {
            EnemyLinks::letPlayerThrough(*c, ai->FPSWalker.get());
        }
    }
    engine::RaycastHit hit;
    // Repeats the path of the hit against the fresh corpse to find the part that was struck. When
    // that finds nothing to push, a body named Chest takes the impulse, or each body if it was an
    // explosion.
    if (engine::Physics::sphereCast(attackerPos2, kPushCastRadius, attackDir2, hit, kPushCastLength,
                                    raymask) &&
        hit.rigidbody() && attackDir2.x != 0.0f) {
        hit.rigidbody()->addForce(attackDir2 * kCorpsePush, engine::ForceMode::Impulse);
    } else {
        for (engine::Rigidbody* body : corpse->getComponentsInChildren<engine::Rigidbody>(true)) {
            if (!explosionCheck) {
                if (body->gameObject().name() == "Chest") {
                    body->addForce(directionTo(attackerPos2, myTransform->position()) * kCorpsePush,
                                   engine::ForceMode::Impulse);
                }
            } else {
                // Placing the origin 2.5 below the blast tilts the push upwards. For a blast 5
                // units away at the same height, the upward part of the direction is about 0.45.
                const Vector3 from = attackerPos2 - Vector3::up() * kBlastLift;
                body->addForce(directionTo(from, myTransform->position()) * engine::Random::range(4.5f, 7.5f),
                               engine::ForceMode::Impulse);
            }
        }
    }
    if (RemoveBody* remover = RemoveBodyComponent.get()) {
        remover->bodyStayTime = bodyStayTime;
        remover->setEnabled(removeBody);
    }
    // With notParent set, the parent holds the character and goes with it.
    engine::GameObject& gone =
        (notParent && myTransform->parent()) ? myTransform->parent()->gameObject() : gameObject();
    engine::destroy(gone);
}

void CharacterDamage::RagDollDie(engine::Rigidbody* hitBody, float /*bodyForce*/) {
    AI* ai = brain();
    if (!dieSound.empty()) {
        engine::AudioClip* clip =
            dieSound[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(dieSound.size())))];
        // Started on this component, whose routines go on; those of the brain are stopped further
        // down.
        startRoutine(PLaySoundByWait(clip, myTransform->position(), 1.0f, 0.0f, 1.0f, 1.0f, 500.0f, 0.4f));
    }
    countKill(true);
    // The reward text and body-shot picture are skipped for headshots, friends and the free-play
    // level. Without a GamePlayManager the text reads +0.
    if (!headShot && EnemyType != "Friend" &&
        engine::SettingsStore::current().getInt(DataBaseStrings::SelectedLevel, 0) != kFreePlayLevel) {
        if (UITextController* popups = uiTextController.get()) {
            const auto* manager = engine::findObjectOfType<GamePlayManager>();
            const int reward = manager ? manager->enemyKillRewardValue : 0;
            popups->GenrateUiKillText("+" + std::to_string(reward));
            popups->GenrateUiBodyshotImage();
        }
        if (!bodyHitDeadSounds.empty()) {
            engine::AudioClip* clip = bodyHitDeadSounds[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(bodyHitDeadSounds.size())))];
            startRoutine(
                PLaySoundByWait(clip, myTransform->position(), 0.8f, 0.0f, 1.0f, 1.0f, 500.0f, 0.7f));
        }
    }
    leaveRegistry();
    if (ai) {
        if (ai->AnimatorComponent) ai->AnimatorComponent->setEnabled(false);
        // Blocks a second ragdoll death and tells Update to release the bones.
        ragdollActive = true;
        for (auto& a : ai->NPCAttackComponent) {
            if (NPCAttack* attack = a.get()) attack->setEnabled(false);
        }
        ai->stopAllRoutines();
        if (ai->agent) ai->agent->setEnabled(false);
        ai->setEnabled(false);
    } else {
        ragdollActive = true;
    }
    // The push is delayed by 0.02 s because the bones are still kinematic at this point and would
    // ignore a force; Update has to free them first.
    startRoutine(ApplyForce(hitBody, 0.0f));
    if (RemoveBody* remover = RemoveBodyComponent.get()) {
        remover->bodyStayTime = bodyStayTime;
        remover->setEnabled(removeBody);
    }
}

// The body is held as a Ref, so one destroyed during the wait reads as null instead of leaving a
// dangling pointer.
engine::Routine CharacterDamage::ApplyForce(engine::Ref<engine::Rigidbody> body, float /*unused*/) {
    co_await engine::WaitForSeconds(0.02f);
    if (explosionCheck) {
        const Vector3 from = attackerPos2 - Vector3::up() * kBlastLift;
        for (auto& b : bodies) {
            if (engine::Rigidbody* rb = b.get()) {
                rb->addForce(directionTo(from, myTransform->position()) * engine::Random::range(2.5f, 4.5f),
                             engine::ForceMode::Impulse);
            }
        }
    } else if (engine::Rigidbody* rb = body.get()) {
        rb->addForce(attackDir2 * attackForce, engine::ForceMode::Impulse);
    }
}

engine::Routine CharacterDamage::PLaySoundByWait(engine::AudioClip* clip, Vector3 position, float volume,
                                                 float spatialBlend, float pitch, float minDistance,
                                                 float maxDistance, float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    PlayAudioAtPos::PlayClipAt(clip, position, volume, spatialBlend, pitch, minDistance, maxDistance);
}

// Pairs children by name and walks down both trees. A child without a namesake in the source keeps
// its own pose, along with everything below it.
void CharacterDamage::CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst) {
    dst.setPosition(src.position());
    dst.setRotation(src.rotation());
    for (engine::Transform* child : dst.children()) {
        if (engine::Transform* match = src.find(child->gameObject().name()))
            CopyTransformsRecurse(*match, *child);
    }
}

// ---- ragdoll upkeep -----------------------------------------------------------------------------------

void CharacterDamage::Update() {
    if (bodies.size() < 2) return;
    AI* ai = brain();
    // The two flags make each switch happen once. Alive, ragdollState goes from false to true as
    // the bones are made kinematic; after RagDollDie has raised ragdollActive, the second half
    // frees them and sets ragdollState back to false, so later frames do nothing.
    if (!ragdollActive && !ragdollState && hitPoints > 0.0f) {
        for (auto& b : bodies) {
            if (engine::Rigidbody* rb = b.get()) rb->setIsKinematic(true);
        }
        if (ai && ai->AnimatorComponent) ai->AnimatorComponent->setEnabled(true);
        if (gunObj) gunObj->setActive(true);
        if (gunInst) engine::destroy(*gunInst);
        ragdollState = true;
        return;
    }
    if (!ragdollActive || !ragdollState) return;
    if (ai && ai->AnimatorComponent) ai->AnimatorComponent->setEnabled(false);
    engine::Collider* capsule = ai ? EnemyLinks::capsule(ai->FPSWalker.get()) : nullptr;
    if (ai && capsule && capsule->gameObject().activeInHierarchy()) {
        for (auto& c : ai->colliders) {
            if (engine::Collider* mine = c.get()) EnemyLinks::letPlayerThrough(*mine, ai->FPSWalker.get());
        }
    }
    for (auto& b : bodies) {
        if (engine::Rigidbody* rb = b.get()) {
            // Bones that rode on the character's body while it lived become bodies of their own.
            rb->setEnabled(true);
            rb->setIsKinematic(false);
        }
    }
    if (engine::GameObject* gun = gunObj.get()) {
        gun->setActive(false);
        if (gunItem) {
            engine::Transform& g = gun->transform();
            if (engine::GameObject* inst = engine::instantiate(*gunItem, g.position(), g.rotation())) {
                gunInst = inst;
                if (auto* gunCollider = inst->getComponent<engine::Collider>(); gunCollider && ai) {
                    for (auto& c : ai->colliders) {
                        // The dropped gun appears where the held one was, close against the body;
                        // colliding with it would knock both apart.
                        if (engine::Collider* mine = c.get())
                            engine::Physics::ignoreCollision(*gunCollider, *mine);
                    }
                }
                inst->transform().rotate(gunItemRotation);
                // World space is needed because forward() is already a world direction and the gun
                // has just been rotated.
                inst->transform().translate(myTransform->forward() * kGunForward, engine::Space::World);
                WeaponPickup* pickup = inst->getComponent<WeaponPickup>();
                // The timer runs on the pickup, so it goes on even if this body is removed first.
                // A gunStayTime of 0 starts no timer.
                if (gunStayTime > 0.0f && pickup) pickup->startRoutine(pickup->DestroyWeapon(gunStayTime));
            }
        }
    }
    ragdollState = false;
}

void CharacterDamage::OnDestroy() {
    if (!notParent) return;
    // myTransform is still null if OnEnable never ran. The search starts at the parent and goes
    // upwards, and the spawner found there is destroyed with the character.
    if (engine::Transform* parent = myTransform ? myTransform->parent() : nullptr) {
        if (auto* spawner = parent->gameObject().getComponentInParent<CustomEnemySpawner>()) {
            engine::destroy(spawner->gameObject());
        }
    }
}
