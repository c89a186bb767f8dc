/*
 * Runs an explosive from its trigger to its clean-up. A contact or lethal damage sets the
 * detonated flag and starts Detonate, which waits, shows the effect, calls Blast and then starts
 * DetectDestroyed. Blast deals damage and push to what it can see, and may set off other
 * explosives through their own ApplyDamage. DetectDestroyed ends the use, either by resetting the
 * object and handing it to its pool or by destroying it, so the flag has to stay set until then.
 */
#include "weapons/ExplosiveObject.h"

#include <algorithm>
#include <vector>

#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"
#include "player/AppleFall.h"
#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"
#include "weapons/BreakableObject.h"
#include "weapons/MineExplosion.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponEffects.h"

namespace {
// The layers Blast's switch tells apart. A visible target on another layer takes no damage but can
// still be pushed.
constexpr int kPropLayer = 0;
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kEffectLife = 5.0f;
}  // namespace

void ExplosiveObject::Awake() {
    answerMessage("ApplyDamage", [this](const engine::MessageArg& arg) {
        if (const auto* damage = std::any_cast<float>(&arg)) ApplyDamage(*damage);
    });
}

void ExplosiveObject::Start() {
    // Without a player this link is not filled here, and the effect then depends on
    // ExplosionTemplate.
    if (FPSPlayer* player = PickupLinks::player()) WeaponEffectsComponent = player->WeaponEffectsComponent;
    myTransform = &transform();
    // Must be read before any damage arrives, since ResetExplosiveObject restores the hit points
    // from it.
    initialHitPoints = hitPoints;
    aSource = getComponent<engine::AudioSource>();
    meshRenderer = getComponent<engine::Renderer>();
    if (!meshRenderer) meshRenderer = getComponentInChildren<engine::Renderer>(true);
}

void ExplosiveObject::OnTriggerEnter(engine::Collider& /*other*/) {
    // A contact explosive goes off on its first contact only; later contacts before the blast (a rocket
    // touching several body parts) must not start a second blast.
    if (objectPoolIndex != kContactPool || detonated) return;
    detonated = true;
    // Set before the routine starts, because Detonate reads it for its wait.
    damageDelay = 0.0f;
    startRoutine("Detonate", Detonate());
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // Later hits still lower the points but cannot start a second blast. From 100 points, two hits
    // of 60 leave -20 and detonate; a third returns here.
    if (hitPoints > 0.0f || detonated) return;
    detonated = true;
    startRoutine("Detonate", Detonate());
}

// Leaves detonated and the hit points alone, but the renderer stays hidden until something such as
// ResetExplosiveObject shows it again.
void ExplosiveObject::callExplosionFunction() {
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform().position());
    if (meshRenderer) meshRenderer->setEnabled(false);
    if (aSource) {
        aSource->setVolume(1.0f);
        aSource->setPitch(3.0f);
        aSource->play();
    }
}

// Colliders are not touched here, because Blast switches them off only for pool index 0, and
// DetectDestroyed does not reset those objects.
void ExplosiveObject::ResetExplosiveObject() {
    detonated = false;
    audioPlayed = false;
    hitPoints = initialHitPoints;
    if (meshRenderer) meshRenderer->setEnabled(true);
}

// Linear falloff, clamped so that distances beyond the radius give 0 rather than negative damage.
// With 200 damage and radius 7, a distance of 3.5 gives 100.
float ExplosiveObject::DamageAt(float distance) const {
    return explosionDamage * engine::Mathf::clamp01(1.0f - distance / radius);
}

engine::Routine ExplosiveObject::Detonate() {
    co_await engine::WaitForSeconds(damageDelay);
    // Read after the wait, so an explosive that moved during the delay blasts where it is now.
    const engine::Vector3 at = transform().position();
    // An own template takes precedence; the shared weapon effect is used only when none is set.
    if (ExplosionTemplate) {
        if (engine::GameObject* fx =
                engine::instantiate(*ExplosionTemplate, at, engine::Quaternion::identity()))
            engine::destroy(*fx, kEffectLife);
    } else if (WeaponEffectsComponent) {
        WeaponEffectsComponent->ExplosionEffect(at);
    }
    // The blast is heard at full level wherever the player is: it plays on the player's own source.
    if (FPSPlayer* player = PickupLinks::player())
        if (auto* source = player->getComponent<engine::AudioSource>(); source && blastSound)
            source->playOneShot(blastSound);
    if (meshRenderer) meshRenderer->setEnabled(false);
    if (aSource) {
        const float scale = engine::Time::timeScale();
        aSource->setPitch(engine::Random::range(0.75f * scale, scale));
    }
    // Lets the waiting loop in DetectDestroyed end; while this is false that loop goes on.
    audioPlayed = true;
    Blast();
    startRoutine("DetectDestroyed", DetectDestroyed());
}

void ExplosiveObject::Blast() {
    const engine::Vector3 at = transform().position();
    // Each object is hit once, however many colliders it has.
    std::vector<engine::GameObject*> reached;
    for (engine::Collider* c :
         engine::Physics::overlapSphere(at, radius, blastMask, engine::QueryTriggerInteraction::Ignore)) {
        engine::GameObject& target = c->gameObject();
        if (&target == &gameObject() || std::find(reached.begin(), reached.end(), &target) != reached.end())
            continue;
        reached.push_back(&target);
        // Measured to the target's origin, not its nearest surface. A large object can overlap the
        // sphere with its edge while its origin lies past the radius, and then takes no damage.
        const engine::Vector3 to = target.transform().position() - at;
        const float d = to.magnitude();
        // Almost at the centre there is no usable direction, and dividing by such a small length
        // is avoided.
        const engine::Vector3 dir = d > 1e-5f ? to / d : engine::Vector3::zero();
        engine::RaycastHit sight;
        // A ray that meets nothing skips the target altogether, push included.
        if (!engine::Physics::raycast(at, dir, sight, 2.0f * radius)) continue;
        hitCollider = target.getComponent<engine::Collider>();
        explosionDamageAmt = DamageAt(d);
        // Line of sight: the first thing the ray meets belongs to the target.
        if (explosionDamageAmt < 1.0f || sight.gameObject() != &target) continue;

        switch (target.layer()) {
            case kPlayerLayer:
                if (auto* player = target.getComponentInParent<FPSPlayer>())
                    player->ApplyDamage(explosionDamageAmt, nullptr, false);
                break;
            case kCharacterLayer:
                if (auto* character = target.getComponent<CharacterDamage>())
                    character->ApplyDamage(explosionDamageAmt, engine::Vector3::zero(), at, &transform(),
                                           false, true, nullptr, 0.0f);
                if (auto* part = target.getComponent<LocationDamage>())
                    part->ApplyDamage(explosionDamageAmt, engine::Vector3::zero(), at, &transform(), false,
                                      true);
                break;
            case kPropLayer:
                // At most one of these components takes the damage: the first one found, in this
                // order.
                if (auto* breakable = target.getComponent<BreakableObject>()) {
                    breakable->ApplyDamage(explosionDamageAmt);
                } else if (auto* prop = target.getComponent<AppleFall>()) {
                    prop->ApplyDamage(explosionDamageAmt);
                } else if (auto* explosive = target.getComponent<ExplosiveObject>()) {
                    // This can set off a chain. While detonated is set here, damage from the
                    // neighbour's answering blast starts nothing new.
                    explosive->ApplyDamage(explosionDamageAmt);
                } else if (auto* mine = target.getComponent<MineExplosion>()) {
                    mine->ApplyDamage(explosionDamageAmt);
                }
                break;
            default:
                break;
        }
        hitRigidbody = target.getComponent<engine::Rigidbody>();
        // Scaling by mass cancels the body's own mass, so light and heavy bodies at the same spot
        // gain similar speed: force 15 on mass 2 passes 30.
        if (hitRigidbody)
            hitRigidbody->addExplosionForce(blastForce * hitRigidbody->mass(), at, radius, kUpwardsModifier);
    }
    // A scene explosive is hidden but lingers until DetectDestroyed removes it, and must not block
    // anything meanwhile. Pooled ones keep their colliders for the next use.
    if (objectPoolIndex == 0)
        for (engine::Collider* own : gameObject().getComponents<engine::Collider>()) own->setEnabled(false);
}

engine::Routine ExplosiveObject::DetectDestroyed() {
    while (!audioPlayed || (aSource && aSource->isPlaying())) co_await engine::WaitForSeconds(0.2f);
    // Marks stuck to it go back to their pools either way, so they do not come back with its next use.
    PickupLinks::FreePooledObjects(gameObject());
    if (objectPoolIndex != 0) {
        // Reset comes before the hand-back, so the pool receives an object ready for its next use.
        // With no pool instance the code falls through to the destroy below.
        ResetExplosiveObject();
        if (TazmoObjectPool* pools = TazmoObjectPool::instance.get()) {
            pools->RecyclePooledObj(objectPoolIndex, &gameObject());
            co_return;
        }
    }
    engine::destroy(gameObject());
}
