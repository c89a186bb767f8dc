/*
 * Keeps the player's vital values, zoom and slow motion, and turns the input record into use
 * actions, pauses and crosshair feedback. Start collects the rig through the main camera, and the
 * later steps skip whatever link is empty. Update works through regeneration, menu keys, time
 * scale, zoom, hit marker, crosshair and the use ray, in an order the later steps rely on;
 * LateUpdate then places the crosshair and handles fire and pickup by aim alone. Damage enters
 * through ApplyDamage, which shares zoomed and blockState with the zoom step and sends the "Die"
 * message once hit points fall below 1.
 */
#include "player/FPSPlayer.h"

#include <cmath>
#include <string>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCRegistry.h"
#include "enemies/RemoveBody.h"
#include "foundation/ValuesSaver.h"
#include "missions/GamePlayManager.h"
#include "missions/HealthText.h"
#include "missions/LevelLoadFade.h"
#include "missions/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/AmmoPickup.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthPickup.h"
#include "player/InputControl.h"
#include "player/PainFade.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponPickup.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponEffects.h"
#include "weapons/WeaponPivot.h"

using engine::Mathf;
using engine::Time;

namespace {

// A kick angle pushed out to at least 50 in size; 0 stays 0.
float kickAngle() {
    // For example 20 becomes 50, -3 becomes -50 and 70 stays 70, so a kick that is not zero is
    // always noticeable.
    const int a = engine::Random::range(-100, 101);
    if (a > 0 && a < 50) return 50.0f;
    if (a < 0 && a > -50) return -50.0f;
    return static_cast<float>(a);
}

}  // namespace

void FPSPlayer::Awake() {
    if (WeaponBehavior* first = engine::Engine::get().findObjectOfType<WeaponBehavior>())
        WeaponBehaviorComponent = first;
    // ApplyDamage reaches Die through this message name instead of a direct call, so the two
    // strings must match.
    answerMessage("Die", [this](const engine::MessageArg&) { Die(); });
}

void FPSPlayer::dissolveTemplateRoot() {
    engine::Transform* root = transform().parent();
    if (!root) return;
    // A copy of the list, since setParent changes the root's own children while the loop runs. The
    // player is one of them, and all must be detached before the root is destroyed or they would
    // go with it.
    std::vector<engine::Transform*> children = root->children();
    for (engine::Transform* child : children) child->setParent(nullptr);
    engine::Engine::get().destroy(root->gameObject());
}

void FPSPlayer::Start() {
    // Comes before the lookups, so the parents they follow are the ones that remain afterwards.
    if (removeTemplateRoot) dissolveTemplateRoot();

    // The rig: the camera rig on the main camera names the weapon holder; the look and the input sit
    // beside the camera and on this object.
    InputComponent = getComponent<InputControl>();
    FPSWalkerComponent = getComponent<FPSRigidBodyWalker>();
    IronsightsComponent = getComponent<Ironsights>();
    if (engine::Camera* cam = engine::Camera::main()) {
        mainCamTransform = &cam->gameObject();
        if (engine::Transform* pivot = cam->transform().parent()) {
            MouseLookComponent = pivot->gameObject().getComponent<SmoothMouseLook>();
            MainMenuComponent = pivot->gameObject().getComponent<MainMenu>();
        }
        CameraControlComponent = cam->gameObject().getComponent<CameraControl>();
    }
    if (CameraControl* rig = CameraControlComponent.get()) {
        // The weapon holder is known only through the camera rig; without a CameraControl the
        // arsenal, weapon effects and pivot stay empty.
        weaponObj = rig->weaponObj;
        if (engine::GameObject* holder = weaponObj.get()) {
            WeaponEffectsComponent = holder->getComponent<WeaponEffects>();
            PlayerWeaponsComponent = holder->getComponent<PlayerWeapons>();
            WeaponPivotComponent = holder->getComponentInChildren<WeaponPivot>(true);
        }
    } else {
        engine::Log::error("FPSPlayer: the main camera carries no CameraControl; the rig is incomplete");
    }
    if (!InputComponent || !FPSWalkerComponent || !PlayerWeaponsComponent)
        engine::Log::error(
            "FPSPlayer on {0}: the rig is incomplete (input record {1}, walker {2}, arsenal {3}); the steps "
            "that need them are skipped",
            gameObject().name(), bool(InputComponent), bool(FPSWalkerComponent),
            bool(PlayerWeaponsComponent));

    if (engine::GameObject* fade = painFadeObj.get()) {
        fade->setActive(true);
        painFadeComponent = fade->getComponent<PainFade>();
        if (PainFade* pain = painFadeComponent.get()) {
            // The image's own colour is kept as the base of every pain flash; ApplyDamage varies a
            // copy, so the alpha does not build up from hit to hit.
            if (engine::Image* image = pain->painImageComponent.get()) PainColor = image->color();
        }
        fade->setActive(false);
    }
    menuDisplayed = false;
    if (engine::GameObject* canvas = canvasObj.get()) canvas->setActive(true);
    NPCMgrObj = engine::Engine::get().findObject("NPC Manager");
    if (engine::GameObject* manager = NPCMgrObj.get())
        NPCRegistryComponent = manager->getComponent<NPCRegistry>();

    std::vector<engine::AudioSource*> sources = gameObject().getComponents<engine::AudioSource>();
    // The order of the audio sources on the object matters: the first plays voice and effects, the
    // second the hit marker sound.
    if (!sources.empty()) otherfx = sources[0];
    if (sources.size() > 1) hitmarkfx = sources[1];
    // A spatial blend of 0 makes the sounds flat, with no position in the world.
    for (engine::AudioSource* s : sources) s->setSpatialBlend(0.0f);
    Time::setTimeScale(1.0f);
    // The base step that updateBulletTime multiplies by the time scale.
    initialFixedTime = Time::fixedDeltaTime();
    usePressTime = 0.0f;
    // Lies far enough back that the hold delay in DragRigidbody does not see a recent release when
    // play begins.
    useReleaseTime = -8.0f;

    // This switches contacts off between whole layers, not just for this object; the pair 12 and
    // 12 keeps bodies on that layer from hitting each other.
    for (auto [a, b] : {std::pair{11, 12}, {12, 12}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}})
        engine::Physics::ignoreLayerCollision(a, b, true);

    if (engine::GameObject* fade = levelLoadFadeObj.get()) {
        levelLoadFadeRef = fade->getComponent<LevelLoadFade>();
        if (LevelLoadFade* f = levelLoadFadeRef.get()) {
            // The fade component gets its object and image here, before fadeScreen below starts
            // its first fade.
            f->LevelLoadFadeobj = fade;
            f->fadeImage = fade->getComponent<engine::Image>();
        }
    }
    fadeScreen(1.5f, true);

    if (engine::Image* crosshair = crosshairUiImage.get()) {
        crosshair->setSprite(aimingReticle);
        // Read before the alpha is cleared below, because crosshairAlpha returns to this value.
        initialReticleColor = crosshair->color();
        if (!crosshairEnabled) {
            engine::Color c = crosshair->color();
            c.a = 0.0f;
            crosshair->setColor(c);
        }
    }
    if (engine::Image* marker = hitmarkerUiImage.get()) {
        marker->setSprite(hitmarkerReticle);
        if (crosshairEnabled) marker->setColor(hitmarkerColor);
    }
    if (engine::GameObject* marker = hitmarkerUiObj.get()) {
        // Only hidden: the rectangle is still fetched, so placeCrosshair can keep it under the aim
        // until a hit shows it.
        marker->setActive(false);
        if (!hitmarkerUiRect) hitmarkerUiRect = marker->getComponent<engine::RectTransform>();
    }
    if (engine::GameObject* crosshair = crosshairUiObj.get(); crosshair && !crosshairUiRect)
        crosshairUiRect = crosshair->getComponent<engine::RectTransform>();
    pickupReticleColor.a = 0.95f;

    if (healthUiObj) HealthText = healthUiObj->getComponent<::HealthText>();
    if (healthUiObjText) HealthText2 = healthUiObjText->getComponent<::HealthText>();
    // Current and maximum points rise by the same menu value, so 100 of 100 with a value of 20
    // becomes 120 of 120. This has to come before the readouts are written.
    hitPoints += static_cast<float>(ValuesSaver::HealthValue);
    maximumHitPoints += static_cast<float>(ValuesSaver::HealthValue);
    showHitPoints();
    if (engine::Image* bar = healthUiImage.get()) bar->setColor(engine::Color::white());
    if (!showHealth) {
        if (engine::GameObject* health = healthUiObj.get()) health->setActive(false);
    }
}

void FPSPlayer::showHitPoints() {
    for (::HealthText* readout : {HealthText.get(), HealthText2.get()}) {
        if (!readout) continue;
        readout->healthGui = Mathf::round(hitPoints);
        readout->totalHelathGui = maximumHitPoints;
    }
}

void FPSPlayer::fadeScreen(float length, bool fadeIn) {
    LevelLoadFade* fade = levelLoadFadeRef.get();
    if (!fade) return;
    // A fade still running is stopped first, or two routines would write to the same image.
    fade->stopAllRoutines();
    fade->FadeAndLoadLevel(engine::Color::black(), length, fadeIn);
}

void FPSPlayer::UpdateHealthTextValue() {
    showHitPoints();
}

// Works in a fixed order: try a block, subtract, then flash, sound and camera kick, then settle
// the block state and report death. The later steps use the damage already reduced by the block.
void FPSPlayer::ApplyDamage(float damage, engine::Transform* attacker, bool isMeleeAttack) {
    // Someone already dead takes no more damage, so "Die" is not sent a second time.
    if (hitPoints < 1.0f) {
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    const float now = Time::time();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();

    // A block needs a known attacker, a weapon whose zoom is its guard, the guard raised, and the
    // last swing finished. Damage with a null attacker, as from DamageZone, can therefore not be
    // blocked.
    if (attacker && weapon && weapon->zoomIsBlock && weapon->blockDefenseAmt > 0.0f && zoomed &&
        (!weapon->onlyBlockMelee || isMeleeAttack) && weapon->shootStartTime + weapon->fireRate < now) {
        const engine::Vector3 toAttacker = (attacker->position() - transform().position()).normalized();
        // The dot product of two unit vectors: 1 straight ahead, 0 to the side, -1 behind. A
        // blockCoverage of 0.5 would cover attackers within 60 degrees of the player's forward
        // direction.
        blockAngle = engine::Vector3::dot(transform().forward(), toAttacker);
        if (blockAngle > weapon->blockCoverage) {
            if (engine::AudioSource* fx = otherfx.get(); fx && weapon->blockSound)
                fx->playOneShot(weapon->blockSound, 1.0f);
            if (engine::GameObject* particles = blockParticles.get(); particles && mainCamTransform) {
                const engine::Transform& cam = mainCamTransform->transform();
                const CameraControl* rig = CameraControlComponent.get();
                // The third-person camera stands back by zoomDistance, so the sparks are pushed
                // forward by that much to appear in front of the player.
                const float ahead =
                    blockParticlesPos + (rig && rig->thirdPersonActive ? rig->zoomDistance : 0.0f);
                particles->transform().setPosition(cam.position() + cam.forward() * ahead +
                                                   transform().up() * 0.5f);
                // The emission rate serves as the size of a single burst.
                for (engine::ParticleSystem* p : particles->getComponentsInChildren<engine::ParticleSystem>())
                    p->emit(Mathf::roundToInt(p->emissionRate));
            }
            blockState = true;
            // With a blockDefenseAmt of 0.8, 50 damage becomes 10.
            damage *= 1.0f - weapon->blockDefenseAmt;
        }
    }

    // Noted for blocked and invulnerable hits as well, so each of them restarts the wait for
    // regeneration.
    timeLastDamaged = now;
    if (!invulnerable) hitPoints -= damage;
    showHitPoints();

    if (!blockState) {
        painFadeColor = PainColor;
        painFadeColor.a += engine::Random::range(0.0f, 0.1f);
        if (engine::GameObject* fade = painFadeObj.get()) {
            fade->setActive(true);
            if (PainFade* pain = painFadeComponent.get())
                pain->startRoutine(pain->FadeIn(painFadeColor, kPainFlashLength));
        }
    }

    // After a pain sound the next one waits 0.5 to 0.75 seconds, so rapid hits do not stack their
    // voices.
    if (now > gotHitTimer) {
        bool played = false;
        const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
        engine::AudioSource* fx = otherfx.get();
        // Damage while holding breath takes the drowning sound, and uses up the turn even when no
        // such clip is set.
        if (walker && walker->holdingBreath) {
            if (fx && painDrown) fx->playOneShot(painDrown, 1.0f);
            played = true;
        } else if (!blockState && painBig && painLittle) {
            // The points were already reduced above: 60 points and 25 damage leave 35, which picks
            // the big sound although the hit itself was under 30.
            if (fx) fx->playOneShot((damage > 30.0f || hitPoints < 40.0f) ? painBig : painLittle, 0.5f);
            played = true;
        }
        if (played) gotHitTimer = now + engine::Random::range(0.5f, 0.75f);
    }

    if (engine::Transform* cam = mainCamTransform ? &mainCamTransform->transform() : nullptr;
        cam && !(CameraControlComponent && CameraControlComponent->thirdPersonActive)) {
        const engine::Vector3 angles = cam->localEulerAngles();
        const engine::Quaternion kicked =
            engine::Quaternion::euler(angles.x - kickAngle(), angles.y - kickAngle(), angles.z);
        // With a painScreenKickAmt of 20, 10 damage gives 10 / 200 = 0.05 of the way to the kicked
        // angle, about 2.5 degrees of a 50 degree kick. The clamp below stops the growth at 0.15,
        // reached here at 30 damage.
        float fraction = damage / (painScreenKickAmt * 10.0f);
        if (blockState) {
            // A blocked hit gives the same small nudge whatever its damage.
            fraction = 0.025f;
        } else if (zoomed && weapon && !weapon->zoomIsBlock) {
            fraction /= 3.0f;
        }
        cam->setLocalRotation(
            engine::Quaternion::slerp(cam->localRotation(), kicked, Mathf::clamp(fraction, 0.0f, 0.15f)));
    }

    if (weapon && weapon->zoomIsBlock) {
        // When hits break the guard, the zoom control has to be released and pressed again to
        // raise it: updateZoomState starts a zoom once per press and clears blockState only on
        // release. Otherwise the block is forgotten at once and the next hit is tested afresh.
        if (weapon->hitCancelsBlock) {
            zoomed = false;
        } else {
            blockState = false;
        }
    }

    // Sent last, so the fatal hit still gets its readout, flash and sound.
    if (hitPoints < 1.0f) gameObject().sendMessage("Die");
}

void FPSPlayer::Die() {
    // Only the flag is cleared; updateBulletTime then eases the time scale back to 1.
    bulletTimeActive = false;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    engine::AudioClip* clip = (walker && walker->drowning) ? dieDrown : die;
    if (engine::AudioSource* fx = otherfx.get(); fx && clip) fx->playOneShot(clip, 0.5f);
    // Clears the last input so the body does not keep walking on it.
    if (walker) {
        walker->inputX = 0.0f;
        walker->inputY = 0.0f;
    }
    fadeScreen(1.2f, false);
    if (GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>()) {
        // The manager is handed the position where the player fell.
        manager->deadLocation = transform().position();
    } else {
        engine::Log::error("FPSPlayer.Die: there is no GamePlayManager to take the place of death");
    }
}

void FPSPlayer::RestartMap() {
    // A pause may have left the scale at 0, so time is set running again before the fade.
    Time::setTimeScale(1.0f);
    fadeScreen(1.2f, false);
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) {
        walker->inputX = 0.0f;
        walker->inputY = 0.0f;
    }
    if (WeaponBehavior* weapon = WeaponBehaviorComponent.get()) weapon->shooting = false;
    // Keeps updateBulletTime from easing the time scale again while the level restarts.
    restarting = true;
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty, bool healthFromMenu) {
    (void)isHungryThirsty;
    // Healing 20 at 90 of 100 points gives 100, not 110.
    if (hitPoints + healAmt > maximumHitPoints) {
        hitPoints = maximumHitPoints;
    } else {
        hitPoints += healAmt;
    }
    showHitPoints();
    if (engine::Image* bar = healthUiImage.get()) {
        // The limits are inclusive: up to 25 the bar is red, above that up to 40 yellow, and
        // beyond that it takes the text colour of the health readout.
        if (hitPoints <= 25.0f) {
            bar->setColor({1.0f, 0.0f, 0.0f, 1.0f});
        } else if (hitPoints <= 40.0f) {
            bar->setColor({1.0f, 0.921569f, 0.0156863f, 1.0f});
        } else if (const ::HealthText* text = HealthText.get()) {
            bar->setColor(text->textColor);
        }
    }
    if (healthFromMenu) hitPoints += static_cast<float>(ValuesSaver::HealthValue);
    startRoutine("healthEffectCall", healthEffectCall());
}

engine::Routine FPSPlayer::healthEffectCall() {
    if (engine::GameObject* effect = HealthEffect.get()) effect->setActive(true);
    co_await engine::WaitForSeconds(kHealEffectTime);
    // The reference is read again after the wait, since the effect object may have been destroyed
    // meanwhile.
    if (engine::GameObject* effect = HealthEffect.get()) effect->setActive(false);
}

// A second call while slow motion is active returns at once, so it neither restarts nor lengthens
// it. The end is polled every 0.1 seconds and can come that much late.
engine::Routine FPSPlayer::ActivateBulletTime(float duration) {
    if (bulletTimeActive) co_return;
    bulletTimeActive = true;
    const float start = Time::time();
    while (Time::time() - start <= duration) co_await engine::WaitForSeconds(0.1f);
    bulletTimeActive = false;
}

void FPSPlayer::UpdateHitTime() {
    hitTime = Time::time();
    // Rearms the sound latch, so updateHitMarker plays the hit sound once for this hit.
    hitMarkerState = false;
}

void FPSPlayer::UpdateHunger(float points) {
    if (hitPoints < 1.0f) return;
    // Negative points lower hunger. With a maximum of 100, 95 plus 10 stops at 100.
    hungerPoints = Mathf::clamp(hungerPoints + points, 0.0f, maxHungerPoints);
    lastHungerTime = Time::time();
}

void FPSPlayer::UpdateThirst(float points) {
    if (hitPoints < 1.0f) return;
    // A drink passes a negative amount: 30 thirst with -40 ends at 0.
    thirstPoints = Mathf::clamp(thirstPoints + points, 0.0f, maxThirstPoints);
    lastThirstTime = Time::time();
}

void FPSPlayer::Update() {
    // Regeneration heals without the menu's bonus, so it climbs at its rate instead of jumping past the
    // maximum every frame.
    if (regenerateHealth && hitPoints < maxRegenHealth && Time::time() - timeLastDamaged > healthRegenDelay)
        HealPlayer(healthRegenRate * Time::deltaTime(), false, false);

    // The menu keys come first, so a pause made this frame is already in the time scale when
    // updateBulletTime reads it and stops. The zoom step likewise runs before the crosshair, which
    // depends on zoomed and zoomStopTime.
    updateMenuKeys();
    updateBulletTime();
    updateZoomState();
    updateHitMarker();
    updateCrosshair();
    updateUseRay();
}

engine::Vector3 FPSPlayer::aimDirection() const {
    const engine::GameObject* cam = mainCamTransform.get();
    // Without a camera the aim falls back to the direction the body faces.
    return cam ? cam->transform().forward() : transform().forward();
}

void FPSPlayer::updateCrosshair() {
    engine::GameObject* crosshair = crosshairUiObj.get();
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (!crosshair) return;
    const Ironsights* sights = IronsightsComponent.get();
    const bool reloading = sights && sights->reloading;
    const bool armed = weapon && !weapon->unarmed;
    // Starts from the present state because there are three outcomes: hide, show, or leave as it
    // is while neither condition below holds.
    bool visible = crosshair->activeSelf();
    // Hides the crosshair for a gun or a blocking weapon while it reloads or is zoomed. A gun
    // zoomed with dzAiming keeps it, because the aim can then leave the middle of the screen.
    if (armed && (weapon->meleeSwingDelay == 0.0f || weapon->zoomIsBlock) &&
        (reloading || (zoomed && !(dzAiming && !weapon->zoomIsBlock)))) {
        visible = false;
    } else if (Time::time() - zoomStopTime > 0.2f &&
               !(weapon && weapon->reloadLastStartTime + weapon->reloadLastTime > Time::time() &&
                 weapon->bulletsPerClip != weapon->bulletsToReload)) {
        visible = true;
    }
    if (crosshair->activeSelf() != visible) crosshair->setActive(visible);
    if (engine::Image* image = crosshairUiImage.get()) {
        engine::Color c = image->color();
        // The alpha is set even while the object is inactive, so it appears with the right
        // strength when shown.
        c.a = crosshairAlpha();
        image->setColor(c);
    }
}

float FPSPlayer::crosshairAlpha() const {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (!crosshairEnabled || (weapon && !weapon->showAimingCrosshair)) return 0.0f;
    const float initial = initialReticleColor.a;
    const WeaponPivot* pivot = WeaponPivotComponent.get();
    if (!pivot) return initial;
    // In this mode the first-person crosshair is solid while zoomed; unzoomed it shows only when
    // the sway leads the aim. Third person keeps its normal strength.
    if (pivot->deadzoneZooming) {
        const CameraControl* rig = CameraControlComponent.get();
        if (rig && rig->thirdPersonActive) return initial;
        if (zoomed) return 1.0f;
        return pivot->swayLeadingMode ? initial : 0.0f;
    }
    return pivot->deadzoneLooking ? 1.0f : initial;
}

// Offers the target both messages, passed up through its parents, so a pickup and an activated
// object can each answer the one it knows. The player object travels with the first, letting the
// pickup find its user.
void FPSPlayer::useObject(engine::GameObject& target) {
    target.sendMessageUpwards("PickUpItem", engine::MessageArg(&gameObject()));
    target.sendMessageUpwards("ActivateObject");
    pickUpBtnState = false;
    // Moves the press out of the 0.4 second window in updateUseRay, so one press cannot use two
    // things.
    usePressTime = -8.0f;
}

AI* FPSPlayer::brainOf(engine::GameObject& target) {
    // The ray may meet a body part instead of the object with the AI; LocationDamage then leads to
    // its owner.
    if (AI* brain = target.getComponent<AI>()) return brain;
    const LocationDamage* part = target.getComponent<LocationDamage>();
    return part ? part->AIComponent.get() : nullptr;
}

void FPSPlayer::setReticle(engine::Sprite* sprite) {
    if (engine::Image* image = crosshairUiImage.get()) image->setSprite(sprite);
}

engine::Sprite* FPSPlayer::usableReticle(const engine::GameObject& target) const {
    const WeaponPickup* weapon = target.getComponentInParent<WeaponPickup>();
    if (!weapon) {
        // Health packs and ammunition show their own icon when they have one.
        const HealthPickup* health = target.getComponentInParent<HealthPickup>();
        const AmmoPickup* ammo = target.getComponentInParent<AmmoPickup>();
        if (health && health->healthPickupReticle) return health->healthPickupReticle;
        if (ammo && ammo->ammoPickupReticle) return ammo->ammoPickupReticle;
        return pickupReticle;
    }
    // The weapon's own icon comes before the swap and refusal icons, so a pickup with one shows it
    // in each case.
    if (weapon->weaponPickupReticle) return weapon->weaponPickupReticle;
    if (useSwapReticle && weapon->replacesCurrent()) return swapReticle;
    if (weapon->cannotBeTaken()) return noPickupReticle;
    return pickupReticle;
}

void FPSPlayer::updateUseRay() {
    InputControl* input = InputComponent.get();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    engine::GameObject* cam = mainCamTransform.get();
    if (!input || !walker || !cam) return;
    const float now = Time::time();
    // True for one frame per press, as useState holds the previous state. This runs before the
    // blocked test, so a press made during a reload is not taken for a new one afterwards.
    const bool pressed = input->useHold && !useState;
    if (pressed) {
        usePressTime = now;
        useState = true;
    } else if (!input->useHold && useState) {
        useReleaseTime = now;
        useState = false;
    }
    const Ironsights* sights = IronsightsComponent.get();
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    // Use is ruled out during a reload, a weapon switch, while carrying an object, while running,
    // and for 0.4 seconds after a sprint.
    const bool blocked = (sights && sights->reloading) ||
                         (weapon && weapon->reloadLastStartTime + weapon->reloadLastTime > now) ||
                         (weapons && weapons->switching) || walker->holdingObject ||
                         (walker->canRun && walker->inputY != 0.0f) || now - walker->sprintStopTime < 0.4f;
    // Cleared before the early return, so an old backstab chance does not outlive the target.
    canBackstab = false;
    if (blocked) {
        setReticle(aimingReticle);
        pickUpBtnState = !input->useHold;
        return;
    }
    const engine::Transform& view = cam->transform();
    engine::Vector3 from = view.position();
    // In third person the ray starts half a unit past the camera's distance, so it does not stop
    // on the player's own body.
    if (CameraControl* rig = CameraControlComponent.get(); rig && rig->thirdPersonActive)
        from += view.forward() * (rig->zoomDistance + 0.5f);
    engine::RaycastHit hit;
    const float reach = reachDistance + walker->playerHeightMod;
    engine::GameObject* target =
        engine::Physics::raycast(from, aimDirection(), hit, reach, rayMask) ? hit.gameObject() : nullptr;
    // Characters are recognised by layer 13, directly or through a body part.
    AI* npc = target && target->layer() == 13 ? brainOf(*target) : nullptr;
    AIComponent = npc;
    // A backstab needs a melee weapon, shown by a swing delay above 0, and a living target that
    // has the player behind it.
    if (npc && weapon && weapon->meleeSwingDelay > 0.0f) {
        const CharacterDamage* body = npc->CharacterDamageComponent.get();
        canBackstab = npc->playerIsBehind && body && body->hitPoints > 0.0f;
    }
    if (target && target->compareTag("Usable")) {
        // The collider under the aim is remembered at the press and used only on release, within
        // 0.4 seconds and still on the same collider. Pressed at 5.0 s and released at 5.3 s it is
        // used; released at 5.5 s it is not, which leaves long holds free for dragging.
        if (input->useHold && now - usePressTime < 0.4f && !objToPickup) objToPickup = hit.collider();
        if (!input->useHold && now - usePressTime < 0.4f && objToPickup.get() == hit.collider()) {
            useObject(*target);
            walker->cancelSprint = true;
            objToPickup = nullptr;
        }
        pickupTex = usableReticle(*target);
        setReticle(pickupTex);
    } else if (npc && npc->factionNum == 1 && npc->followOnUse && npc->enabled()) {
        // A friendly character: use tells it to follow or to stay.
        setReticle(pickupReticle);
        // Tests the press and not the hold, or the command would be given again every frame.
        if (pressed) {
            npc->CommandNPC();
            walker->cancelSprint = true;
        }
    } else {
        setReticle(aimingReticle);
        if (!target && input->useHold && now - moveCommandedTime > 0.5f) {
            // Use held toward open ground sends the following characters there.
            engine::RaycastHit ground;
            if (engine::Physics::raycast(from, aimDirection(), ground, 500.0f, rayMask) &&
                ground.gameObject() && ground.gameObject()->layer() == 0) {
                // While use stays down the order is repeated no more than every half second.
                moveCommandedTime = now;
                if (NPCRegistry* registry = NPCRegistryComponent.get())
                    registry->MoveFolowingNpcs(ground.point);
            }
        }
    }
    pickUpBtnState = !input->useHold;
}

void FPSPlayer::placeCrosshair() {
    engine::Camera* camera = mainCamTransform ? mainCamTransform->getComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    // The middle of the view, kept unless a weapon aims away from it.
    camCrosshairPos = engine::Vector3(0.5f, 0.5f, 0.0f);
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if ((dzAiming || raycastCrosshair) && weapon && !weapon->unarmed) {
        // A zero look direction has no heading to normalize, so the camera's aim replaces it.
        const engine::Vector3 aim = weapon->weaponLookDirection.sqrMagnitude() > 0.0f
                                        ? weapon->weaponLookDirection.normalized()
                                        : aimDirection();
        engine::RaycastHit hit;
        engine::Vector3 point;
        if (engine::Physics::raycast(camera->transform().position(), aim, hit, 100.0f, rayMask)) {
            point = hit.point;
        } else {
            const WeaponPivot* pivot = WeaponPivotComponent.get();
            const engine::Transform& from = pivot ? pivot->transform() : camera->transform();
            // With nothing in range, a point 200 units along the weapon pivot stands in for the
            // hit, so the crosshair still has a place to go.
            point = from.position() + from.forward() * 200.0f;
        }
        camCrosshairPos = camera->worldToViewportPoint(point);
    }
    // Viewport values run from 0 to 1 across the screen: 0.5, 0.5 on 1920 by 1080 pixels gives
    // 960, 540.
    const engine::Vector2 screen(camCrosshairPos.x * static_cast<float>(camera->pixelWidth()),
                                 camCrosshairPos.y * static_cast<float>(camera->pixelHeight()));
    if (engine::RectTransform* rect = crosshairUiRect.get()) rect->setScreenPosition(screen);
    if (engine::RectTransform* rect = hitmarkerUiRect.get()) rect->setScreenPosition(screen);
    if (engine::Image* marker = hitmarkerUiImage.get())
        marker->setColor({hitmarkerColor.r, hitmarkerColor.g, hitmarkerColor.b, 0.7f});
}

void FPSPlayer::LateUpdate() {
    // Runs before the input check, so the crosshair is placed even without an input record.
    placeCrosshair();
    InputControl* input = InputComponent.get();
    engine::GameObject* cam = mainCamTransform.get();
    if (!input || !cam) return;
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const bool sniper = weapon && weapon->isWeaponSniper;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(cam->transform().position(), aimDirection(), hit, 100.0f,
                                  engine::Physics::DefaultRaycastLayers)) {
        // Aiming at nothing releases both the automatic fire and the automatic pickup.
        input->FirepressUp();
        input->pickUpObjectUsed();
        return;
    }
    engine::GameObject* target = hit.gameObject();
    if (!target) return;
    if (target->compareTag("Flesh") || target->compareTag("Metal") || target->compareTag("Boss")) {
        const RemoveBody* remover = target->getComponentInParent<RemoveBody>();
        const GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>();
        // Automatic fire needs a target whose RemoveBody is disabled and not marked as a friend,
        // and the setting switched on in the manager.
        if (remover && !remover->enabled() && !remover->IsFriend && manager && manager->getAutoFireStatus()) {
            if (sniper) {
                input->FirepressDownSniper();
            } else {
                input->FirepressDown();
            }
            waitTime += Time::deltaTime();
        }
        // Leaves without FirepressUp, so a fire press already made lasts until the aim moves off
        // the target.
        return;
    }
    // A weapon that would take the place of one carried is swapped only by a use press: looking at it is
    // not enough, or the gun thrown down for it would be taken back at once.
    const WeaponPickup* swap = target->getComponentInParent<WeaponPickup>();
    if (target->compareTag("Usable") && hit.distance <= static_cast<float>(injectionDistance) &&
        !(swap && swap->weaponItReplaces())) {
        useObject(*target);
        // Forgotten here too, so letting go of use later does not use the same object again
        // through updateUseRay.
        objToPickup = nullptr;
        input->PixckUpObject();
        return;
    }
    // Reached for a hit that is neither an enemy nor something to pick up: fire is released and
    // the time spent firing starts again from 0.
    input->FirepressUp();
    if (sniper) input->targedMustLost = false;
    waitTime = 0.0f;
}

void FPSPlayer::updateMenuKeys() {
    InputControl* input = InputComponent.get();
    if (!input) return;
    if (input->menuPress) {
        if (MainMenu* menu = MainMenuComponent.get(); menu && menu->useMainMenu) {
            menu->setEnabled(!menu->enabled());
            menuDisplayed = menu->enabled();
            // Closing the menu also ends a pause, which lets the branch below restore the time
            // scale.
            if (!menuDisplayed) paused = false;
            const float scale = Time::timeScale();
            if (scale > 0.0f) {
                // The running scale is kept, so a menu opened in slow motion at 0.4 returns to
                // 0.4. During a pause the stored value is left alone.
                if (!paused) menuTime = scale;
                Time::setTimeScale(0.0f);
            } else if (!paused) {
                Time::setTimeScale(menuTime);
            }
        }
    }
    if (input->pausePress && pauseHidesCursor) {
        const float scale = Time::timeScale();
        if (scale > 0.0f) {
            // Pausing has its own stored scale, separate from the menu's, and also returns to slow
            // motion if it was running.
            pauseTime = scale;
            paused = true;
            Time::setTimeScale(0.0f);
        } else {
            Time::setTimeScale(pauseTime);
            paused = false;
        }
    }
    if (input->bulletTimePress && allowBulletTime) {
        bulletTimeActive = !bulletTimeActive;
        // Never slows the player: a sloMoMoveSpeed of 0.8 gives 1, while 1.5 stays 1.5. When slow
        // motion is being switched off, updateBulletTime sets it back to 1 later in the frame.
        if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get())
            walker->moveSpeedMult = Mathf::max({1.0f, sloMoMoveSpeed});
    }
}

void FPSPlayer::updateBulletTime() {
    if (!allowBulletTime) return;
    const float scale = Time::timeScale();
    // Sounds drop in pitch along with time, even on the frames that return early below.
    if (engine::AudioSource* fx = otherfx.get()) fx->setPitch(scale);
    if (engine::AudioSource* fx = hitmarkfx.get()) fx->setPitch(scale);
    // At a scale of 0 the game is paused; easing on from there would undo the pause.
    if (scale <= 0.0f || restarting) return;

    // Shrinking the physics step with time keeps motion smooth: a base of 0.02 at half speed
    // becomes 0.01, the same number of steps per real second.
    Time::setFixedDeltaTime(initialFixedTime * scale);
    const float step = kBulletTimeEase * Time::deltaTime();
    if (bulletTimeActive) {
        // The latch plays the entry sound once and tells the code below that there is an exit to
        // play.
        if (!bullettimefxstate) {
            if (engine::AudioSource* fx = otherfx.get(); fx && enterBulletTimeFx)
                fx->playOneShot(enterBulletTimeFx, 1.0f);
            bullettimefxstate = true;
        }
        Time::setTimeScale(Mathf::moveTowards(scale, bulletTimeSpeed, step));
        return;
    }
    if (bullettimefxstate) {
        if (engine::AudioSource* fx = otherfx.get(); fx && exitBulletTimeFx)
            fx->playOneShot(exitBulletTimeFx, 1.0f);
        bullettimefxstate = false;
        if (FPSRigidBodyWalker* walker = FPSWalkerComponent.get()) walker->moveSpeedMult = 1.0f;
    }
    // Within 0.05 of normal the scale snaps to exactly 1, so 0.96 goes straight to 1.
    Time::setTimeScale(std::fabs(scale - 1.0f) < 0.05f ? 1.0f : Mathf::moveTowards(scale, 1.0f, step));
}

void FPSPlayer::updateZoomState() {
    const Ironsights* sights = IronsightsComponent.get();
    if (sights) {
        // The delay decides what releasing the control does. At 0 any release ends the zoom, at
        // 999 practically none does, and at 0.4 a tap leaves it on while a longer hold ends it.
        switch (sights->zoomMode) {
            case zoomType::hold:
                zoomDelay = 0.0f;
                break;
            case zoomType::toggle:
                zoomDelay = 999.0f;
                break;
            case zoomType::both:
                zoomDelay = 0.4f;
                break;
        }
    }
    const InputControl* input = InputComponent.get();
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!input) return;
    const bool wasZoomed = zoomed;
    const float now = Time::time();
    if (input->zoomHold && weapon && weapon->canZoom && !blockState && !(sights && sights->reloading) &&
        !(walker && (walker->proneMove || walker->hideWeapon))) {
        // The latch flips the zoom once per press; a second tap in toggle mode therefore turns it
        // off.
        if (!zoomStartState) {
            zoomStart = now;
            zoomStartState = true;
            zoomEndState = false;
            zoomed = !zoomed;
        }
    } else {
        // A broken guard stays barred until the control is let go, because blockState also closes
        // the branch above.
        if (!input->zoomHold) blockState = false;
        // Also entered when a reload or a hidden weapon interrupts the hold. The start latch is
        // cleared, so a control still held down can zoom again once the obstacle is gone.
        if (!zoomEndState) {
            zoomEnd = now;
            zoomEndState = true;
            zoomStartState = false;
            // The delay is scaled like the clock it is compared with: at half speed 0.4 becomes
            // 0.2 of game time, the same wait for the hand.
            if (zoomEnd - zoomStart > zoomDelay * Time::timeScale()) zoomed = false;
        }
    }
    if (walker && walker->proneMove) zoomed = false;
    // updateCrosshair waits 0.2 seconds from this time before it shows the crosshair again.
    if (wasZoomed && !zoomed) zoomStopTime = now;
}

void FPSPlayer::updateHitMarker() {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const bool melee = weapon && (weapon->meleeSwingDelay > 0.0f || weapon->meleeActive);
    engine::GameObject* marker = hitmarkerUiObj.get();
    // Melee weapons show no marker, however recent the hit.
    if (Time::time() - hitTime < kHitMarkerTime && !melee) {
        if (marker) marker->setActive(true);
        // Keeps the sound to one per UpdateHitTime call while the marker stays up for several
        // frames.
        if (!hitMarkerState) {
            if (engine::AudioSource* fx = hitmarkfx.get(); fx && hitMarker) fx->playOneShot(hitMarker, 1.0f);
            hitMarkerState = true;
        }
    } else if (marker && marker->activeSelf()) {
        marker->setActive(false);
    }
}
