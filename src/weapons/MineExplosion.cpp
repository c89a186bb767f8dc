/*
 * Runs a mine from placement to removal, with one class in two roles chosen by isRadiusCollider: a
 * detector on a child object and the body on its parent. Either something entering the detector or
 * damage to the body starts Detonate on the body, and the detonated flags let that happen once.
 * Detonate shows the explosion and calls Blast, which deals the damage, and DetectDestroyed then
 * removes the object when the sound has ended.
 */
#include "weapons/MineExplosion.h"

#include <algorithm>
#include <vector>

#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/AppleFall.h"
#include "player/FPSPlayer.h"
#include "player/PickupLinks.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/WeaponEffects.h"

namespace {
constexpr int kPropLayer = 0;
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
constexpr float kReach = 1.5f;  // × the trigger radius
constexpr float kUpwardsModifier = 3.0f;
}  // namespace

void MineExplosion::Awake() {
    answerMessage("ApplyDamage", [this](const engine::MessageArg& arg) {
        // The argument has to hold exactly a float; another type, even int or double, is ignored.
        if (const auto* damage = std::any_cast<float>(&arg)) ApplyDamage(*damage);
    });
}

// Skips spheres on this object itself, so only a child's trigger counts as the detector; null if
// there is none.
engine::SphereCollider* MineExplosion::triggerSphere() const {
    for (engine::SphereCollider* s : gameObject().getComponentsInChildren<engine::SphereCollider>(true))
        if (&s->gameObject() != &gameObject() && s->isTrigger()) return s;
    return nullptr;
}

void MineExplosion::Start() {
    myTransform = &transform();
    if (isRadiusCollider) return;
    if (FPSPlayer* player = PickupLinks::player()) WeaponEffectsComponent = player->WeaponEffectsComponent;
    // The detector's size also sets the blast's size. Without a detector, radius keeps its own
    // value.
    if (engine::SphereCollider* sphere = triggerSphere()) radius = sphere->radius();
    AlignToGround();
}

void MineExplosion::AlignToGround() {
    engine::RaycastHit hit;
    // Looks along the mine's own down direction, so one placed on a wall or slope finds that
    // surface. With no hit within 2 units it stays as placed.
    const engine::Vector3 down = transform().rotation() * engine::Vector3::down();
    if (!engine::Physics::raycast(transform().position(), down, hit, 2.0f, initPosMask)) return;
    // The correction is applied on the left, in world space, so the mine tilts onto the surface
    // from its current rotation.
    transform().setRotation(engine::Quaternion::fromToRotation(transform().up(), hit.normal) *
                            transform().rotation());
    transform().setPosition(hit.point);
}

void MineExplosion::OnTriggerEnter(engine::Collider& other) {
    if (!isRadiusCollider || detonated || other.isTrigger()) return;
    const int layer = other.gameObject().layer();
    // Players and characters always set it off, other objects only when they have a rigidbody, so
    // static scenery does not.
    if (layer != kPlayerLayer && layer != kCharacterLayer && !other.attachedRigidbody()) return;
    auto* body =
        transform().parent() ? transform().parent()->gameObject().getComponent<MineExplosion>() : nullptr;
    // The body may already be going off from damage.
    if (!body || body->detonated) return;
    detonated = true;
    body->triggered = true;
    body->detonated = true;
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
    // Started on the body, whose audio source, renderer and collider the routine looks up.
    body->startRoutine("Detonate", body->Detonate());
}

void MineExplosion::ApplyDamage(float /*damage*/) {
    // The amount does not matter. Setting the flag first also ends chains: when two mines reach
    // each other, the second one's blast finds the first already detonated.
    if (isRadiusCollider || detonated) return;
    detonated = true;
    // The detector sphere, not the body's own collider: the blast's line test needs that one.
    if (engine::SphereCollider* sphere = triggerSphere()) sphere->setEnabled(false);
    startRoutine("Detonate", Detonate());
}

engine::Routine MineExplosion::Detonate() {
    auto* source = getComponent<engine::AudioSource>();
    // A tripped mine beeps, waits, then shows the explosion and hurts at once; a damaged one
    // explodes visibly at once and hurts after the wait. With a damageDelay of 0.5 the blast comes
    // at 0.5 seconds either way, but the effect comes at 0.5 or at 0.
    if (triggered) {
        if (beepFx && source) source->playOneShot(beepFx);
        co_await engine::WaitForSeconds(damageDelay);
    }
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform().position());
    // Only the drawing stops; the object has to stay for its sound and for the collider that Blast
    // tests against.
    if (auto* r = getComponent<engine::Renderer>()) r->setEnabled(false);
    if (source && explosionFX) {
        const float scale = engine::Time::timeScale();
        source->setPitch(engine::Random::range(0.75f * scale, scale));
        source->playOneShot(explosionFX);
    }
    // Set even without a source or clip, since DetectDestroyed would otherwise wait forever.
    audioPlayed = true;
    if (!triggered) co_await engine::WaitForSeconds(damageDelay);
    Blast();
    startRoutine("DetectDestroyed", DetectDestroyed());
}

void MineExplosion::Blast() {
    const engine::Vector3 at = transform().position();
    engine::Collider* own = getComponent<engine::Collider>();
    // Each object is hit once, however many colliders it has.
    std::vector<engine::GameObject*> reached;
    for (engine::Collider* c : engine::Physics::overlapSphere(at, kReach * radius, blastMask)) {
        engine::GameObject& target = c->gameObject();
        // Leaves out the mine and its direct children. Repeats are matched by game object, so body
        // parts on separate objects are each hit.
        if (&target == &gameObject() || target.transform().parent() == &transform() ||
            std::find(reached.begin(), reached.end(), &target) != reached.end())
            continue;
        // Recorded before the line test, so a shielded object is not tested again for its other
        // colliders.
        reached.push_back(&target);
        engine::RaycastHit line;
        // Nothing in between: the line from the target meets the mine's own collider first.
        if (!engine::Physics::linecast(target.transform().position(), at, line, blastMask) ||
            line.collider() != own)
            continue;
        switch (target.layer()) {
            case kCharacterLayer:
                if (auto* character = target.getComponent<CharacterDamage>())
                    character->ApplyDamage(explosionDamage, engine::Vector3::zero(), at, nullptr, false, true,
                                           nullptr, 0.0f);
                if (auto* part = target.getComponent<LocationDamage>())
                    part->ApplyDamage(explosionDamage, engine::Vector3::zero(), at, nullptr, false, true);
                break;
            case kPlayerLayer:
                if (auto* player = target.getComponentInParent<FPSPlayer>())
                    player->ApplyDamage(explosionDamage, nullptr, false);
                break;
            case kPropLayer:
                // The first matching component takes the damage and the rest are not asked.
                if (auto* breakable = target.getComponent<BreakableObject>()) {
                    breakable->ApplyDamage(explosionDamage);
                } else if (auto* explosive = target.getComponent<ExplosiveObject>()) {
                    explosive->ApplyDamage(explosionDamage);
                } else if (auto* mine = target.getComponent<MineExplosion>()) {
                    mine->ApplyDamage(explosionDamage);
                } else if (auto* prop = target.getComponent<AppleFall>()) {
                    prop->ApplyDamage(explosionDamage);
                }
                break;
            default:
                break;
        }
        // Scaling by mass gives light and heavy bodies the same push: a blastForce of 10 on a mass
        // of 5 becomes 50.
        if (auto* body = target.getComponent<engine::Rigidbody>())
            body->addExplosionForce(blastForce * body->mass(), at, radius, kUpwardsModifier);
    }
    // Turned off only after the loop, whose line tests depend on it.
    if (own) own->setEnabled(false);
}

engine::Routine MineExplosion::DetectDestroyed() {
    auto* source = getComponent<engine::AudioSource>();
    while (!audioPlayed || (source && source->isPlaying())) co_await engine::WaitForSeconds(0.5f);
    // Has to come before the destroy, while the mine's object still exists.
    PickupLinks::FreePooledObjects(gameObject());
    engine::destroy(gameObject());
}
