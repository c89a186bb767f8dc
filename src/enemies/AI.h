#pragma once
// The brain of one dinosaur (or of a friendly character). It sits on the enemy's root beside the
// navigation agent, the hit points (CharacterDamage), one LocationDamage per body part and the attacks
// (NPCAttack). It stands watch or patrols, notices the player by sight and hearing, asks the registry for
// targets, hunts on the navigation mesh, turns, attacks, gives up, and a cowardly simple enemy runs home
// once to recover. Everything is driven by timed routines on scaled time, so pausing freezes it.
//
// Movement, animation states, turning, side-steps, jumps, the flight and the follower commands live in
// AIMovement.cpp; set-up, the loops and perception in AI.cpp.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class CharacterDamage;
class FPSRigidBodyWalker;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class PlayerWeapons;
class WaypointGroup;
class WeaponBehavior;

enum class EnemyBehaviour { Coward = 0, Brave = 1 };
enum class FollowType { Player = 0, Others = 1 };

class AI : public engine::Component {
  public:
    // ---- tuning of the rules below ------------------------------------------------------------------
    static constexpr float kPassInterval = 0.3f;        // seconds between passes of the loops
    static constexpr float kAlarmSeconds = 6.0f;        // search time after a sighting, a shot or a hit
    static constexpr float kHitRangeFactor = 6.0f;      // engage range multiplier after a hit
    static constexpr float kFleeHitPoints = 50.0f;      // a cowardly simple enemy flees at or below this
    static constexpr float kBehindDot = -0.45f;         // "seen from behind" threshold
    static constexpr float kHuntAttackRange = 2048.0f;  // engage range of a hunting enemy
    static constexpr int kSearchMask = engine::LayerMask::fromLayers({0, 10, 11, 13, 20});

    // ---- identity (editor) ---------------------------------------------------------------------------
    int factionNum = 1;
    EnemyBehaviour enemyBehaviour = EnemyBehaviour::Coward;
    bool isSimpleEnemy = false;
    bool isFlyingEnemy = false;
    bool ignoreFriendlyFire = false;
    FollowType followType = FollowType::Player;
    engine::Ref<engine::GameObject> othersTransform;

    // ---- initial behaviour (editor) ------------------------------------------------------------------
    bool huntPlayer = false;
    bool standWatch = false;
    engine::Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;  // counted from 1
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    float randomSpawnChance = 1.0f;

    // ---- movement (editor) ---------------------------------------------------------------------------
    float runSpeed = 6.0f;
    float walkSpeed = 1.0f;
    float speedAmt = 1.0f;
    float pickNextDestDist = 2.5f;
    float idleYaw = 0.0f;
    float movingYaw = 0.0f;
    float walkStepTime = 1.0f;
    float runStepTime = 1.0f;
    bool movePlayer = false;
    bool jumpPlayer = false;
    float EnemyZLeftMovement = 10.0f;
    float EnemyZRightMovement = 10.0f;
    float MovePlayerLeftRightTime = 0.1f;

    // ---- senses and attack (editor) ------------------------------------------------------------------
    float shootRange = 15.0f;
    float attackRange = 30.0f;
    float listenRange = 30.0f;
    float sneakRangeMod = 0.4f;
    float shootAngle = 3.0f;
    float eyeHeight = 0.4f;
    float delayShootTime = 0.35f;
    float shotDuration = 0.0f;

    // ---- voice and sounds (editor) -------------------------------------------------------------------
    float vocalVol = 0.7f;
    std::vector<engine::AudioClip*> tauntSnds;
    float tauntDelay = 2.0f;
    float tauntChance = 0.5f;
    float tauntVol = 0.7f;
    bool cancelAttackTaunt = false;
    std::vector<engine::AudioClip*> alertSnds;
    float alertVol = 1.0f;
    std::vector<engine::AudioClip*> footSteps;
    float footStepVol = 0.5f;
    engine::AudioClip* stayFx1 = nullptr;
    engine::AudioClip* stayFx2 = nullptr;
    engine::AudioClip* followFx1 = nullptr;
    engine::AudioClip* followFx2 = nullptr;
    engine::AudioClip* moveToFx1 = nullptr;
    engine::AudioClip* moveToFx2 = nullptr;
    engine::AudioClip* jokeFx = nullptr;
    engine::AudioClip* jokeFx2 = nullptr;
    int jokeActivate = 33;

    // ---- followers (editor) --------------------------------------------------------------------------
    bool followOnUse = false;
    bool leadPlayer = false;

    // ---- regeneration and death presentation (editor) ------------------------------------------------
    engine::Ref<engine::GameObject> RegenerateHealthEffect;
    engine::Ref<engine::GameObject> HealthShield;
    engine::AudioClip* DieSound = nullptr;
    engine::Ref<engine::Animator> DeathAnimator;
    bool drawDebugGizmos = false;

    // ---- references (set when enabled) ---------------------------------------------------------------
    engine::Ref<engine::GameObject> objectWithAnims;  // the animated model; the own object when empty
    engine::Transform* myTransform = nullptr;
    engine::Vector3 upVec = engine::Vector3::up();
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    std::vector<engine::Ref<NPCAttack>> NPCAttackComponent;
    engine::Ref<CharacterDamage> CharacterDamageComponent;
    engine::Ref<NPCRegistry> NPCRegistryComponent;
    engine::Ref<engine::GameObject> NPCMgrObj;
    engine::Ref<NPCSpawner> NPCSpawnerComponent;
    engine::Ref<AI> TargetAIComponent;
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool collisionState = false;
    engine::Ref<engine::Animator> AnimatorComponent;
    engine::Ref<engine::AudioSource> vocalFx;
    engine::Ref<engine::AudioSource> footstepsFx;
    engine::Ref<engine::GameObject> FreeplayStartPos;

    // ---- target -------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> target;
    float targetEyeHeight = 0.0f;
    bool targetVisible = false;
    engine::Vector3 targetPos;
    float targetDistance = 0.0f;
    engine::Vector3 targetDirection;
    engine::Vector3 lastVisibleTargetPosition;
    bool pursueTarget = false;
    bool sightBlocked = false;
    bool playerIsBehind = false;
    std::vector<engine::RaycastHit> hits;
    engine::RaycastHit attackHit;
    int searchMask = kSearchMask;

    // ---- hearing and alarm --------------------------------------------------------------------------
    bool heardPlayer = false;
    bool heardTarget = false;
    float timeout = 0.0f;
    bool damaged = false;
    bool playerAttacked = false;
    float attackedTime = -16.0f;
    bool alertTaunt = false;
    float lastTauntTime = 0.0f;

    // ---- attack -------------------------------------------------------------------------------------
    float attackRangeAmt = 30.0f;
    float attackTime = -16.0f;
    bool attackFinished = true;
    bool isShooting = false;
    bool shootHit = false;

    // ---- movement and animation ---------------------------------------------------------------------
    engine::Vector3 startPosition;
    engine::Ref<engine::GameObject> curWayPoint;
    bool countBackwards = false;
    bool orderedMove = false;
    bool followPlayer = false;
    bool followed = false;
    float lastRunTime = 0.0f;
    float commandedTime = 0.0f;
    float talkedTime = 0.0f;
    int jokeCount = 0;
    float jokePlaying = 0.0f;
    bool turning = false;
    bool cancelRotate = false;
    float stepInterval = -1.0f;
    float yawAmt = 0.0f;
    bool movingPlayer = false;
    bool isLeftMovement = false;
    engine::Vector3 leftPos;
    engine::Vector3 rightPos;
    engine::Vector3 targetNewPos;
    engine::Vector3 currentPos;
    bool isJumping = false;
    bool isDoingSomeThing = false;
    bool animInit = false;
    bool animInitialized = false;

    // ---- life ---------------------------------------------------------------------------------------
    bool spawned = false;
    float spawnTime = 0.0f;
    bool dieCheck = false;
    bool RunningForLife = false;
    bool runnigForLifeFlag = true;
    bool gotLifeBackOnce = false;

    // ---- commands others call -----------------------------------------------------------------------
    // The player's use press on a friendly character: follow or stay (and the joke counter).
    void CommandNPC();
    // Ordered move to a point (registry's group move, wave spawner, move triggers).
    void GoToPosition(engine::Vector3 position, bool runToPos);
    void ChangeFaction(int factionChange);
    void SelfDestruct();

    // ---- behaviour ----------------------------------------------------------------------------------
    // Stops every routine and starts the loop the settings choose (watch, patrol or hunt).
    void SpawnNPC();
    engine::Routine StandWatch();
    engine::Routine Patrol();
    engine::Routine AttackTarget();
    engine::Routine Shoot();
    // Perception: hearing, leaning and the sight ray; sets target, targetVisible and the alarms.
    void CanSeeTarget();
    void SearchTarget(engine::Vector3 position);
    void InitializeAnim();

    // ---- movement (AIMovement.cpp) ------------------------------------------------------------------
    void TravelToPoint(engine::Vector3 position);
    void SetSpeed(float speed);
    engine::Routine RotateTowards(engine::Vector3 position, float rotationSpeed, float turnTimer,
                                  bool attacking);
    engine::Ref<engine::GameObject> PickNextWaypoint(engine::GameObject* currentWaypoint,
                                                     int curWaypointNumber);
    engine::Routine RegenrateHealth(float unused);
    engine::Routine UpdateModelYaw();
    engine::Routine PlayFootSteps();
    engine::Routine DisableIsDoingSomeThingCheck();
    engine::Routine DisableJumpStateEnemy();
    void PlayAlertSound();
    engine::Routine ShotDelay(engine::AudioClip* clip);

    // ---- small helpers others use -------------------------------------------------------------------
    // The player's eye height above its position: a quarter of its capsule's height.
    float playerEyeHeight() const;
    // The player's lean point object (the walker's leanObj), or null.
    engine::GameObject* leanObject() const;
    // Whether the target is the player or the player's lean point.
    bool targetIsPlayer() const;
    // The eye point: position + up × eyeHeight.
    engine::Vector3 eyePoint() const;
    // The hits of a sight or attack ray against searchMask, nearest first, as far as their walks read
    // them: those walks stop at the first hit that is not part of this enemy, so when the nearest hit
    // is such a hit it is the only one returned (a pack between the enemy and its target then costs one
    // hit, not one per dinosaur on the way).
    std::vector<engine::RaycastHit> rayHits(engine::Vector3 origin, engine::Vector3 direction,
                                            float length) const;
    // "Raptor#12": the object's name and id, for log lines.
    std::string label() const;
    // Writes "<label>: <state>" when the behaviour state changes (watching, patrolling, hunting,
    // attacking, fleeing, dead).
    void logState(const char* state);

    // ---- lifecycle ----------------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    void findPlayer();
    void engageRangeAndCollisions();
    void stopMoving();
    void startTurn(engine::Vector3 position, float speed, float seconds, bool attacking);
    void playVoiceLine(engine::AudioClip* a, engine::AudioClip* b);
    bool jokeIsPlaying() const;
    float hitPoints() const;
    // Dead by the physics step's check, or killed since (a ragdoll death disables the brain at once, so
    // its physics step never sees the hit points).
    bool dead() const;
    bool beingHit() const;
    void sideStepStep();
    void fleeStep();
    engine::AudioSource& addSource(float volume);

    engine::Ref<engine::GameObject> rainyStartPos_;  // the sniper mode's free-play marker
    bool markerWarned_ = false;
    const char* loggedState_ = nullptr;
};
