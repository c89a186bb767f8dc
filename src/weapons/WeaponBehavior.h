#pragma once
// One weapon of the arsenal: a component on a child of the weapon holder, with that weapon's animator. It
// holds the weapon's whole configuration and running state, turns the input record into fire requests by
// its fire mode, fires (rays with spread, pellets, damage routed by the layer of what was struck, or
// projectiles from a pool: grenades, launcher shells, arrows), pulls and releases grenades and bows, swings
// melee attacks, and reloads by magazine or shell by shell. Automatic fire keeps its rate on the audio
// clock. The player state, the view model, the shells and the enemies read its fields.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeapons;
class WeaponEffects;
class SmoothMouseLook;
class CameraControl;
class AmmoText;

class WeaponBehavior : public engine::Component {
  public:
    // ---- identity and ownership ----------------------------------------------------------------------
    std::string weaponName;
    int weaponNumber = 0;
    bool haveWeapon = false;
    bool unarmed = false;
    bool cycleSelect = true;
    bool droppable = true;
    bool dropWillDupe = false;  // a drop is refused (the weapon came from a pickup that stays)
    bool addsToTotalWeaps = true;
    const engine::ObjectTemplate* weaponDropObj = nullptr;  // the pickup thrown into the world on a drop
    bool isWeaponSniper = false;
    bool PistolSprintAnim = false;
    bool nonReloadWeapon = false;

    // ---- damage and ammunition -----------------------------------------------------------------------
    float damage = 10.0f;
    float initialDamage = 10.0f;
    float force = 200.0f;  // push on bodies that were hit
    float range = 100.0f;
    int bulletMask = -1;
    bool doReload = true;
    int bulletsPerClip = 30;
    int bulletsToReload = 30;  // below bulletsPerClip: reloads shell by shell
    int bulletsLeft = 0;
    int ammo = 150;
    int maxAmmo = 999;
    float reloadTime = 1.75f;

    // ---- fire modes and spread -----------------------------------------------------------------------
    float fireRate = 0.097f;
    bool semiAuto = false;
    bool burstFire = false;
    int burstShots = 3;
    bool fireModeSelectable = false;
    bool burstAndAuto = false;  // the mode cycle goes semi, burst, automatic
    bool fireModeState = true;  // the fire-mode input was up since the last switch
    float muzzleFlashReduction = 6.5f;
    int projectileCount = 1;
    float shotSpread = 0.0f;
    float shotSpreadAmt = 0.0f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float aimDirRecoilIncrease = 1.0f;
    double firingPauseMinimumTime = 0.05;  // a longer gap restarts the schedule; fireRate once readied
    double schedulingTime = 0.1;           // a shot is taken up to this much before its time
    float readyTime = 0.6f;
    float readyTimeAmt = 0.6f;
    bool useTracers = true;
    bool spawnShell = true;
    int projectilePoolIndex = 0;

    // ---- aiming and blocking -------------------------------------------------------------------------
    bool canZoom = true;
    float zoomFOV = 55.0f;
    bool zoomIsBlock = false;
    float blockDefenseAmt = 0.0f;
    float blockCoverage = 0.0f;
    bool onlyBlockMelee = false;
    bool hitCancelsBlock = false;
    engine::AudioClip* blockSound = nullptr;
    bool showAimingCrosshair = true;
    float zoomSensitivity = 0.5f;
    bool fpZoomForTp = false;

    // ---- view model (read by the weapon view) --------------------------------------------------------
    float zoomFOVTp = 0.0f;
    float zoomFOVDz = 53.0f;
    float verticalDZUpper = 31.0f, verticalDZLower = 12.0f, horizontalDZ = 48.0f;
    float unzoomXPosition = -0.02f, unzoomYPosition = 0.0127f, unzoomZPosition = 0.0f;
    float zoomXPosition = -0.07f, zoomYPosition = 0.032f, zoomZPosition = 0.0f;
    float backstabXPosition = -0.07f, backstabYPosition = 0.032f, backstabZPosition = 0.0f;
    float crouchWalkYPosition = -0.01f, crouchYPosition = -0.005f, crouchXPosition = -0.005f;
    float walkYPosition = -0.008f;
    float sprintXPosition = 0.075f, sprintYPosition = 0.0075f, sprintZPosition = 0.0f;
    engine::Vector3 walkBobAngles{1.0f, 1.0f, 1.0f}, walkBobPosition{1.0f, 1.0f, 1.0f};
    engine::Vector3 sprintBobAngles{1.0f, 1.0f, 1.0f}, sprintBobPosition{1.0f, 1.0f, 1.0f};
    engine::Vector3 zoomBobAngles{1.0f, 1.0f, 1.0f}, zoomBobPosition{1.0f, 1.0f, 1.0f};
    engine::Vector3 crouchBobAngles{1.0f, 1.0f, 1.0f}, crouchBobPosition{1.0f, 1.0f, 1.0f};
    engine::Vector3 proneBobAngles{1.0f, 1.0f, 1.0f}, proneBobPosition{1.0f, 1.0f, 1.0f};
    float swayAmountUnzoomed = 1.0f, swayAmountZoomed = 1.0f;
    float idleSwayAmt = 1.0f, swimIdleSwayAmt = 1.0f, zoomIdleSwayAmt = 1.0f;
    float strafeSideUnzoom = 0.5f, strafeSideZoom = 0.2f, strafeSideSprint = 0.2f;
    float kickBackAmtUnzoom = -0.025f, kickBackAmtZoom = -0.0175f;
    float pullBackAmt = 0.0f;  // pull-back of a drawn bow or grenade
    bool shootFromBlock = false;
    float randZkick = 0.0f;  // roll kick of the last shot, the weapon holder rolls by it while shooting
    float pointRange1Cam = 0.2f, pointRange2Cam = 8.0f;  // the flashlight's point light, by camera setup

    // ---- shading: the model darkens while the sun is hidden from the camera ----------------------------
    bool shadeWeapon = false;
    bool manualShadingMode = false;  // `shaded` is set by hand, not by the line to the sun
    bool shaded = false;
    engine::Ref<engine::GameObject> sunLightObj;  // copied from the arsenal
    engine::Vector3 litPos;
    engine::Ref<engine::Renderer> ignoreMeshShading;  // a renderer of the model kept out of the shading
    std::vector<engine::MaterialPtr> materialList;    // the model's own material copies
    float updateInterval = 0.25f;                     // seconds between two lines to the sun
    float lastUpdate = 0.0f;
    engine::Color shadeColor{0.5f, 0.5f, 0.5f, 1.0f};  // copied from the arsenal
    engine::Color smoothedColor{1.0f, 1.0f, 1.0f, 1.0f};

    // ---- flashlight ------------------------------------------------------------------------------------
    bool useLight = false;
    engine::Ref<engine::GameObject> lightBaseObj;  // its rotation aims the spot in first person
    bool flipLightFacing = false;                  // the spot faces the other way about the up axis
    bool useZoomSwitch = false;                    // the zoom press toggles the light
    bool lightOn = false;
    engine::Ref<engine::Renderer> lightConeMesh;
    engine::Ref<engine::Light> spot;
    engine::Ref<engine::Light> point;
    // The cone, the spot and the point light on or off together.
    void switchLight(bool on);

    // ---- the model's roll in the view ----------------------------------------------------------------
    engine::Ref<engine::GameObject> weaponMesh;  // the model
    engine::Vector3 weaponMeshInitalPos;
    float weapRollAmt = 1.0f, rollAngleVel = 0.0f, weapRollAmtSmoothed = 0.0f, strafeSmoothed = 0.0f;
    float rollRot = 0.0f, rollNeutralAngle = 0.0f, initialRollAngle = 0.0f;
    float rollSwayAmt = 30.0f;  // degrees of roll per unit of sideways sway
    float strafeRoll = 0.5f;    // degrees of roll per unit of strafe input
    float blockRoll = 30.0f, backstabRoll = 30.0f;
    engine::Vector3 gunAngleVel, gunAnglesTarget, gunAngles;

    // ---- camera kick of a shot (the weapon's fire clip calls WeaponKick) ------------------------------
    float kickUp = 7.0f, kickSide = 2.0f, kickRoll = 15.0f;
    float kickUpAmt = 0.0f, kickSideAmt = 0.0f, kickRollAmt = 0.0f;
    engine::Quaternion kickRotation;
    bool useViewClimb = false;  // the kick also climbs the view through the look's recoil
    float viewClimbUp = 1.0f, viewClimbSide = 1.0f, viewClimbRight = 0.75f;
    float viewKickIncrease = 1.75f;

    // ---- melee ---------------------------------------------------------------------------------------
    float meleeSwingDelay = 0.0f;     // above 0: a melee weapon (no clip, no flash, no shell, no ray)
    bool meleeActive = false;         // a melee attack runs
    bool offhandMeleeAttack = false;  // the melee input attacks with this weapon
    float meleeAttackTime = 0.3f;     // how long an attack lasts; also its cool-down
    bool allowDownwardMelee = true;   // melee also while looking down past -70 degrees
    bool meleeIfNoAmmo = false;       // with clip and reserve empty, a fire press attacks instead
    float lastMeleeTime = 0.0f;
    bool meleeBlendState = false;
    bool swingSide = false;  // read by the body model
    engine::AudioClip* meleeSnd = nullptr;

    // ---- hold-and-release weapons (grenades, bows) ----------------------------------------------------
    bool fireOnRelease = false;
    bool fireOnReleaseState = false;  // a pull is in progress
    bool doReleaseFire = false;       // the release came and the shot is due
    float pullTime = 0.5f;            // shortest pull
    float pullTimer = 0.0f;           // when the pull began
    float releaseTime = 0.5f;         // from the release to the shot
    float maxHoldTime = 3.0f;         // longest hold that counts
    float fireHoldTimer = 0.0f;       // seconds held
    float fireHoldMult = 0.0f;        // how far the hold went, 0..1
    bool pullAnimState = false;
    bool releaseAnimState = false;
    bool doCamPullAnim1 = false, doCamPullAnim2 = false, doCamReleaseAnim1 = false, doCamReleaseAnim2 = false;
    float CamPullAnim1speed = 1.0f, CamPullAnim2speed = 1.0f, CamReleaseAnim1speed = 1.0f,
          CamReleaseAnim2speed = 1.0f;
    float fuseTime = 2.0f;                             // a grenade thrown without hold
    int GrenadeMaxFuseTime = 5;                        // whole seconds after which a held grenade lets go
    engine::Ref<engine::GameObject> grenadeTimerText;  // shown while a grenade is held, optional
    engine::AudioClip* pullSnd = nullptr;
    float offhandThrowReadyMod = 0.4f;  // the ready time after an off-hand throw, as a fraction
    bool isOffhandThrow = false;        // the next readying follows an off-hand throw

    // ---- projectiles ---------------------------------------------------------------------------------
    float projectileForce = 0.0f;  // launch impulse
    float projectileForceAmt = 0.0f;
    float projSpawnForward = 0.5f;  // spawn distance ahead of the launch reference
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::Rigidbody> projBody;
    engine::Ref<engine::GameObject> rpgBomb;  // a launcher's loaded shell: hidden as it fires, optional
    bool useWeaponKick = true;                // the model's "Fire" trigger at each shot

    // ---- shells --------------------------------------------------------------------------------------
    int shellRBPoolIndex = 0;
    float shellRotateUp = 0.0f;
    float shellRotateSide = 0.0f;
    int shellDuration = 5;
    engine::Ref<engine::GameObject> shellEjectPosition;      // where shells leave; its parent holds them
    engine::Ref<engine::GameObject> shellEjectPositionZoom;  // while aiming, optional
    engine::Ref<engine::GameObject> shellEjectPos;           // the one of the last shell
    engine::Ref<engine::GameObject> shell;                   // the last shell
    engine::Vector3 shellEjectDirection;
    engine::Vector3 shellScale{1.0f, 1.0f, 1.0f};
    float shellEjectDelay = 0.0f;
    float shellForce = 0.2f;
    float shellUp = 0.75f, shellSide = 1.0f, shellForward = 0.1f;
    bool shellMissingLogged = false;  // a missing eject point or pool is reported once, not every shot

    // ---- tracers ---------------------------------------------------------------------------------------
    engine::Vector3 tracerOffset;  // from the camera: right, up, and along the aim
    float tracerDist = 3.0f, tracerSwimDist = 1.0f, tracerDistTp = 3.0f;

    // ---- muzzle flash, light and smoke ---------------------------------------------------------------
    engine::Ref<engine::GameObject> muzzleFlash;  // the flash quad, optional
    engine::Color muzzleFlashColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Ref<engine::GameObject> muzzleLightObj;  // optional
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100.0f;
    engine::Ref<engine::Renderer> FPmuzzleRenderer;
    engine::Ref<engine::Renderer> muzzleRendererComponent;  // the one of the current view
    engine::Ref<engine::Light> muzzleLightComponent;
    float smokeForward = 0.15f;
    bool useMuzzleSmoke = true;
    engine::Ref<engine::ParticleSystem> muzzleSmokeParticles;  // optional
    engine::Vector3 muzzleSmokeOffset;
    engine::Color muzzleSmokeColor{1.0f, 1.0f, 1.0f, 1.0f};
    float muzzleSmokeAlpha = 0.25f;
    bool useBarrelSmoke = true;
    engine::Ref<engine::ParticleSystem> barrelSmokeParticles;  // optional
    engine::Vector3 barrelSmokeOffset;
    float barrelSmokeDuration = 0.35f;  // from the shot; the smoke starts 0.45 s after it
    bool barrelSmokeActive = false;

    // ---- sounds --------------------------------------------------------------------------------------
    engine::AudioClip* fireSnd = nullptr;
    engine::AudioClip* reloadSnd = nullptr;
    engine::AudioClip* reloadLastSnd = nullptr;  // the last shell; the reload sound when there is none
    engine::AudioClip* noammoSnd = nullptr;
    float fireVol = 0.9f;
    engine::AudioClip* readySnd = nullptr;
    float firePitch = 1.0f;
    bool initialSilentShots = false;
    bool silentShots = false;

    // ---- running state -------------------------------------------------------------------------------
    float startTime = 0.0f;  // when the weapon was readied
    float shootStartTime = -16.0f;
    bool shooting = false;
    bool canShoot = true;
    bool semiState = false;
    bool burstState = false;
    bool burstHold = false;
    int burstShotsFired = 0;
    int bulletsJustFired = 0;
    int bulletsReloaded = 0;
    // The shot clock: the audio clock for fast weapons, else the game clock.
    double lastFireTime = 0.0;
    double nextFireTime = 0.0;
    double time = 0.0;     // the shot clock at the last fire request
    double oldTime = 0.0;  // the audio clock remembered while the fire input is up
    float oldTimeChecked = 0.0f;
    bool audioDisabled = false;  // shots are timed by the game clock
    float reloadStartTime = -16.0f;
    float reloadEndTime = -16.0f;
    float reloadLastStartTime = -16.0f;
    float reloadLastTime = 1.2f;
    float releaseTimer = 0.0f;
    float shakeMagnitude = 0.05f;
    bool cantFireState = true;
    bool sprintState = true;         // false while in the sprint pose
    bool sprintAnimState = false;    // the model is in its lowered (sprinting) move
    float recoveryTime = 0.0f;       // when the sprint pose ended
    float recoveryTimeAmt = 0.4f;    // a shot waits this long after the sprint pose (0.2 for pistols)
    bool sprintReloadState = false;  // the reload was asked for (or already completed by a cancel)
    int hitCount = 0;
    engine::Vector3 direction;            // the last shot direction
    engine::Vector3 lookDirection;        // third-person aim of the last shot
    engine::Vector3 weaponLookDirection;  // from the camera to the point 20 m along the holder's aim

    // ---- third person (the body model reads and writes these) -----------------------------------------
    engine::Ref<engine::Animator> PlayerModelAnim;  // the character's animator, handed over by the body model
    engine::Ref<engine::Animator> tpPistolAnim;     // editor: the hand-held model's own animator
    engine::Ref<engine::Animator> tpShotgunAnim;  // editor: present on long guns with a shell-by-shell reload
    engine::Ref<engine::Animator> tpBowAnim;      // editor
    // The third-person animation types of `tpWeaponAnimType` (2 is the second melee type).
    struct TpAnimType {
        static constexpr int unarmed = 0, swing = 1, pistol = 3, longGun = 5, bow = 6, throwing = 7;
    };
    int tpWeaponAnimType = TpAnimType::unarmed;
    bool tpUseShotgunAnims = false;
    bool tpOffhandMeleeIsBash = false;
    float tpSwingTimeL = 0.14f;
    float tpSwingTimeR = 0.25f;
    bool disableFiring = false;  // set by the body model while it lies down or gets up
    bool muzzActive = true;      // the third-person muzzle effects may show
    engine::Ref<engine::Renderer> TPmuzzleRenderer;
    engine::Ref<engine::GameObject> thirdPersonSmokePos;
    engine::Ref<engine::GameObject> shellEjectPositionTP;

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::GameObject> mainCamTransform;  // the main camera, for its placement
    engine::Ref<AmmoText> AmmoText1;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::Animator> AnimatorComponent;
    engine::Ref<engine::Animator> CameraAnimatorComponent;
    engine::Ref<engine::AudioSource> firefx;
    engine::Ref<engine::AudioSource> otherfx;
    engine::Ref<engine::AudioSource> autoFireAsource1;  // scheduled fire sounds alternate between these
    engine::Ref<engine::AudioSource> autoFireAsource2;
    bool curAutofireAsource = false;

    // ---- firing --------------------------------------------------------------------------------------
    // Readies the weapon each time the arsenal selects it.
    void InitializeWeapon();
    // One fire request: fires one shot when every gate passes.
    void Fire();
    engine::Routine FireOneShot();
    // One muzzle flash with its light and smoke; fades out in the weapon's frame.
    engine::Routine MuzzFlash();
    // One tracer of a shot, 0.1 s after it, once the third-person muzzle may show it.
    engine::Routine EmitTracers(engine::Vector3 shotDirection);
    // One shell from the shell pool, thrown out of the eject point, once the third-person muzzle may show it.
    engine::Routine SpawnShell();
    // Kicks the camera up and aside and picks the roll kick; an animation event of the fire clip calls it.
    void WeaponKick();
    // Smoke curling from the barrel a moment after a shot; an animation event of the fire clip starts it.
    engine::Routine BarrelSmoke();
    // One shot direction with spread, in world space (not normalised).
    engine::Vector3 SprayDirection();
    // Push, damage by the layer of what was struck, and impact effects for one ray hit.
    void HitObject(const engine::RaycastHit& hit, engine::Vector3 direction);
    // Schedules the fire sound at playTime on the audio clock, alternating two sources so that no tail
    // is cut.
    void PlayerAltAutoFireSources(double playTime);

    // ---- reloading -----------------------------------------------------------------------------------
    engine::Routine Reload();
    // Starts a reload when the weapon can reload; true when it started one.
    bool CheckForReload();
    // Ends a grenade or bow pull without releasing it (the walker lowers the weapon).
    void CancelWeaponPull(bool neutralAnim = false);

    // ---- the injection's animation events -------------------------------------------------------------
    engine::AudioClip* injectionSound = nullptr;
    void pickupInjection();
    void playInjectionSound();
    // Time scale back to 1, then the arsenal returns to the weapon before the injection.
    void Injected();

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;  // the model's pose in the view, after every frame's updates

  private:
    bool reloading() const;
    bool ready() const;
    // The weapon's own animator is past 0.65 of its current state (the model has come to rest), or the
    // weapon has no animator to wait for.
    bool animatorSettled() const;
    // A reload's time has passed since the last shell went in.
    bool lastShellHadItsTime() const;
    // In third person the body model holds the muzzle effects back (muzzActive clear) unless a reload runs.
    bool muzzleHeldBack() const;
    void cacheReferences();
    void fireByMode();
    void updatePose();
    void switchFireMode();
    // The model's lowered move while the weapon is blocked on the move, and back.
    void updateSprintAnimation();
    void cancelReload();
    // The clip filled from the reserve, or the whole reserve when it is short.
    void fillMagazine();
    // The gameplay manager's offer to buy ammunition.
    void askForAmmo();
    void holdAndRelease();
    void meleeInput();
    // Launches one projectile of a shot from the launch reference (world pose).
    void launchProjectile(engine::Transform& reference);
    // Every updateInterval the line from below the camera to the sun; the model's colour eases to the shade
    // or to white.
    void updateShading();
    // The flashlight follows the view (or the body in third person) and its input toggles it.
    void updateFlashlight();
    // The flash fades and the muzzle light dims after a shot; the renderer of the current view shows it.
    void updateMuzzleEffects();
    // The muzzle's renderer and light, and the model's resting roll and place.
    void findViewParts();
    // The weapon node's angles and the model's roll with the sway, the strafe, the bob and a block.
    void updateModelPose();
    // Where muzzle or barrel smoke shows: in front of the camera, offset to the barrel unless aiming.
    engine::Vector3 smokePosition(engine::Vector3 offset, bool atCamera) const;
    bool referencesReady_ = false;
};
