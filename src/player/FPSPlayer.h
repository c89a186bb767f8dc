#pragma once
// The player's state, beside the input record and the walker on the player object: hit points and their
// readouts, every kind of damage and its reaction (block, pain flash, pain sound, camera kick), death,
// healing and regeneration, bullet time, the aim-down-sights state, the crosshair and the hit marker, and the
// use ray (pickups, orders to friendly characters) with the automatic aim check.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Ironsights;
class InputControl;
class FPSRigidBodyWalker;
class PlayerWeapons;
class WeaponBehavior;
class SmoothMouseLook;
class WeaponEffects;
class WeaponPivot;
class CameraControl;
class PainFade;
class HealthText;
class LevelLoadFade;
class NPCRegistry;
class AI;
class MainMenu;

class FPSPlayer : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kPainFlashLength = 0.75f;
    static constexpr float kHealEffectTime = 3.0f;
    static constexpr float kHitMarkerTime = 0.3f;
    static constexpr float kBulletTimeEase = 3.0f;  // time scale change per second toward its target

    // ---- health and readouts -------------------------------------------------------------------------
    float hitPoints = 100.0f;
    float maximumHitPoints = 100.0f;
    bool showHealth = true;
    bool showAmmo = true;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    bool regenerateHealth = false;
    float maxRegenHealth = 100.0f;
    float healthRegenDelay = 7.0f;
    float healthRegenRate = 25.0f;
    float timeLastDamaged = 0.0f;
    engine::Ref<engine::GameObject> healthUiObj;
    engine::Ref<engine::GameObject> healthUiObjText;
    engine::Ref<::HealthText> HealthText;  // readouts found on the two objects above
    engine::Ref<::HealthText> HealthText2;
    engine::Ref<engine::Image> healthUiImage;
    engine::Ref<engine::GameObject> HealthEffect;
    engine::Ref<engine::GameObject> ammoUiObj;

    // ---- hunger and thirst (kept, never drained) -----------------------------------------------------
    bool usePlayerHunger = false;
    float maxHungerPoints = 100.0f, hungerInterval = 7.0f, hungerPoints = 0.0f, lastHungerTime = 0.0f,
          lastStarveTime = 0.0f, starveInterval = 3.0f, starveDmgAmt = -5.0f;
    bool usePlayerThirst = false;
    float maxThirstPoints = 100.0f, thirstInterval = 7.0f, thirstPoints = 0.0f, lastThirstTime = 0.0f,
          lastThirstDmgTime = 0.0f, thirstDmgInterval = 3.0f, thirstDmgAmt = -5.0f;

    // ---- damage reaction -----------------------------------------------------------------------------
    engine::Color PainColor{1.0f, 0.0f, 0.0f, 0.45f};
    engine::Color painFadeColor;
    engine::Ref<engine::GameObject> painFadeObj;
    engine::Ref<PainFade> painFadeComponent;
    float painScreenKickAmt = 0.016f;
    float gotHitTimer = -1.0f;
    bool blockState = false;
    float blockAngle = 0.0f;
    engine::Ref<engine::GameObject> blockParticles;
    float blockParticlesPos = 0.0f;

    // ---- sounds --------------------------------------------------------------------------------------
    engine::AudioClip* painLittle = nullptr;
    engine::AudioClip* painBig = nullptr;
    engine::AudioClip* painDrown = nullptr;
    engine::AudioClip* gasp = nullptr;
    engine::AudioClip* catchBreath = nullptr;
    engine::AudioClip* die = nullptr;
    engine::AudioClip* dieDrown = nullptr;
    engine::AudioClip* jumpfx = nullptr;
    engine::AudioClip* enterBulletTimeFx = nullptr;
    engine::AudioClip* exitBulletTimeFx = nullptr;
    engine::AudioClip* hitMarker = nullptr;
    engine::Ref<engine::AudioSource> otherfx;  // pain, death and bullet-time sounds
    engine::Ref<engine::AudioSource> hitmarkfx;

    // ---- bullet time ---------------------------------------------------------------------------------
    bool allowBulletTime = true;
    bool bulletTimeActive = false;
    float bulletTimeSpeed = 0.35f;
    float sloMoMoveSpeed = 2.0f;
    bool bullettimefxstate = false;
    float initialFixedTime = 0.02f;

    // ---- aiming and crosshair ------------------------------------------------------------------------
    bool zoomed = false;
    float zoomStart = -2.0f;
    float zoomEnd = 0.0f;
    bool zoomStartState = false;
    bool zoomEndState = false;
    float zoomStopTime = 0.0f;
    bool zoomBtnState = true;
    float zoomDelay = 0.4f;
    bool crosshairEnabled = true;
    bool crosshairVisibleState = true;
    bool useSwapReticle = true;
    engine::Sprite* aimingReticle = nullptr;
    engine::Sprite* hitmarkerReticle = nullptr;
    engine::Sprite* pickupReticle = nullptr;
    engine::Sprite* swapReticle = nullptr;
    engine::Sprite* noPickupReticle = nullptr;
    engine::Sprite* pickupTex = nullptr;  // the icon chosen for the usable object in reach
    engine::Color pickupReticleColor = engine::Color::white();
    engine::Color reticleColor = engine::Color::white();
    engine::Color initialReticleColor = engine::Color::white();
    engine::Color hitmarkerColor = engine::Color::white();
    engine::Ref<engine::GameObject> crosshairUiObj;
    engine::Ref<engine::Image> crosshairUiImage;
    engine::Ref<engine::GameObject> hitmarkerUiObj;
    engine::Ref<engine::Image> hitmarkerUiImage;
    engine::Ref<engine::RectTransform> crosshairUiRect;
    engine::Ref<engine::RectTransform> hitmarkerUiRect;
    engine::Vector3 camCrosshairPos{0.5f, 0.5f, 0.0f};  // viewport position of the crosshair
    bool raycastCrosshair = false;  // place the crosshair where the weapon's aim meets the world
    float hitTime = -10.0f;
    bool hitMarkerState = false;
    bool dzAiming = false;
    bool canBackstab = false;

    // ---- use and automatic aim -----------------------------------------------------------------------
    int rayMask = -1;
    float reachDistance = 2.1f;
    int injectionDistance = 25;
    float waitTime = 0.0f;
    float usePressTime = 0.0f;
    float useReleaseTime = -8.0f;
    bool pickUpBtnState = true;
    float moveCommandedTime = 0.0f;  // the last group move order to the following characters

    // ---- other ---------------------------------------------------------------------------------------
    bool restarting = false;
    bool removeTemplateRoot = true;  // the rig's template root dissolves when the player starts
    bool menuDisplayed = false;
    float menuTime = 1.0f;
    float pauseTime = 1.0f;
    bool paused = false;
    bool pauseHidesCursor = true;

    // ---- cached components and objects ---------------------------------------------------------------
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<WeaponPivot> WeaponPivotComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<NPCRegistry> NPCRegistryComponent;
    engine::Ref<AI> AIComponent;              // the character the use ray last tested
    engine::Ref<MainMenu> MainMenuComponent;  // the debug menu, on the camera's parent
    engine::Ref<engine::GameObject> NPCMgrObj;
    engine::Ref<engine::GameObject> mainCamTransform;  // the main camera, for its placement
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::GameObject> canvasObj;
    engine::Ref<engine::GameObject> levelLoadFadeObj;
    engine::Ref<LevelLoadFade> levelLoadFadeRef;
    engine::Ref<engine::Collider> objToPickup;
    bool useState = false;

    // ---- damage and healing (callers: attacks, blasts, falls, hazards, pickups, the revive) ----------
    // The only way hit points go down. attacker may be null.
    void ApplyDamage(float damage, engine::Transform* attacker = nullptr, bool isMeleeAttack = false);
    void HealPlayer(float healAmt, bool isHungryThirsty = false, bool healthFromMenu = false);
    // Runs through the message "Die" that ApplyDamage sends.
    void Die();
    void RestartMap();
    engine::Routine ActivateBulletTime(float duration);
    void UpdateHealthTextValue();
    // A weapon hit landed: shows the hit marker.
    void UpdateHitTime();
    void UpdateHunger(float hungerPoints);
    void UpdateThirst(float thirstPoints);

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    // The automatic aim check, after every component's frame update.
    void LateUpdate() override;
    int executionOrder() const override { return -90; }

  private:
    void dissolveTemplateRoot();
    void showHitPoints();
    // The menu and pause keys and the bullet-time key (the input record leaves them off in play).
    void updateMenuKeys();
    void updateBulletTime();
    void updateZoomState();
    void updateHitMarker();
    void updateCrosshair();
    // The crosshair's alpha by the view model's dead-zone modes.
    float crosshairAlpha() const;
    // After every frame's updates: the crosshair and hit marker sit at camCrosshairPos.
    void placeCrosshair();
    void setReticle(engine::Sprite* sprite);
    // The reticle for a usable object in reach.
    engine::Sprite* usableReticle(const engine::GameObject& target) const;
    // The brain of a character hit by a ray (on the hit part or the one its body part points to).
    static AI* brainOf(engine::GameObject& target);
    void updateUseRay();
    void useObject(engine::GameObject& target);
    void fadeScreen(float length, bool fadeIn);
    engine::Vector3 aimDirection() const;
    engine::Routine healthEffectCall();
};
