/*
 * Carries out an enemy's attacks as single shots or bursts, limited by fire rate and magazine.
 * Fire is the gate: it refuses while the magazine is empty, a reload runs or the last shot is too
 * recent, and otherwise calls FireOneShot. A successful Fire clears doneShooting, which lets
 * Update call Fire again until the burst count is reached. FireOneShot aims, casts the ray, deals
 * the damage and counts the shot, and for simple enemies starts Reload when the magazine runs dry.
 */
#include "enemies/NPCAttack.h"

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyLinks.h"
#include "enemies/LocationDamage.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

using engine::Time;
using engine::Vector3;

namespace {
constexpr int kPlayerLayer = 11;
constexpr int kNoImpactLayer = 20;
constexpr int kCharacterLayer = 13;
}  // namespace

void NPCAttack::OnEnable() {
    myTransform = &transform();
    AIComponent = getComponent<AI>();
    if (AI* ai = AIComponent.get()) {
        playerObj = ai->playerObj;
        EnemyLinks::linkAttack(*this, ai->playerObj.get());
    }
    aSource = getComponent<engine::AudioSource>();
    if (muzzleFlash) muzzleFlashTransform = &muzzleFlash->gameObject();
    // Enabling refills the magazine without drawing on ammo, so a re-enabled enemy starts with a
    // full clip.
    bulletsLeft = bulletsPerClip;
    // Puts the last shot two intervals before time zero, so the first one is never held back: at
    // time 0 with fireRate 0.097, 0.194 s seem to have passed.
    shootStartTime = -2.0f * fireRate;
}

bool NPCAttack::brainTargetValid() const {
    AI* ai = AIComponent.get();
    if (!ai || !ai->target) return false;
    AI* brain = ai->TargetAIComponent.get();
    // The player counts as valid without further checks, while another enemy counts only as long
    // as its brain is enabled, which ends a burst when that brain is switched off.
    return ai->targetIsPlayer() || (brain && brain->enabled());
}

bool NPCAttack::brainTargetsPlayer() const {
    AI* ai = AIComponent.get();
    // Stricter than brainTargetValid: TargetAIComponent must be empty too, which NPCRegistry
    // ensures when it picks the player.
    return ai && !ai->TargetAIComponent && ai->targetIsPlayer();
}

void NPCAttack::Update() {
    if (Time::time() - shootStartTime > fireRate) shooting = false;
    // Nothing starts here on its own, because doneShooting is true until a Fire call from outside
    // succeeds. With burstShots 3 and no random extra, that call makes shotsFired 1, Update adds
    // the second and third at fireRate intervals, and 3 < 3 then ends the burst. With burstShots 0
    // the single shot is the whole attack.
    if (!doneShooting && shotsFired < burstShots + randShotsAmt && brainTargetValid()) {
        // The extra is drawn once per burst; drawing it every frame would keep moving the end of
        // the burst.
        if (!randBurstState) {
            randShotsAmt = randomShots > 1 ? engine::Random::range(0, randomShots) : 0;
            randBurstState = true;
        }
        Fire();
    } else {
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
    }
}

void NPCAttack::Fire() {
    if (bulletsLeft <= 0) return;
    if (reloading) {
        shooting = false;
        return;
    }
    // A call that finds the interval over only clears the flag; the shot itself needs another
    // call.
    if (shooting) {
        if (Time::time() - shootStartTime > fireRate) shooting = false;
        return;
    }
    FireOneShot();
    shootStartTime = Time::time();
    shooting = true;
    doneShooting = false;
}

void NPCAttack::FireOneShot() {
    AI* ai = AIComponent.get();
    if (!ai) return;
    if (Time::timeScale() > kMinTimeScale) {
        const Vector3 L = ai->lastVisibleTargetPosition;
        Vector3 aim = L;
        // Spread applies on each axis separately, so inaccuracy 0.5 moves the aim by up to 0.5
        // along x, y and z. Close attacks skip both the spread and the eye-height lift below.
        if (Vector3::distance(myTransform->position(), L) > kNoSpreadDistance) {
            aim.x += engine::Random::range(-inaccuracy, inaccuracy);
            aim.y += engine::Random::range(-inaccuracy, inaccuracy);
            aim.z += engine::Random::range(-inaccuracy, inaccuracy);
            engine::GameObject* player = ai->playerObj.get();
            // Only an upright player gets the lift; for a crouching or prone one the aim stays at
            // the stored position, since the lift could carry the ray over them.
            if (!ai->TargetAIComponent && player && !EnemyLinks::crouched(ai->FPSWalker.get()) &&
                !EnemyLinks::prone(ai->FPSWalker.get())) {
                aim += player->transform().up() * ai->targetEyeHeight;
            }
        }
        targetPos = aim;
        rayOrigin = myTransform->position() + Vector3::up() * ai->eyeHeight;
        const float length = Vector3::distance(rayOrigin, targetPos);
        // An aim point on top of the eye would divide by zero, so the direction becomes zero
        // instead.
        targetDir = length < 1e-5f ? Vector3::zero() : (targetPos - rayOrigin) / length;

        if (muzzleFlashTransform && muzzleFlashForward) {
            if (!ai->isSimpleEnemy) {
                EnemyLinks::tracer(WeaponEffectsComponent.get(), muzzleFlashTransform->transform(),
                                   muzzleFlashForward->transform().forward());
            } else if (BulletObject && BulletOrigin) {
                // The bullet does not decide the ray's hit below. Undisturbed, it covers about 75
                // × 1.5 = 112.5 m before it is destroyed.
                engine::Transform& origin = BulletOrigin->transform();
                if (engine::GameObject* bullet =
                        engine::instantiate(*BulletObject, origin.position(), origin.rotation())) {
                    if (auto* body = bullet->getComponent<engine::Rigidbody>()) {
                        body->addForce(origin.forward() * kBulletSpeed, engine::ForceMode::VelocityChange);
                    }
                    engine::destroy(*bullet, kBulletLife);
                }
            }
        }

        hitObject = false;
        hits = ai->rayHits(rayOrigin, targetDir, length);
        const engine::RaycastHit* hit = nullptr;
        for (const engine::RaycastHit& h : hits) {
            // Colliders under the attacker's own transform are passed over, or the ray could stop
            // at its own body; the first other entry in the list is taken as the hit.
            if (h.collider() && !h.collider()->transform().isChildOf(*myTransform)) {
                hit = &h;
                hitObject = true;
                break;
            }
        }
        if (hit) {
            if (engine::Rigidbody* body = hit->rigidbody()) {
                // Dividing by the physics step scales the push to the step length: with force 20
                // and a step of 0.02 s it is 20 / 2 = 10.
                body->addForceAtPosition(targetDir * (force / (Time::fixedDeltaTime() * 100.0f)), hit->point);
            }
            if (engine::Collider* c = hit->collider()) {
                const int layer = c->gameObject().layer();
                if (layer != kNoImpactLayer && layer != kPlayerLayer) {
                    EnemyLinks::impactEffect(WeaponEffectsComponent.get(), *c, hit->point, hit->normal,
                                             isMeleeAttack);
                }
                // Rolled for a hit on any layer, because damageAmt is also the amount passed to
                // damagePlayer at the end. With damage 10 the roll lies between 10 and 20.
                damageAmt = engine::Random::range(damage, 2.0f * damage);
                if (layer == kCharacterLayer) {
                    // A collider with its own CharacterDamage takes the hit directly;
                    // LocationDamage is tried only without one, so a shot is not applied through
                    // both.
                    if (auto* hp = c->getComponent<CharacterDamage>()) {
                        hp->ApplyDamage(damageAmt, Vector3::zero(), myTransform->position(), myTransform,
                                        false, false, nullptr, 0.0f);
                    } else if (auto* part = c->getComponent<LocationDamage>()) {
                        part->ApplyDamage(damageAmt, Vector3::forward(), myTransform->position(), myTransform,
                                          false, false);
                    }
                }
            }
        }
        if (aSource && firesnd) {
            aSource->setPitch(engine::Random::range(fireFxRandPitch, 1.0f));
            aSource->playOneShot(firesnd, 1.0f);
        }
        bulletsLeft -= 1;
        shotsFired += 1;
    } else {
        // A shot skipped in bullet time still counts toward its burst, so a burst always ends.
        shotsFired += 1;
    }
    if (bulletsLeft <= 0 && ai->isSimpleEnemy) startRoutine(Reload());
    // The player is hurt only by an attack aimed at the player (a miss lands too, as the bite's reach).
    if (brainTargetsPlayer()) {
        engine::Log::info("{0}: {1} on the player for {2:F1}", ai->label(), isMeleeAttack ? "bite" : "shot",
                          damageAmt);
        EnemyLinks::damagePlayer(damageAmt, myTransform, isMeleeAttack);
    }
}

engine::Routine NPCAttack::Reload() {
    // Without spare ammo the magazine stays empty and Fire goes on refusing.
    if (ammo <= 0) co_return;
    // Fire refuses while this is set, so the magazine cannot change through it during the wait.
    reloading = true;
    AI* ai = AIComponent.get();
    if (ai && ai->AnimatorComponent) ai->AnimatorComponent->setTrigger("Reload");
    co_await engine::WaitForSeconds(reloadTime);
    reloading = false;
    // A reserve smaller than a clip goes in whole: 30 spare rounds and an empty magazine give 30
    // loaded and 0 spare.
    if (ammo < bulletsPerClip) {
        bulletsLeft = ammo + bulletsLeft;
        ammo = 0;
    } else {
        const int old = bulletsLeft;
        bulletsLeft = bulletsPerClip;
        // Rounds still loaded go back to the reserve: with 150 spare, 10 loaded and a clip of 50,
        // 150 + 10 - 50 = 110 remain.
        ammo = ammo + old - bulletsPerClip;
    }
}
