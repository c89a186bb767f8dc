/*
 * Turns hits, shots and blasts into particles, sounds and surface marks. Start caches the player's
 * components and sizes the particle buffer that impact bursts and tracers share. ImpactEffects
 * picks an effect object and a sound list by surface tag and hands the particle systems to
 * EmitRotatedParticle, while BulletMarks takes a decal from the pool and ties it to the object
 * that was hit. Impacts, tracers and explosions reuse scene objects by moving them and emitting
 * again, and the last chosen clip, mark and effect object stay in the fields between calls.
 */
#include "weapons/WeaponEffects.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "weapons/FadeOutDecals.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/TazmoObjectPool.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void WeaponEffects::Start() {
    weaponObj = &gameObject();
    PlayerWeaponsComponent = gameObject().getComponentInChildren<PlayerWeapons>(true);
    // The walker is reached through the main camera's rig. If a link in that chain is absent the
    // reference stays unset, and BulletTracers then draws tracers, not bubbles.
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>(); rig && rig->playerObj)
            FPSWalkerComponent = rig->playerObj->getComponent<FPSRigidBodyWalker>();
    }
    activeParticles.resize(kParticleBuffer);
}

engine::AudioClip* WeaponEffects::randomClip(const ClipList& clips) {
    // A null first slot counts as an unset list, even when later slots are filled. The caller gets
    // null and keeps the clip it already had.
    if (clips.empty() || !clips.front()) return nullptr;
    // The upper bound is exclusive, so four clips give an index from 0 to 3.
    return clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))];
}

void WeaponEffects::emitAll(engine::GameObject& effect) {
    for (engine::ParticleSystem* p : effect.getComponentsInChildren<engine::ParticleSystem>(true))
        p->emit(Mathf::roundToInt(p->emissionRate));
}

bool WeaponEffects::ImpactEffects(engine::Collider* hitcol, bool /*NpcAttack*/, bool meleeAttack,
                                  Vector3 hitPoint, Vector3 rayNormal) {
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        WeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    // A hit without a collider gets a tag that matches none of the surfaces, so it ends in the
    // fallback choice below.
    const std::string tag = hitcol ? hitcol->gameObject().tag() : std::string();

    struct Choice {
        engine::GameObject* impact;
        bool spray;
        const ClipList* sounds;
    };
    // Pairs the surface with its effect object, the spray flag and a sound list. A melee hit on
    // Wood gives woodImpact, spray on and the melee wood list. Glass and Water have one list for
    // both kinds of attack, and Dirt uses the default lists.
    const Choice choice = [&]() -> Choice {
        if (tag == "Dirt")
            return {dirtImpact.get(), true, meleeAttack ? &defaultImpactSoundsMelee : &defaultImpactSounds};
        if (tag == "Metal")
            return {metalImpact.get(), true, meleeAttack ? &metalImpactSoundsMelee : &metalImpactSounds};
        if (tag == "Wood")
            return {woodImpact.get(), true, meleeAttack ? &woodImpactSoundsMelee : &woodImpactSounds};
        if (tag == "Stone")
            return {stoneImpact.get(), true, meleeAttack ? &stoneImpactSoundsMelee : &stoneImpactSounds};
        if (tag == "Flesh")
            return {fleshImpact.get(), false, meleeAttack ? &fleshImpactSoundsMelee : &fleshImpactSounds};
        if (tag == "Glass") return {glassImpact.get(), false, &glassImpactSounds};
        if (tag == "Water") return {waterImpact.get(), false, &waterImpactSounds};
        return {metalImpact.get(), false, nullptr};  // an unknown surface replays the last sound
    }();
    // Must be set before the particle loop below, because EmitRotatedParticle reads this field to
    // decide whether to steer the burst along the normal.
    rotateParticle = choice.spray;
    if (choice.sounds) {
        if (engine::AudioClip* clip = randomClip(*choice.sounds)) {
            hitSound = clip;
        } else if (choice.sounds->empty()) {
            engine::Log::error("WeaponEffects: the impact sound list for tag \"{0}\" is empty", tag);
        }
    }

    // The object is switched on and moved before its systems emit, so the burst comes out at this
    // hit and not at the previous one.
    impactObj = choice.impact;
    if (engine::GameObject* impact = impactObj.get()) {
        impact->setActive(true);
        impact->transform().setPosition(hitPoint);
        for (engine::ParticleSystem* p : impact->getComponentsInChildren<engine::ParticleSystem>(true))
            EmitRotatedParticle(*p, rayNormal);
    }
    // hitSound survives from call to call. When the choice brought no new clip, the clip of an
    // earlier hit plays here; until a first clip has been found the hit is silent.
    if (hitSound) PlayAudioAtPos::PlayClipAt(hitSound, hitPoint, 1.0f, 0.0f, 1.0f, 3.0f, 500.0f);
    return true;
}

void WeaponEffects::EmitRotatedParticle(engine::ParticleSystem& system, Vector3 direction) {
    const int count = Mathf::roundToInt(system.emissionRate);
    system.emit(count);
    if (!rotateParticle) return;
    // getParticles is told it may write kParticleBuffer entries, so the vector must really have
    // that size, even if a call comes before Start.
    if (activeParticles.size() < kParticleBuffer) activeParticles.resize(kParticleBuffer);
    numParticlesAlive = system.getParticles(activeParticles.data(), kParticleBuffer);
    // The last count entries are taken as the ones just emitted. With 40 alive and 10 emitted,
    // entries 30 to 39 get a new velocity and older particles keep theirs. The max covers a system
    // that holds fewer particles than were asked for.
    const int first = std::max(0, numParticlesAlive - count);
    for (int i = first; i < numParticlesAlive; ++i) {
        // Half of the particles fly faster than the start speed, by a factor of 1.25 to 1.75, and
        // the rest at 0.1 to 1.0 of it. With a start speed of 4 that is 5 to 7, or 0.4 to 4, which
        // spreads the spray in depth.
        const float factor =
            engine::Random::value() < 0.5f
                ? system.startSpeed * (1.0f + Mathf::clamp(engine::Random::value(), 0.25f, 0.75f))
                : system.startSpeed * Mathf::clamp(engine::Random::value(), 0.1f, 1.0f);
        randvel = factor;
        activeParticles[static_cast<std::size_t>(i)].velocity = direction * factor;
    }
    system.setParticles(activeParticles.data(), numParticlesAlive);
}

void WeaponEffects::BulletMarks(const engine::RaycastHit& hit, bool meleeAttack) {
    engine::Collider* collider = hit.collider();
    if (!collider) return;
    engine::GameObject& target = collider->gameObject();
    const std::string& tag = target.tag();
    // These layers and tags take no mark. Leaving here, before the pool is touched, keeps a pooled
    // object from being spent on them.
    if (target.layer() == 9 || target.layer() == 13 || tag == "NoHitMark" || tag == "PickUp" ||
        tag == "Flesh" || tag == "Usable" || tag == "Water")
        return;

    // Glass shares one list between bullets and melee. A melee hit on Stone, like an unknown tag
    // in either branch, falls back to the dirt marks.
    const PoolList* list = nullptr;
    if (meleeAttack) {
        list = tag == "Dirt"    ? &dirtMarksMeleeID
               : tag == "Metal" ? &metalMarksMeleeID
               : tag == "Wood"  ? &woodMarksMeleeID
               : tag == "Glass" ? &glassMarksID
                                : &dirtMarksMeleeID;
    } else {
        list = tag == "Dirt"    ? &dirtMarksID
               : tag == "Metal" ? &metalMarksID
               : tag == "Wood"  ? &woodMarksID
               : tag == "Glass" ? &glassMarksID
               : tag == "Stone" ? &stoneMarksID
                                : &dirtMarksID;
    }
    if (list->empty()) {
        engine::Log::error("WeaponEffects.BulletMarks: the mark list for tag \"{0}\" is empty", tag);
        return;
    }
    markObjID = (*list)[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list->size())))];
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) {
        engine::Log::error("WeaponEffects.BulletMarks: there is no TazmoObjectPool");
        return;
    }
    engine::GameObject* holder =
        pools->SpawnPooledObj(markObjID, hit.point + hit.normal * kMarkLift, Quaternion::identity());
    // The pooled object is only a holder; the visible mark has to be its first child.
    if (!holder || holder->transform().childCount() == 0) return;
    engine::Transform& mark = *holder->transform().child(0);
    FadeOutDecals* fade = mark.gameObject().getComponent<FadeOutDecals>();
    if (fade) {
        // The decal is told which pool it came from before it is initialized.
        fade->poolIndex = markObjID;
        fade->InitializeDecal();
    }
    // The mark's scale is saved and the mark detached before the holder is moved under the target
    // and rescaled. Otherwise those changes would pass on to the mark and distort its size and its
    // alignment to the surface.
    const Vector3 markScale = mark.localScale();
    mark.setParent(nullptr);
    mark.setRotation(Quaternion::fromToRotation(Vector3::up(), hit.normal));

    // The holder follows the hit object, cancelling the scale it inherits there so the mark keeps its size.
    engine::Transform& holderT = holder->transform();
    holderT.setParent(&target.transform());
    holderT.setRotation(target.transform().rotation());
    const Vector3 inherited = target.transform().lossyScale();
    // A target scaled (2, 1, 4) gives the holder (0.5, 1, 0.25), so the two multiply to 1 on each
    // axis.
    holderT.setLocalScale({1.0f / inherited.x, 1.0f / inherited.y, 1.0f / inherited.z});
    mark.setParent(&holderT);
    mark.setLocalScale(markScale);

    if (meleeAttack) {
        mark.rotate(Vector3::up(), static_cast<float>(engine::Random::range(-70, 71)), engine::Space::Self);
    } else {
        const float grow = engine::Random::range(-0.25f, 0.25f);
        // One random value widens or narrows x and z alike, so the mark keeps its proportions when
        // both start equal. The y axis lies along the surface normal and stays unchanged; the spin
        // below turns the mark within the surface.
        mark.setLocalScale({markScale.x + grow, markScale.y, markScale.z + grow});
        mark.rotate(Vector3::up(), static_cast<float>(engine::Random::range(-50, 51)), engine::Space::Self);
    }
}

void WeaponEffects::BulletTracers(Vector3 direction, Vector3 position, float tracerDist, float tracerDistSwim,
                                  bool isPlayer) {
    bool thirdPerson = false;
    // Third person is read from the mouse look on the main camera's parent. Without a camera,
    // parent or look component the shot counts as first person.
    if (engine::Camera* cam = engine::Camera::main()) {
        if (engine::Transform* pivot = cam->transform().parent()) {
            if (const SmoothMouseLook* look = pivot->gameObject().getComponent<SmoothMouseLook>())
                thirdPerson = look->thirdPerson;
        }
    }
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // The breath test reads the player's walker whoever fired the shot. While the breath is held
    // the method skips the tracer and goes on to the bubbles.
    if (!(walker && walker->holdingBreath)) {
        tracerParticles = (isPlayer && !thirdPerson) ? playerTracerParticles : npcTracerParticles;
        engine::ParticleSystem* tracer = tracerParticles.get();
        if (!tracer) return;
        tracer->transform().setPosition(position + direction * tracerDist);
        const int count = Mathf::roundToInt(tracer->emissionRate);
        tracer->emit(count);
        if (activeParticles.size() < kParticleBuffer) activeParticles.resize(kParticleBuffer);
        const int alive = tracer->getParticles(activeParticles.data(), kParticleBuffer);
        // As in EmitRotatedParticle, the newest entries are the last count ones. Tracers already
        // in flight keep their own direction.
        for (int i = std::max(0, alive - count); i < alive; ++i)
            activeParticles[static_cast<std::size_t>(i)].velocity =
                direction.normalized() * tracer->startSpeed;
        tracer->setParticles(activeParticles.data(), alive);
        return;
    }
    engine::ParticleSystem* bubbles = bubbleParticles.get();
    if (!bubbles) return;
    bubbles->transform().setPosition(position - direction * tracerDistSwim);
    bubbles->transform().setRotation(Quaternion::fromToRotation(Vector3::forward(), direction));
    bubbles->emit(Mathf::roundToInt(bubbles->emissionRate));
}

void WeaponEffects::ExplosionEffect(Vector3 position) {
    // There is one shared blast object, so a second explosion moves it and emits again; nothing is
    // spawned.
    explosionObj = explosion;
    engine::GameObject* blast = explosionObj.get();
    if (!blast) return;
    blast->transform().setPosition(position);
    emitAll(*blast);
}
