/*
 * Drives an NPC with coroutines that poll its senses and steer its nav mesh agent. OnEnable
 * gathers the components and calls SpawnNPC, which starts one behaviour loop: StandWatch, Patrol,
 * or AttackTarget for an NPC that hunts the player. The first two run CanSeeTarget on each pass
 * and await AttackTarget once something is seen or heard; AttackTarget in turn awaits Shoot. They
 * communicate through shared fields: `target`, `targetVisible`, the heard flags, the `timeout`
 * until which a chase goes on, and `attackTime`. FixedUpdate raises `dieCheck`, which the loops
 * test after their waits in order to end.
 */
#include "enemies/AI.h"

#include <cmath>

#include "enemies/CharacterDamage.h"
#include "enemies/EnemyLinks.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCRegistry.h"
#include "enemies/WaypointGroup.h"
#include "foundation/DataBaseStrings.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"

using engine::Time;
using engine::Vector3;

namespace {
constexpr int kFreePlayLevel = 20;
constexpr float kLevelSettleTime = 1.0f;  // the attack loop waits this long after a level loads
constexpr float kSpawnBlindTime = 1.0f;   // perception starts this long after spawning
constexpr float kShotHeardSeconds = 2.0f;
constexpr float kDropDeafSeconds = 2.5f;
constexpr float kLeanMinDistance = 2.0f;
constexpr float kLeanMinAmount = 0.1f;
constexpr float kAgentAcceleration = 60.0f;
constexpr float kStandingAgentSpeed = 0.001f;

float now() {
    return Time::time();
}
}  // namespace

// ---- small helpers ------------------------------------------------------------------------------------

float AI::playerEyeHeight() const {
    // A quarter of the capsule's height above the player's origin: 0.5 m for a 2 m capsule.
    return EnemyLinks::capsuleHeight(FPSWalker.get()) * 0.25f;
}

engine::GameObject* AI::leanObject() const {
    return EnemyLinks::leanObject(FPSWalker.get());
}

// The player can be targeted through the body or through the separate lean object, and both count
// as the player. Code that compares with playerObj alone misses a leaning player.
bool AI::targetIsPlayer() const {
    engine::GameObject* t = target.get();
    return t && (t == playerObj.get() || t == leanObject());
}

Vector3 AI::eyePoint() const {
    return myTransform->position() + upVec * eyeHeight;
}

// Probes for the nearest hit first and pays for the full cast only when that hit belongs to this
// NPC's own body, or has no collider. The result is empty, one foreign hit, or a list that can
// still hold the NPC's own colliders, which the caller has to skip.
std::vector<engine::RaycastHit> AI::rayHits(Vector3 origin, Vector3 direction, float length) const {
    engine::RaycastHit nearest;
    if (!engine::Physics::raycast(origin, direction, nearest, length, searchMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return {};
    }
    if (nearest.collider() && !nearest.collider()->transform().isChildOf(*myTransform)) return {nearest};
    return engine::Physics::raycastAll(origin, direction, length, searchMask,
                                       engine::QueryTriggerInteraction::Ignore);
}

std::string AI::label() const {
    // The id tells apart NPCs that carry the same name.
    return gameObject().name() + "#" + std::to_string(gameObject().id());
}

void AI::logState(const char* state) {
    // Logs only when the state changes, so the loops can call this on each pass without flooding
    // the log.
    if (loggedState_ == state) return;
    loggedState_ = state;
    engine::Log::info("{0}: {1}", label(), state);
}

float AI::hitPoints() const {
    CharacterDamage* d = CharacterDamageComponent.get();
    // An NPC without a CharacterDamage component reports 1, so it counts as alive and never dies
    // through hit points.
    return d ? d->hitPoints : 1.0f;
}

bool AI::dead() const {
    return dieCheck || hitPoints() <= 0.0f;
}

bool AI::beingHit() const {
    CharacterDamage* d = CharacterDamageComponent.get();
    return d && d->BeingHit;
}

engine::AudioSource& AI::addSource(float volume) {
    auto& s = gameObject().addComponent<engine::AudioSource>();
    s.setPlayOnAwake(false);
    s.setVolume(volume);
    s.setSpatialBlend(1.0f);
    s.setPitch(1.0f);
    s.setDopplerLevel(0.0f);
    s.bypassEffects = true;
    s.bypassListenerEffects = true;
    s.bypassReverbZones = true;
    s.setRolloffMode(engine::AudioRolloffMode::Linear);
    s.setMaxDistance(10.0f);
    return s;
}

void AI::findPlayer() {
    // An NPC set to follow others takes othersTransform as its "player"; if that is not set, it
    // falls back to the real one.
    if (followType == FollowType::Others && othersTransform) {
        playerObj = othersTransform.get();
    } else {
        playerObj = EnemyLinks::findPlayer();
    }
    playerTransform = playerObj;
    if (!playerObj) {
        engine::Log::error("AI: no player in the scene for '{0}'", gameObject().name());
        return;
    }
    EnemyLinks::linkPlayerRig(*this);
}

// ---- set-up -------------------------------------------------------------------------------------------

void AI::OnEnable() {
    myTransform = &transform();
    upVec = Vector3::up();
    startPosition = myTransform->position();
    timeout = 0.0f;
    // Far enough back that a fresh NPC does not look as if it had just been hit: even at time 0
    // the last attack is 16 s old. The joke's start is put two clip lengths back for the same
    // reason.
    attackedTime = -16.0f;
    if (jokeFx) jokePlaying = -2.0f * jokeFx->length();
    collisionState = false;

    footstepsFx = &addSource(footStepVol);
    vocalFx = &addSource(vocalVol);

    searchMask = kSearchMask;
    if (!objectWithAnims) objectWithAnims = &gameObject();
    AnimatorComponent = objectWithAnims->getComponent<engine::Animator>();
    findPlayer();
    NPCAttackComponent.clear();
    for (NPCAttack* a : gameObject().getComponents<NPCAttack>()) NPCAttackComponent.emplace_back(a);
    CharacterDamageComponent = getComponent<CharacterDamage>();
    agent = getComponent<engine::NavMeshAgent>();
    colliders.clear();
    // The `true` takes in inactive children as well, so colliders that are switched on later are
    // also exempted from colliding with the player.
    for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>(true))
        colliders.emplace_back(c);

    if (agent) {
        agent->speed = movePlayer ? kStandingAgentSpeed : runSpeed;
        agent->acceleration = kAgentAcceleration;
    }
    attackRangeAmt = attackRange;
    if (AnimatorComponent) AnimatorComponent->setInteger("AnimState", 0);

    // An NPC flagged as spawned is not started here; its behaviour begins when SpawnNPC is called
    // on it.
    if (!spawned) SpawnNPC();

    if (!isSimpleEnemy) {
        enemyBehaviour = EnemyBehaviour::Brave;
    } else if (factionNum != 1 && movePlayer &&
               engine::SettingsStore::current().getInt(DataBaseStrings::SelectedLevel, 0) == kFreePlayLevel) {
        // These overrides come after SpawnNPC and after attackRangeAmt was set from the earlier
        // attackRange; engageRangeAndCollisions works that value out afresh on the watch and
        // patrol passes.
        MovePlayerLeftRightTime = 0.1f;
        shootRange = attackRange = 15.0f;
        runSpeed = 2.0f;
        walkSpeed = 1.0f;
        EnemyZLeftMovement = EnemyZRightMovement = 10.0f;
        enemyBehaviour = EnemyBehaviour::Brave;
    }
}

void AI::Start() {
    if (engine::GameObject* mgr = engine::GameObject::find("NPC Manager")) {
        NPCMgrObj = mgr;
        NPCRegistryComponent = mgr->getComponent<NPCRegistry>();
    }
    if (NPCRegistryComponent) {
        // Registration makes the NPC known to the registry, which the watch and patrol loops ask
        // for the closest target.
        NPCRegistryComponent->RegisterNPC(*this);
    } else {
        engine::Log::error("AI: no \"NPC Manager\" with an NPCRegistry in the scene for '{0}'",
                           gameObject().name());
    }
    if (followType == FollowType::Player) {
        playerObj = EnemyLinks::findPlayer();
        playerTransform = playerObj;
    }
    // randomSpawnChance is the share that stays: at 1 no NPC is removed, at 0.25 about three in
    // four are.
    if (engine::Random::value() > randomSpawnChance) engine::destroy(gameObject());
}

void AI::SpawnNPC() {
    if (dieCheck) return;
    // Ends the earlier loops so that two behaviours never steer the agent at once. StandWatch and
    // Patrol call this method from inside their own routines when huntPlayer comes on, so they
    // have to return right after it.
    stopAllRoutines();
    // Without a place on the nav mesh no behaviour is started at all, since each of the loops
    // moves through the agent.
    if (!agent || !agent->isOnNavMesh()) {
        engine::Log::error(
            "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or reposition NPC "
            "closer to navmesh.");
        return;
    }
    spawnTime = now();
    startRoutine(PlayFootSteps());
    // The model needs its own yaw routine only when it is a separate object; otherwise it turns
    // with this one.
    if (objectWithAnims.get() != &gameObject()) startRoutine(UpdateModelYaw());

    if (!huntPlayer) {
        WaypointGroup* group = waypointGroup.get();
        // firstWaypoint counts from 1: 1 gives index 0, while 0 gives -1, which fails the range
        // check below, and the NPC stands watch instead.
        const int index = firstWaypoint - 1;
        const bool hasWaypoint = group && index >= 0 && index < static_cast<int>(group->wayPoints.size()) &&
                                 group->wayPoints[static_cast<std::size_t>(index)];
        if (standWatch || !hasWaypoint) {
            TravelToPoint(startPosition);
            startRoutine(StandWatch());
        } else {
            curWayPoint = group->wayPoints[static_cast<std::size_t>(index)];
            speedAmt = runSpeed;
            // The first waypoint becomes the home position too, the place StandWatch goes back to.
            startPosition = curWayPoint->transform().position();
            TravelToPoint(startPosition);
            startRoutine(Patrol());
        }
        return;
    }
    if (isSimpleEnemy && isDoingSomeThing) return;
    // Leaving faction 1 matters to CanSeeTarget: a member of that faction disregards the player
    // until playerAttacked is set.
    factionNum = 2;
    target = playerObj;
    targetEyeHeight = playerEyeHeight();
    attackRange = kHuntAttackRange;
    if (playerObj) {
        // Gives the chase an aim point before the first look, at eye height along the player's own
        // up axis.
        lastVisibleTargetPosition =
            playerObj->transform().position() + playerObj->transform().up() * targetEyeHeight;
    }
    startRoutine(AttackTarget());
    speedAmt = runSpeed;
    if (playerObj) TravelToPoint(playerObj->transform().position());
}

void AI::InitializeAnim() {
    // Makes animInit a single pulse: the first call raises it, the second lowers it, and later
    // calls leave it down because animInitialized stays set. While it is up, the loops wait 0 s
    // instead of kPassInterval, so the first pass after a change of behaviour follows without
    // delay.
    if (animInit || animInitialized) {
        animInit = false;
    } else {
        animInit = true;
        animInitialized = true;
    }
}

void AI::engageRangeAndCollisions() {
    // A recent hit scales the range by kHitRangeFactor for kAlarmSeconds; after that it falls back
    // to attackRange by itself.
    attackRangeAmt = (now() - attackedTime < kAlarmSeconds) ? attackRange * kHitRangeFactor : attackRange;
    // The exemption from colliding with the player's capsule is made once. Until the player is
    // active and has a capsule, each pass tries again, because collisionState is set only at the
    // end.
    if (collisionState) return;
    engine::GameObject* player = playerObj.get();
    engine::Collider* capsule = EnemyLinks::capsule(FPSWalker.get());
    if (!player || !player->activeInHierarchy() || !capsule) return;
    for (auto& c : colliders) {
        if (engine::Collider* mine = c.get()) engine::Physics::ignoreCollision(*mine, *capsule);
    }
    collisionState = true;
}

void AI::stopMoving() {
    speedAmt = 0.0f;
    if (agent) agent->stop();
    SetSpeed(0.0f);
}

// ---- behaviour loops ----------------------------------------------------------------------------------

engine::Routine AI::StandWatch() {
    if (dieCheck) co_return;
    while (!dieCheck) {
        // huntPlayer can be switched on at run time. SpawnNPC then starts the hunting loop and
        // stops this one, so nothing may follow but the return.
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        engageRangeAndCollisions();
        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            // Awaited, not started: the watch rests until the fight is over, then goes on with
            // this same pass.
            co_await AttackTarget();
            if (dieCheck) co_return;
        } else {
            if (!RunningForLife) logState("watching");
            if (NPCRegistryComponent) {
                // Asked only when nothing is seen or heard. What the registry sets on this brain
                // is checked by CanSeeTarget on the next pass.
                NPCRegistryComponent->FindClosestTarget(&gameObject(), *this, myTransform->position(),
                                                        attackRangeAmt, factionNum);
            }
        }
        // Shoot sets attackTime 2 s ahead, so the NPC holds its ground that long after firing
        // before it follows the player or goes home.
        if (attackTime < now()) {
            engine::GameObject* player = playerObj.get();
            if (followPlayer && !orderedMove && player) {
                const Vector3 p = player->transform().position();
                const float d = Vector3::distance(myTransform->position(), p);
                if (d > pickNextDestDist) {
                    // Keeps the pace from flickering near the limit. With a pickNextDestDist of
                    // 2.5, the NPC runs beyond 5 m, between 2.5 and 5 m goes on at its present
                    // speed until 2 s have passed since it last had to run, then walks, and stops
                    // within 2.5 m.
                    if (d > 2.0f * pickNextDestDist) {
                        speedAmt = runSpeed;
                        lastRunTime = now();
                    } else if (now() - lastRunTime > 2.0f) {
                        speedAmt = walkSpeed;
                    }
                    InitializeAnim();
                    TravelToPoint(p);
                } else {
                    stopMoving();
                }
            } else if (Vector3::distance(myTransform->position(), startPosition) > pickNextDestDist) {
                // An ordered move uses startPosition as its destination, so going where it was
                // told and going home are one branch that differs only in speed.
                speedAmt = orderedMove ? runSpeed : walkSpeed;
                InitializeAnim();
                TravelToPoint(startPosition);
            } else {
                stopMoving();
            }
        }
        co_await engine::WaitForSeconds(animInit ? 0.0f : kPassInterval);
    }
}

engine::Routine AI::Patrol() {
    if (dieCheck) co_return;
    while (!dieCheck) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        WaypointGroup* group = waypointGroup.get();
        if (!curWayPoint || !group) {
            // The watch is started as a routine of its own and this one ends, so control does not
            // come back to the patrol.
            startRoutine(StandWatch());
            co_return;
        }
        const Vector3 p = curWayPoint->transform().position();
        const float d = Vector3::distance(myTransform->position(), p);
        const int i = group->indexOf(curWayPoint.get());
        const int last = static_cast<int>(group->wayPoints.size()) - 1;
        // The route ends here at the last point of a one-time patrol or when the group has a
        // single point; that point becomes the one to guard.
        if (d < pickNextDestDist && ((patrolOnce && i == last) || group->wayPoints.size() == 1)) {
            speedAmt = 0.0f;
            startPosition = p;
            startRoutine(StandWatch());
            co_return;
        }
        if (d < pickNextDestDist && !(patrolOnce && i == last)) {
            // `p` still holds the point just reached, so the new waypoint is headed for from the
            // next pass on. An NPC flagged as spawned runs to its first point and walks from then
            // on.
            curWayPoint = PickNextWaypoint(curWayPoint.get(), i);
            if (spawned) walkOnPatrol = true;
        }

        engageRangeAndCollisions();
        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            co_await AttackTarget();
            if (dieCheck) co_return;
            co_await engine::WaitForSeconds(kPassInterval);
            // Starts a fresh pass after a fight, because the distances measured above are out of
            // date by then.
            continue;
        }
        logState("patrolling");
        if (NPCRegistryComponent) {
            NPCRegistryComponent->FindClosestTarget(&gameObject(), *this, myTransform->position(),
                                                    attackRangeAmt, factionNum);
        }
        if (attackTime >= now()) {
            co_await engine::WaitForSeconds(kPassInterval);
            continue;
        }
        engine::GameObject* player = playerObj.get();
        // Following applies only without an order, and an order only without following; with both
        // set, the NPC keeps to its waypoints in the last branch.
        if (followPlayer && !orderedMove) {
            if (player) {
                const Vector3 pp = player->transform().position();
                const float dp = Vector3::distance(myTransform->position(), pp);
                if (dp > pickNextDestDist) {
                    if (dp > 2.0f * pickNextDestDist) {
                        speedAmt = runSpeed;
                        lastRunTime = now();
                    } else if (now() - lastRunTime > 2.0f) {
                        speedAmt = walkSpeed;
                    }
                    TravelToPoint(pp);
                } else {
                    stopMoving();
                }
            }
        } else if (orderedMove && !followPlayer) {
            if (Vector3::distance(myTransform->position(), startPosition) > pickNextDestDist) {
                speedAmt = runSpeed;
                TravelToPoint(startPosition);
            } else {
                stopMoving();
                startRoutine(StandWatch());
                co_return;
            }
        } else {
            speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
            TravelToPoint(p);
        }
        co_await engine::WaitForSeconds(kPassInterval);
    }
}

// Runs the fight until the target is lost, out of range or not found in time. Each way out is a
// co_return, which hands control back to the watch or patrol that awaited it; for a hunter, which
// SpawnNPC starts here directly, it ends the loop.
engine::Routine AI::AttackTarget() {
    if (dieCheck) co_return;
    while (!dieCheck) {
        while (Time::timeSinceLevelLoad() < kLevelSettleTime) co_await engine::WaitForSeconds(1.0f);
        if (!RunningForLife) logState("hunting");

        // Target lost.
        AI* targetBrain = TargetAIComponent.get();
        // A disabled brain means that the targeted NPC is no longer active; a hunter ignores this,
        // as its target is the player. The heard flags have to be cleared too, or the awaiting
        // loop would come straight back in here.
        if (!target || (targetBrain && !targetBrain->enabled() && !huntPlayer)) {
            TargetAIComponent = nullptr;
            timeout = 0.0f;
            heardPlayer = heardTarget = damaged = false;
            co_return;
        }

        // Taunt and alert only put a clip on the voice; nothing here starts it.
        if (now() - lastTauntTime > tauntDelay && engine::Random::value() < tauntChance &&
            (alertTaunt || alertSnds.empty()) && !tauntSnds.empty() && vocalFx) {
            // Taunts wait until the alert has had its turn, unless there are no alert clips.
            vocalFx->setVolume(tauntVol);
            vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
            vocalFx->setSpatialBlend(1.0f);
            vocalFx->setClip(tauntSnds[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(tauntSnds.size())))]);
            lastTauntTime = now();
        }
        // One alert for each engagement: alertTaunt stays set until a search runs out of time. The
        // alert also restarts the taunt delay, so a taunt does not replace it straight away.
        if (!alertTaunt && !alertSnds.empty() && vocalFx) {
            vocalFx->setVolume(alertVol);
            vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
            vocalFx->setSpatialBlend(1.0f);
            vocalFx->setClip(alertSnds[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(alertSnds.size())))]);
            lastTauntTime = now();
            alertTaunt = true;
        }

        // Measured once, before the branches below can replace or clear the target; the range
        // tests further down all use this value.
        const float d = Vector3::distance(myTransform->position(), target->transform().position());

        if (huntPlayer) {
            InitializeAnim();
            target = playerObj;
            speedAmt = runSpeed;
            if (playerObj) TravelToPoint(playerObj->transform().position());
        } else {
            if (heardPlayer && targetIsPlayer()) {
                InitializeAnim();
                speedAmt = runSpeed;
                SearchTarget(lastVisibleTargetPosition);
            }
            if (heardTarget) {
                InitializeAnim();
                speedAmt = runSpeed;
                SearchTarget(lastVisibleTargetPosition);
            }
            // Out of range ends the fight at once, even if the target could still be seen.
            // attackRangeAmt is refreshed by the watch and patrol loops, not in here.
            if (d > attackRangeAmt) {
                speedAmt = walkSpeed;
                target = nullptr;
                co_return;
            }
        }
        // A hunter whose player object is gone has no target now; the next turn leaves through the
        // lost-target exit at the top.
        if (!target) continue;

        // Aim point, then look.
        if (pursueTarget && leanObject()) {
            // The lean object is aimed at directly, without an eye height on top, in line with the
            // zero targetEyeHeight that CanSeeTarget gives it.
            lastVisibleTargetPosition = leanObject()->transform().position();
        } else {
            lastVisibleTargetPosition =
                target->transform().position() + target->transform().up() * targetEyeHeight;
        }
        CanSeeTarget();

        bool attacked = false;
        // The target is tested again because CanSeeTarget can clear or exchange it.
        if (targetVisible && target) {
            // Renewed on each pass with sight, so the chase goes on for kAlarmSeconds after the
            // last sighting.
            timeout = now() + kAlarmSeconds;
            if (d > shootRange) {
                if (!huntPlayer) SearchTarget(lastVisibleTargetPosition);
            } else {
                if (!turning) startTurn(lastVisibleTargetPosition, 20.0f, 2.0f, true);
                speedAmt = 0.0f;
                SetSpeed(0.0f);
                if (agent) agent->speed = 0.0f;
            }
            InitializeAnim();
            speedAmt = runSpeed;
            Vector3 toTarget = lastVisibleTargetPosition - eyePoint();
            // Flattened so that only the turn to the side counts, not a difference in height: a
            // target 5 m ahead and 3 m aside is about 31 degrees off, however high it stands. A
            // target straight above leaves no direction, and the angle is taken as 0, which counts
            // as facing it.
            toTarget.y = 0.0f;
            const Vector3 forward = myTransform->forward();
            const float aimAngle = forward.magnitude() * toTarget.magnitude() < 1e-15f
                                       ? 0.0f
                                       : Vector3::angle(forward, toTarget);
            if (d < shootRange && aimAngle < shootAngle) {
                if (attackFinished) {
                    // A simple enemy that is being hit does not get its shot off, but the pass
                    // still counts as an attack below.
                    if (!(isSimpleEnemy && beingHit())) {
                        currentPos = myTransform->localPosition();
                        // The side-step spots are taken from where the NPC stands just before it
                        // fires: at z 5 with both movements at 10, they are z -5 and z 15.
                        leftPos = currentPos - Vector3(0.0f, 0.0f, EnemyZLeftMovement);
                        rightPos = currentPos + Vector3(0.0f, 0.0f, EnemyZRightMovement);
                        co_await Shoot();
                        if (dieCheck) co_return;
                    }
                    attacked = true;
                } else {
                    stopMoving();
                }
            }
        } else {
            if (!huntPlayer && attackFinished) {
                // Out of sight but within the time limit, the NPC keeps after the target. Once
                // that is over it gives up and clears the heard flags, so the awaiting loop does
                // not resume the fight at once, and alertTaunt, so the next fight opens with an
                // alert again.
                if (timeout > now()) {
                    InitializeAnim();
                    speedAmt = runSpeed;
                    SetSpeed(runSpeed);
                    SearchTarget(lastVisibleTargetPosition);
                } else {
                    heardPlayer = heardTarget = alertTaunt = false;
                    stopMoving();
                    target = nullptr;
                    co_return;
                }
            }
        }

        if (attacked) {
            // movingPlayer allows one side step for each shot: it is set here and cleared at the
            // end of Shoot. Successive steps alternate between the left and right spots.
            if (movePlayer && shootHit && !movingPlayer) {
                if (isLeftMovement) {
                    targetNewPos = leftPos;
                    isLeftMovement = false;
                } else {
                    targetNewPos = rightPos;
                    isLeftMovement = true;
                }
                TravelToPoint(targetNewPos);
                movingPlayer = true;
            }
            speedAmt = walkSpeed;
            SetSpeed(walkSpeed);
        }
        co_await engine::WaitForSeconds(animInit ? 0.0f : kPassInterval);
    }
}

// One attack from wind-up to recovery. With a delayShootTime of 0.5 and a shotDuration of 1, the
// weapons fire after 0.5 s and the attack is over 2 to 2.75 s after it began. attackFinished is
// false in between, which keeps SearchTarget from moving the NPC.
engine::Routine AI::Shoot() {
    if (dieCheck) co_return;
    logState("attacking");
    attackFinished = false;
    speedAmt = 0.0f;
    SetSpeed(0.0f);
    if (agent) agent->stop();
    if (AnimatorComponent) {
        AnimatorComponent->setInteger("AnimState", 3);
        AnimatorComponent->setTrigger("Attack");
    }
    co_await engine::WaitForSeconds(delayShootTime);
    // The NPC can die during the wind-up; then nothing is fired.
    if (dieCheck) co_return;
    for (auto& a : NPCAttackComponent) {
        if (NPCAttack* attack = a.get()) attack->Fire();
        isShooting = true;
    }
    if (cancelAttackTaunt && vocalFx) vocalFx->stop();
    // Read in two places: this NPC's watch and patrol loops hold still until this time, and in
    // CanSeeTarget another NPC that targets this one takes it as the sound of an attack.
    attackTime = now() + 2.0f;
    co_await engine::WaitForSeconds(delayShootTime +
                                    engine::Random::range(shotDuration, shotDuration + 0.75f));
    attackFinished = true;
    if (AnimatorComponent) AnimatorComponent->setInteger("AnimState", 0);
    movingPlayer = false;
}

void AI::SearchTarget(Vector3 /*position*/) {
    if (dieCheck || !attackFinished) return;
    engine::GameObject* t = target.get();
    AI* brain = TargetAIComponent.get();
    // Only the player or an NPC with an enabled brain is worth chasing. For anything else the zero
    // timeout makes AttackTarget give up on its next pass without sight.
    if (!t || !(targetIsPlayer() || (brain && brain->enabled()))) {
        timeout = 0.0f;
        damaged = false;
        return;
    }
    // A hunter is left alone here because AttackTarget sends it to the player on each pass.
    if (!huntPlayer) {
        speedAmt = runSpeed;
        TravelToPoint(t->transform().position());
    }
}

// ---- perception ---------------------------------------------------------------------------------------

void AI::CanSeeTarget() {
    // During the first second after spawning the senses stay as they were, so an NPC does not
    // react the moment it appears.
    if (dieCheck || now() - spawnTime < kSpawnBlindTime) return;

    AI* targetBrain = TargetAIComponent.get();
    if ((targetBrain && !targetBrain->enabled()) || (target && !target->activeInHierarchy())) {
        target = nullptr;
        TargetAIComponent = nullptr;
        targetVisible = false;
        heardTarget = false;
        return;
    }

    FPSRigidBodyWalker* walker = FPSWalker.get();
    engine::GameObject* player = playerObj.get();
    engine::GameObject* lean = leanObject();
    // Sensing the player directly is closed to faction 1 until playerAttacked is set.
    if ((factionNum != 1 || playerAttacked) && player && lean) {
        const Vector3 e = eyePoint();
        const Vector3 p = player->transform().position() + upVec * playerEyeHeight();
        const float dist = Vector3::distance(e, p);
        engine::GameObject* t = target.get();

        WeaponBehavior* weapon = EnemyLinks::currentWeapon(PlayerWeaponsComponent.get());
        // Hearing needs a target that is empty or already the player, a player within listenRange,
        // and a walker that has not dropped in the last 2.5 s. A shot then counts if it began less
        // than 2 s ago and was not silent.
        if (!heardPlayer && !huntPlayer && now() - EnemyLinks::dropTime(walker) > kDropDeafSeconds &&
            dist < listenRange && (!t || t == player || t == lean) && weapon) {
            EnemyLinks::setWeaponBehavior(*this, weapon);
            if (now() - EnemyLinks::shootStartTime(weapon) < kShotHeardSeconds &&
                !EnemyLinks::silentShots(weapon)) {
                if (t == lean) {
                    target = lean;
                    targetEyeHeight = 0.0f;
                    pursueTarget = true;
                } else {
                    target = player;
                    targetEyeHeight = playerEyeHeight();
                }
                heardPlayer = true;
                timeout = now() + kAlarmSeconds;
                // Hearing needs no line of sight, so the look is skipped; the loops react to
                // heardPlayer, and targetVisible keeps its earlier value.
                return;
            }
        }
        if (huntPlayer) {
            target = player;
            targetEyeHeight = playerEyeHeight();
        }
        if (dist < attackRangeAmt) {
            // An alerted NPC switches its aim to the lean object when the player leans by more
            // than 0.1 over 2 m away, and back to the body once the player is nearer or upright.
            // At 5 m with a lean of 0.5 it aims at the lean object, at 1.5 m at the body.
            const float leanAmt = std::fabs(EnemyLinks::leanAmount(walker));
            if (dist > kLeanMinDistance && leanAmt > kLeanMinAmount && target.get() == player &&
                (now() - attackedTime < kAlarmSeconds || heardPlayer)) {
                targetEyeHeight = 0.0f;
                target = lean;
            }
            if ((dist < kLeanMinDistance || leanAmt < kLeanMinAmount) && target.get() == lean) {
                target = player;
                targetEyeHeight = playerEyeHeight();
            }
        }
    }

    // Read again, because the hearing and leaning steps above may have exchanged the target.
    engine::GameObject* t = target.get();
    targetBrain = TargetAIComponent.get();
    if (!t || !(targetIsPlayer() || (targetBrain && targetBrain->enabled()))) {
        targetVisible = false;
        return;
    }

    const Vector3 e = eyePoint();
    targetPos = t->transform().position() + t->transform().up() * targetEyeHeight;
    targetDistance = Vector3::distance(targetPos, e);
    // Guards the division: with eye and target at the same point the direction is zero instead of
    // not a number.
    targetDirection = targetDistance < 1e-5f ? Vector3::zero() : (targetPos - e) / targetDistance;
    if (targetDistance > attackRangeAmt) {
        sightBlocked = true;
        targetVisible = false;
        return;
    }
    // The ray ends at the target point, so things behind it cannot block the view. No hit at all
    // counts as a clear view.
    hits = rayHits(e, targetDirection, targetDistance);
    sightBlocked = false;

    // Only a calm NPC can be approached from behind: one that hunts, is alarmed, was recently hit
    // or has heard the player skips this test, and a sprinting player is noticed from any side.
    // The dot product is 1 straight ahead, 0 to the side and -1 directly behind.
    if (!huntPlayer && timeout < now() && now() - attackedTime > kAlarmSeconds && t == player &&
        !heardPlayer && !EnemyLinks::sprinting(walker)) {
        if (Vector3::dot(targetDirection, myTransform->forward()) < kBehindDot) {
            sightBlocked = playerIsBehind = true;
            targetVisible = false;
            return;
        }
    }
    playerIsBehind = false;

    engine::Collider* capsule = EnemyLinks::capsule(walker);
    engine::Collider* leanCol = EnemyLinks::leanCollider(walker);
    // The first collider that is not the NPC's own decides: part of the target means a clear view,
    // anything else blocks it.
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* c = hit.collider();
        if (!c) continue;
        const engine::Transform& ht = c->transform();
        if (ht.isChildOf(*myTransform)) continue;
        // To a faction 1 NPC that the player has not provoked, the player is an obstacle like a
        // wall, even when the target lies behind.
        if (factionNum == 1 && !playerAttacked && (c == capsule || c == leanCol)) {
            sightBlocked = true;
            break;
        }
        if (ht.isChildOf(t->transform())) {
            attackHit = hit;
            break;
        }
        sightBlocked = true;
        break;
    }

    if (!sightBlocked) {
        pursueTarget = (lean && t == lean);
        targetVisible = true;
        return;
    }
    // A hidden target can still be heard: if that NPC fired within the last 2 s and is inside
    // listenRange, the chase is kept up without sight.
    if (targetBrain && !huntPlayer && targetBrain->attackTime > now() &&
        Vector3::distance(myTransform->position(), t->transform().position()) < listenRange) {
        heardTarget = true;
        timeout = now() + kAlarmSeconds;
    }
    targetVisible = false;
}

// ---- physics step -------------------------------------------------------------------------------------

void AI::FixedUpdate() {
    if (hitPoints() <= 0.0f) {
        // The behaviour loops read this flag rather than the hit points, so they end on their next
        // check after this step. Fleeing and side-stepping stop at once through the early return.
        dieCheck = true;
        logState("dead");
        return;
    }
    fleeStep();
    sideStepStep();
}
