// The brain's movement: travelling with the agent, animation states, footsteps, model yaw, turning,
// waypoint order, side-steps, the one flight home, followers and self-destruction.

#include <cmath>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyLinks.h"
#include "enemies/NPCRegistry.h"
#include "enemies/WaypointGroup.h"
#include "foundation/DataBaseStrings.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"

using engine::Time;
using engine::Vector3;

namespace {
constexpr int kFreePlayLevel = 20;
constexpr int kSniperMode = 3;
// In distance units. sideStepStep closes a fraction of the remaining gap per pass, so the gap
// shrinks without quite reaching zero; being nearer than this counts as arrived.
constexpr float kSideStepArrival = 7.0f;
constexpr float kMovePlayerTravelSpeed = 0.7f;
constexpr float kYawDegreesPerSecond = 180.0f;
// Used twice in CommandNPC: as the longest gap between two commands that still builds up the joke
// count, and as the shortest gap between two accepted orders.
constexpr float kCommandInterval = 0.5f;

float now() {
    return Time::time();
}
}  // namespace

// ---- travelling ---------------------------------------------------------------------------------------

void AI::TravelToPoint(Vector3 position) {
    engine::SettingsStore& store = engine::SettingsStore::current();
    if (store.getInt(DataBaseStrings::SelectedLevel, 0) == kFreePlayLevel) {
        const bool rainy = store.getInt(DataBaseStrings::Mode, 0) == kSniperMode;
        // Found once and kept: travel is asked for every pass.
        engine::Ref<engine::GameObject>& kept = rainy ? rainyStartPos_ : FreeplayStartPos;
        // The lookup runs while the kept reference is empty, so a missing marker is searched for
        // again on the next travel, but markerWarned_ lets the error through once.
        if (!kept) kept = EnemyLinks::freePlayMarker(rainy);
        if (engine::GameObject* marker = kept.get()) {
            // In free play the marker overwrites the home point on each travel, so a home set by
            // CommandNPC or GoToPosition lasts there until the next call.
            startPosition = marker->transform().localPosition();
        } else if (!markerWarned_) {
            markerWarned_ = true;
            engine::Log::error("AI: no {0} marker in the free-play scene; '{1}' keeps its home point",
                               rainy ? "StartPosRainy" : "StartPosition", gameObject().name());
        }
    }
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    const float hp = hitPoints();
    // In this branch the position argument is ignored and the coward heads for startPosition. It
    // applies from just above zero up to and including kFleeHitPoints, until RegenrateHealth sets
    // gotLifeBackOnce.
    if (enemyBehaviour == EnemyBehaviour::Coward && isSimpleEnemy && hp > 0.0f && hp <= kFleeHitPoints &&
        !gotLifeBackOnce) {
        // Both flags are up on the first pass after fleeStep raises RunningForLife. Dropping
        // runnigForLifeFlag here keeps later passes from starting a second RegenrateHealth; they
        // take the branch below and merely renew the destination.
        if (RunningForLife && runnigForLifeFlag) {
            runnigForLifeFlag = false;
            // An attack in progress is written off, otherwise the flight would wait for it to end.
            attackFinished = true;
            a->setDestination(startPosition);
            a->resume();
            a->speed = speedAmt;
            SetSpeed(speedAmt);
            startRoutine(RegenrateHealth(0.0f));
        } else if (attackFinished) {
            a->setDestination(startPosition);
            a->resume();
            a->speed = speedAmt;
            SetSpeed(speedAmt);
        }
        // Held up during the flight so that CommandNPC doesn't start a turn; RegenrateHealth
        // lowers it again.
        turning = true;
        return;
    }
    if (!attackFinished) return;
    a->setDestination(position);
    a->resume();
    // The agent creeps at 0.7 while movePlayer is set, yet SetSpeed still receives speedAmt, so
    // the animation follows the normal pace and not the agent's real one.
    a->speed = movePlayer ? kMovePlayerTravelSpeed : speedAmt;
    SetSpeed(speedAmt);
}

// Picks the animation state and the footstep interval from the requested speed; it doesn't change
// the agent's own speed. stepInterval is the shared result: PlayFootSteps takes its rhythm from it
// and UpdateModelYaw reads a positive value as moving. Without a path even a high speed ends in
// the standing branch.
void AI::SetSpeed(float speed) {
    if (dieCheck) return;
    engine::NavMeshAgent* a = agent.get();
    // A destination set this frame is planned in the navigation update after the routines: the agent is
    // on its way already, so a pending path counts (else every travel would start in the idle state).
    const bool hasPath = a && (a->hasPath() || a->pathPending());
    engine::Animator* anim = AnimatorComponent.get();
    if (speed > walkSpeed && hasPath) {
        if (anim) anim->setInteger("AnimState", 2);
        stepInterval = runStepTime;
    } else if (speed > 0.0f && hasPath) {
        if (movePlayer && shootHit) {
            // Blocks a new strafe trigger for the 2 seconds until DisableIsDoingSomeThingCheck
            // clears it; without this, repeated travel calls would restart the animation.
            if (!isDoingSomeThing) {
                if (anim) {
                    anim->setInteger("AnimState", isLeftMovement ? 4 : 5);
                    anim->setTrigger(isLeftMovement ? "Right" : "Left");
                }
                stepInterval = runStepTime;
                isDoingSomeThing = true;
                startRoutine(DisableIsDoingSomeThingCheck());
            }
        } else {
            if (anim) anim->setInteger("AnimState", 1);
            stepInterval = walkStepTime;
        }
    } else {
        // Idle is held back while an attack runs, until attackTime has passed and while shootHit
        // is set, so the standing pose doesn't cut off an attack animation.
        if (attackFinished && attackTime < now() && !shootHit && anim) anim->setInteger("AnimState", 0);
        if (jumpPlayer && shootHit && !(isSimpleEnemy && beingHit())) {
            if (anim) {
                anim->setInteger("AnimState", 6);
                anim->setTrigger("Jump");
            }
            isJumping = true;
            startRoutine(DisableJumpStateEnemy());
        }
        // A negative interval means standing: footsteps fall silent and the model turns back to
        // idleYaw.
        stepInterval = -1.0f;
    }
}

engine::Routine AI::DisableIsDoingSomeThingCheck() {
    co_await engine::WaitForSeconds(2.0f);
    isDoingSomeThing = false;
}

engine::Routine AI::DisableJumpStateEnemy() {
    co_await engine::WaitForSeconds(1.5f);
    isJumping = false;
}

// ---- footsteps and model yaw ---------------------------------------------------------------------------

engine::Routine AI::PlayFootSteps() {
    while (true) {
        if (!footSteps.empty() && stepInterval > 0.0f && footstepsFx) {
            engine::AudioClip* clip = footSteps[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(footSteps.size())))];
            footstepsFx->setPitch(1.0f);
            footstepsFx->playOneShot(clip, footStepVol);
        }
        // The wait must stay in the loop even when silent, or the routine would never give control
        // back. The interval is read once per step, so a change from walking to running is heard
        // after the current wait ends.
        co_await engine::WaitForSeconds(stepInterval > 0.0f ? stepInterval : 0.0f);
    }
}

engine::Routine AI::UpdateModelYaw() {
    while (true) {
        const float goal = stepInterval > 0.0f ? movingYaw : idleYaw;
        // Scaling by frame time makes the turn independent of frame rate: from 0 to 90 degrees
        // takes half a second, in steps of 3.6 degrees at 0.02 s per frame.
        yawAmt = engine::Mathf::moveTowards(yawAmt, goal, kYawDegreesPerSecond * Time::deltaTime());
        if (engine::GameObject* model = objectWithAnims.get()) {
            model->transform().setLocalRotation(engine::Quaternion::euler(0.0f, yawAmt, 0.0f));
        }
        co_await engine::NextFrame{};
    }
}

// ---- turning ------------------------------------------------------------------------------------------

void AI::startTurn(Vector3 position, float speed, float seconds, bool attacking) {
    // The routine is started under a name so that an earlier turn can be stopped first; two
    // running together would both write the rotation and pull it in different directions.
    stopRoutine("RotateTowards");
    startRoutine("RotateTowards", RotateTowards(position, speed, seconds, attacking));
}

// Stands the agent still and turns the body for at most turnTimer seconds. While it runs, the aim
// may move: a lean object or a live target is read again per frame, and otherwise the position
// passed in is used.
engine::Routine AI::RotateTowards(Vector3 position, float rotationSpeed, float turnTimer, bool attacking) {
    if (dieCheck) co_return;
    const float started = now();
    SetSpeed(0.0f);
    if (agent) agent->stop();
    while (now() - started < turnTimer && !cancelRotate) {
        turning = true;
        AI* targetBrain = TargetAIComponent.get();
        if (pursueTarget && leanObject()) {
            position = leanObject()->transform().position();
        } else if (target && attacking && (targetIsPlayer() || (targetBrain && targetBrain->enabled()))) {
            lastVisibleTargetPosition =
                target->transform().position() + target->transform().up() * targetEyeHeight;
        } else {
            lastVisibleTargetPosition = position;
        }
        const Vector3 me = myTransform->position();
        const Vector3 aim = pursueTarget ? position : lastVisibleTargetPosition;
        if (aim.x == me.x || aim.z == me.z) break;
        // The height difference is dropped so the body stays upright when the aim is above or
        // below it.
        const engine::Quaternion look =
            engine::Quaternion::lookRotation(Vector3(aim.x - me.x, 0.0f, aim.z - me.z));
        // Covers a share of the remaining angle per frame: speed 10 at 0.02 s gives 0.2, so 90
        // degrees left become 72, then 57.6. The turn starts fast and eases out.
        const engine::Quaternion turned =
            engine::Quaternion::slerp(myTransform->rotation(), look, rotationSpeed * Time::deltaTime());
        myTransform->setRotation(engine::Quaternion::euler(0.0f, turned.eulerAngles().y, 0.0f));
        co_await engine::NextFrame{};
        // Death can come while the routine is suspended, so it is checked again before the
        // transform is touched.
        if (dieCheck) co_return;
    }
    turning = false;
    // The cancel request is used up here; left standing, it would end the next turn before its
    // first step.
    cancelRotate = false;
}

// ---- routes -------------------------------------------------------------------------------------------

engine::Ref<engine::GameObject> AI::PickNextWaypoint(engine::GameObject* /*currentWaypoint*/,
                                                     int curWaypointNumber) {
    WaypointGroup* group = waypointGroup.get();
    if (!group || group->wayPoints.empty()) return {};
    const int count = static_cast<int>(group->wayPoints.size());
    int next = 0;
    // The route runs to and fro instead of in a circle. With four points the order is 0, 1, 2, 3,
    // 2, 1, 0, 1; the end points flip countBackwards and are not visited twice in a row.
    if (countBackwards) {
        if (curWaypointNumber > 0) {
            next = curWaypointNumber - 1;
        } else {
            countBackwards = false;
            next = 1;
        }
    } else if (curWaypointNumber < count - 1) {
        next = curWaypointNumber + 1;
    } else {
        countBackwards = true;
        next = curWaypointNumber - 1;
    }
    // Catches a route of a single point, where the neighbour is -1 or 1, and a caller's number
    // beyond the list. The caller gets an empty reference and must cope with it.
    if (next < 0 || next >= count) {
        engine::Log::error("AI: waypoint {0} outside a route of {1} on '{2}'", next, count,
                           gameObject().name());
        return {};
    }
    return group->wayPoints[static_cast<std::size_t>(next)];
}

// ---- side-steps and the flight (physics steps) --------------------------------------------------------

void AI::sideStepStep() {
    if (!movingPlayer) return;
    const float t = engine::Mathf::clamp01(MovePlayerLeftRightTime * Time::deltaTime());
    myTransform->setLocalPosition(Vector3::lerp(myTransform->localPosition(), targetNewPos, t));
    if (Vector3::distance(myTransform->localPosition(), targetNewPos) < kSideStepArrival) {
        movingPlayer = false;
        // movingPlayer is already down here, so a simple enemy staggered on arrival loses this
        // shot; it isn't made up later.
        if (!(isSimpleEnemy && beingHit())) startRoutine(Shoot());
    }
}

void AI::fleeStep() {
    const float hp = hitPoints();
    if (enemyBehaviour == EnemyBehaviour::Coward && isSimpleEnemy && !gotLifeBackOnce && hp > 0.0f &&
        hp <= kFleeHitPoints && runnigForLifeFlag && !RunningForLife) {
        // Must be set before TravelToPoint, which begins the flight and the healing only when it
        // finds this flag and runnigForLifeFlag both up.
        RunningForLife = true;
        logState("fleeing");
        startRoutine(StandWatch());
        TravelToPoint(startPosition);
    }
}

// Runs for 10 seconds in total: the shield shows from 2 to 10, the healing effect from 7.5 to 10,
// and health is refilled at the end. An enemy killed in the meantime stays dead because hitPoints
// is tested after the last wait.
engine::Routine AI::RegenrateHealth(float /*unused*/) {
    co_await engine::WaitForSeconds(2.0f);
    if (HealthShield) HealthShield->setActive(true);
    co_await engine::WaitForSeconds(5.5f);
    if (RegenerateHealthEffect) RegenerateHealthEffect->setActive(true);
    co_await engine::WaitForSeconds(2.5f);
    if (HealthShield) HealthShield->setActive(false);
    if (RegenerateHealthEffect) RegenerateHealthEffect->setActive(false);
    CharacterDamage* d = CharacterDamageComponent.get();
    if (d && d->hitPoints > 0.0f) {
        d->hitPoints = d->initialHitPoints;
        d->ResetEnemyHealthBar();
        RunningForLife = false;
        gotLifeBackOnce = true;
        turning = false;
    }
}

// ---- followers ----------------------------------------------------------------------------------------

bool AI::jokeIsPlaying() const {
    return jokeFx && now() - jokePlaying <= jokeFx->length();
}

void AI::playVoiceLine(engine::AudioClip* a, engine::AudioClip* b) {
    if ((!a && !b) || jokeIsPlaying() || !vocalFx) return;
    engine::AudioClip* clip = engine::Random::value() < 0.5f ? a : b;
    // With one clip missing, the draw may land on the empty one; the other is then used, so a
    // single line still plays each time.
    if (!clip) clip = a ? a : b;
    vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
    vocalFx->setSpatialBlend(1.0f);
    vocalFx->playOneShot(clip, 1.0f);
}

void AI::CommandNPC() {
    if (dead()) return;
    if (jokeFx) {
        // Counted before the interval check below, because commands in quick succession are turned
        // away there and would not add up. With jokeActivate at 2, the first command gives 0 and
        // three quick repeats give 1, 2 and 3, so the fourth command plays a joke.
        jokeCount = (now() - talkedTime < kCommandInterval) ? jokeCount + 1 : 0;
        talkedTime = now();
        if (jokeCount > jokeActivate) {
            engine::AudioClip* joke = (jokeFx2 && engine::Random::value() < 0.5f) ? jokeFx2 : jokeFx;
            if (vocalFx) {
                vocalFx->setPitch(engine::Random::range(0.94f, 1.0f));
                vocalFx->setSpatialBlend(1.0f);
                vocalFx->playOneShot(joke, 1.0f);
            }
            jokePlaying = now();
            jokeCount = 0;
        }
    }
    if (now() - commandedTime < kCommandInterval) return;
    commandedTime = now();
    orderedMove = false;
    // A cancel left over from GoToPosition would otherwise end the turn started next at once.
    cancelRotate = false;
    if (attackFinished && !turning && playerObj)
        startTurn(playerObj->transform().position(), 10.0f, 2.0f, false);
    if (followPlayer) {
        // Staying makes the present spot the new home, the point the flight returns to.
        startPosition = myTransform->position();
        followPlayer = false;
        playVoiceLine(stayFx1, stayFx2);
    } else {
        followPlayer = true;
        playVoiceLine(followFx1, followFx2);
    }
}

// Moves the home point and ends a running turn; the agent itself gets no destination here.
void AI::GoToPosition(Vector3 position, bool runToPos) {
    if (dead()) return;
    startPosition = position;
    orderedMove = runToPos;
    cancelRotate = true;
}

// ---- bindable ---------------------------------------------------------------------------------------

void AI::ChangeFaction(int factionChange) {
    // The old target was chosen under the former faction, so it is dropped and has to be chosen
    // anew.
    target = nullptr;
    factionNum = factionChange;
}

// Ends the character without going through its hit points. dieCheck goes up first, since SetSpeed
// and RotateTowards stop working on it, and the registry is told before the object is destroyed.
// The delay of 2 leaves time for the death animation and sound.
void AI::SelfDestruct() {
    dieCheck = true;
    if (isFlyingEnemy && objectWithAnims) {
        if (auto* body = objectWithAnims->getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    }
    if (AnimatorComponent) AnimatorComponent->setEnabled(false);
    if (DeathAnimator) DeathAnimator->setEnabled(true);
    if (auto* source = getComponent<engine::AudioSource>(); source && DieSound)
        source->playOneShot(DieSound, 1.0f);
    if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(*this);
    engine::destroy(gameObject(), 2.0f);
}

void AI::PlayAlertSound() {
    if (tauntSnds.empty() || !vocalFx) return;
    vocalFx->setClip(
        tauntSnds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(tauntSnds.size())))]);
    vocalFx->play();
}

engine::Routine AI::ShotDelay(engine::AudioClip* clip) {
    if (vocalFx) vocalFx->setClip(clip);
    co_await engine::WaitForSeconds(3.0f);
    // The source is tested again because it may have gone during the 3 second wait.
    if (vocalFx) vocalFx->play();
}
