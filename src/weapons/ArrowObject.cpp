/*
 * Flies a pooled arrow, sticks it into what it hits and gives it back to the pool. Enabling resets
 * it; Update then casts a ray ahead each frame until HitTarget freezes the body, hangs the arrow
 * on an anchor under the struck object and deals the damage. From then on Update watches the
 * holder, lets the arrow fall when that is gone, and recycles it once waitDuration has passed. The
 * flags hit and falling select the phase, so both must be cleared before reuse.
 */
#include "weapons/ArrowObject.h"

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/AmmoPickup.h"
#include "player/AppleFall.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/MineExplosion.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponEffects.h"

using engine::Time;
using engine::Vector3;

namespace {

constexpr float kStuckDepth = 0.15f;  // a stuck dinosaur arrow sits this far from its part's centre

// Null when no pool exists; callers then leave the arrow under its present parent.
engine::Transform* poolParent() {
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    return pools ? &pools->transform() : nullptr;
}

}  // namespace

void ArrowObject::Awake() {
    myRigidbody = getComponent<engine::Rigidbody>();
    myMeshRenderer = getComponentInChildren<engine::Renderer>(true);
    myBoxCol = getComponent<engine::BoxCollider>();
    AmmoPickupComponent = getComponent<AmmoPickup>();
}

// The player is found through the main camera's rig. Any missing link leaves FPSPlayerComponent
// empty, and its users check for that.
void ArrowObject::Start() {
    engine::Camera* cam = engine::Camera::main();
    CameraControl* rig = cam ? cam->getComponent<CameraControl>() : nullptr;
    if (rig && rig->playerObj) FPSPlayerComponent = rig->playerObj->getComponent<FPSPlayer>();
}

void ArrowObject::OnEnable() {
    // Nothing else readies an arrow: the pool's hand-out enables it for its flight.
    InitializeProjectile();
}

// Undoes what the last flight left behind: the enlarged collider, the kinematic body, the "Usable"
// tag, the enabled pickup and the parent. The renderer goes off too, and Update shows it after
// visibleDelay.
void ArrowObject::InitializeProjectile() {
    hit = false;
    falling = false;
    hitCol = nullptr;
    if (AmmoPickup* pickup = AmmoPickupComponent.get()) pickup->setEnabled(false);
    if (engine::Renderer* r = myMeshRenderer.get()) r->setEnabled(false);
    if (engine::BoxCollider* box = myBoxCol.get()) {
        box->setSize(initialColSize);
        box->setIsTrigger(true);
    }
    startTime = Time::time();
    if (engine::Rigidbody* body = myRigidbody.get()) {
        body->setIsKinematic(false);
        body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    gameObject().setTag("Untagged");
    if (engine::Transform* pool = poolParent()) {
        transform().setParent(pool);
        // Local scale is relative to the parent, so it is set after the parent changes.
        transform().setLocalScale(scale);
    }
    DeleteEmptyObj();
}

// Lets go of the anchor without destroying it; the timed destroy set in HitTarget takes care of
// that.
void ArrowObject::DeleteEmptyObj() {
    if (!emptyObject) return;
    if (engine::Transform* pool = poolParent()) transform().setParent(pool);
    emptyObject = nullptr;
}

void ArrowObject::Update() {
    const float now = Time::time();
    if (engine::Renderer* r = myMeshRenderer.get(); r && !r->enabled() && now - startTime >= visibleDelay)
        r->setEnabled(true);
    engine::Rigidbody* body = myRigidbody.get();
    if (!hit) {
        // The ray grows with velFactor: with hitCheckDist 0.4 and velFactor 0.5 it reaches 0.4 +
        // 0.4 * 3 * 0.5 = 1.0 ahead.
        const float ahead = hitCheckDist + hitCheckDist * 3.0f * velFactor;
        if (engine::Physics::raycast(transform().position(), transform().forward(), arrowRayHit, ahead,
                                     rayMask, engine::QueryTriggerInteraction::Ignore))
            HitTarget();
    }
    // Points the arrow along its path. The speed threshold avoids building a rotation from a
    // near-zero direction.
    if (!hit && !falling && body && body->velocity().magnitude() > 0.01f)
        transform().setRotation(engine::Quaternion::lookRotation(body->velocity()));
    if (!hit) return;
    // Counted from the impact, so an arrow that has since fallen is recycled at the same moment as
    // one still stuck.
    if (now - hitTime > waitDuration) {
        returnToPool();
        return;
    }
    // What held it was switched off or is gone: the arrow drops.
    const engine::Collider* holder = hitCol.get();
    if (!falling && (!holder || !holder->enabled() || !holder->gameObject().activeInHierarchy())) fall();
}

void ArrowObject::fall() {
    // A loose, solid object that can be picked up.
    if (engine::Rigidbody* body = myRigidbody.get()) {
        body->setIsKinematic(false);
        body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    if (engine::BoxCollider* box = myBoxCol.get()) box->setIsTrigger(false);
    gameObject().setTag("Usable");
    // Keeps Update from calling fall again on later frames.
    falling = true;
}

// The arrow must leave the anchor before the anchor is destroyed, as destroying a parent takes its
// children along. Without a pool the arrow is just switched off.
void ArrowObject::returnToPool() {
    if (engine::Transform* pool = poolParent()) transform().setParent(pool);
    if (engine::GameObject* anchor = emptyObject.get()) engine::destroy(*anchor);
    emptyObject = nullptr;
    if (TazmoObjectPool* pools = TazmoObjectPool::instance.get()) {
        pools->RecyclePooledObj(objectPoolIndex, &gameObject());
    } else {
        gameObject().setActive(false);
    }
}

void ArrowObject::HitTarget() {
    engine::Collider* struck = arrowRayHit.collider();
    if (hit || !struck) return;
    // The player's own body does not stop an arrow.
    if (const FPSPlayer* player = FPSPlayerComponent.get()) {
        const auto* walker = player->gameObject().getComponent<FPSRigidBodyWalker>();
        // Returning before anything is changed leaves the arrow in flight, and the next frame
        // casts again.
        if (walker && walker->capsule.get() == struck) return;
    }
    const Vector3 point = arrowRayHit.point;
    const Vector3 forward = transform().forward();
    if (engine::Rigidbody* body = myRigidbody.get()) {
        body->setIsKinematic(true);
        body->setInterpolation(engine::RigidbodyInterpolation::None);
    }
    gameObject().setTag("Usable");
    if (engine::BoxCollider* box = myBoxCol.get()) {
        Vector3 size = box->size();
        // Doubles the height for the stuck arrow; InitializeProjectile restores initialColSize, so
        // the doubling does not build up over reuses.
        size.y *= 2.0f;
        box->setSize(size);
    }
    if (AmmoPickup* pickup = AmmoPickupComponent.get()) pickup->setEnabled(true);
    transform().setPosition(point);
    if (engine::Rigidbody* pushed = struck->attachedRigidbody())
        pushed->addForce(forward * force, engine::ForceMode::Impulse);

    // The arrow rides on an anchor under what it struck, so it moves with it.
    engine::GameObject& anchor = engine::Engine::get().createObject("ArrowAnchor");
    anchor.transform().setPosition(point);
    anchor.transform().setRotation(struck->transform().rotation());
    anchor.transform().setParent(&struck->transform());
    transform().setParent(&anchor.transform());
    emptyObject = &anchor;
    // One second longer than the arrow's own stay, so returnToPool normally detaches the arrow
    // first. This timer also removes an anchor that DeleteEmptyObj has let go.
    engine::destroy(anchor, waitDuration + 1.0f);

    damageStruck(struck->gameObject(), damage + damageAddAmt);
    if (struck->gameObject().layer() == 13) {
        const Vector3 centre = struck->bounds().center;
        const Vector3 toPoint = point - centre;
        // Pulls the arrow to kStuckDepth from the centre of the collider's bounds: a hit 0.5 above
        // the centre ends 0.15 above it. A hit exactly on the centre has no direction, so the zero
        // vector leaves the arrow there.
        transform().setPosition(
            centre + (toPoint.magnitude() > 0.0f ? toPoint.normalized() : Vector3::zero()) * kStuckDepth);
    }
    if (const FPSPlayer* player = FPSPlayerComponent.get()) {
        if (WeaponEffects* effects = player->WeaponEffectsComponent.get())
            effects->ImpactEffects(struck, false, false, point, arrowRayHit.normal);
    }
    // Recorded last; from the next Update on these values drive the holder check and the recycling
    // time.
    hitCol = struck;
    hit = true;
    hitTime = Time::time();
}

// The target's layer decides which components are looked for, and other layers take no damage. The
// player's hit time is updated only if some component was actually given damage.
void ArrowObject::damageStruck(engine::GameObject& target, float amount) {
    bool damaged = false;
    switch (target.layer()) {
        case 13: {
            engine::Camera* cam = engine::Camera::main();
            const Vector3 attackerPos = cam ? cam->transform().position() : transform().position();
            const Vector3 forward = transform().forward();
            if (CharacterDamage* character = target.getComponent<CharacterDamage>()) {
                // The character's own AI link comes first, then an AI on the same object. With
                // none, or a disabled one, no damage is dealt.
                const AI* brain =
                    character->AIComponent ? character->AIComponent.get() : target.getComponent<AI>();
                if (brain && brain->enabled()) {
                    character->ApplyDamage(amount, forward, attackerPos, &transform(), true, false, nullptr,
                                           0.0f);
                    damaged = true;
                }
            }
            // Checked independently of CharacterDamage, so an object carrying both gets both
            // calls.
            if (LocationDamage* part = target.getComponent<LocationDamage>()) {
                if (const AI* brain = part->AIComponent.get(); brain && brain->enabled()) {
                    part->ApplyDamage(amount, forward, attackerPos, &transform(), true, false);
                    damaged = true;
                }
            }
            break;
        }
        case 1:
            if (BreakableObject* breakable = target.getComponent<BreakableObject>()) {
                breakable->ApplyDamage(amount);
                damaged = true;
            }
            break;
        case 0:
            // The first component found takes the damage and the rest are not tried, so the order
            // matters for objects with several.
            if (AppleFall* apple = target.getComponent<AppleFall>()) {
                apple->ApplyDamage(amount);
                damaged = true;
            } else if (BreakableObject* breakable = target.getComponent<BreakableObject>()) {
                breakable->ApplyDamage(amount);
                damaged = true;
            } else if (ExplosiveObject* explosive = target.getComponent<ExplosiveObject>()) {
                explosive->ApplyDamage(amount);
                damaged = true;
            } else if (MineExplosion* mine = target.getComponent<MineExplosion>()) {
                mine->ApplyDamage(amount);
                damaged = true;
            }
            break;
        default:
            break;
    }
    if (damaged) {
        if (FPSPlayer* player = FPSPlayerComponent.get()) player->UpdateHitTime();
    }
}

// Frees the arrows below holder, inactive ones included, so that they no longer share its fate.
// The holder itself is skipped in case it is an arrow.
void ArrowObject::DropStuckArrows(engine::GameObject& holder) {
    for (ArrowObject* arrow : holder.getComponentsInChildren<ArrowObject>(true)) {
        if (&arrow->gameObject() == &holder) continue;
        arrow->transform().setParent(nullptr);
        arrow->fall();
    }
}
