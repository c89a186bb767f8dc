/*
 * Creates the rig's sounds, animators, effect objects and pool templates in code and hands them
 * out by pointer or reference. Sounds go through rigClip, so one name gives one shared clip, with
 * a length chosen from the name. Each controller function builds its state machine on the first
 * call and returns the same one afterwards. The pools take two steps: registerPoolTemplates puts
 * builders under "Pool/" paths, then gamePlayPoolRegistry loads those paths into numbered entries.
 * The mark lists, the shells and the arrow refer to their pools by these numbers, so the numbering
 * must agree across the functions.
 */
#include "content/rig/RigAssets.h"

#include <string>

#include "content/Layers.h"
#include "content/data/WeaponRecords.h"
#include "content/rig/RigBob.h"
#include "content/world/OrdnanceContent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/AmmoPickup.h"
#include "weapons/ArrowObject.h"
#include "weapons/FadeOutDecals.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/TempAudioTimer.h"
#include "weapons/WeaponEffects.h"

using engine::AudioClip;
using engine::GameObject;

namespace {

// The first match wins, so exact and longer names stand before the general prefix: "pl/die" gets 2
// s here, but would get 0.6 s if the "pl/" test came first. A name that fits no rule, such as
// "pickup/ammo", gets 0.3 s.
float clipLength(std::string_view name) {
    // A weapon's reload sound lasts its reload.
    for (const WeaponRecord& r : kCatalogueWeapons) {
        // The length comes from the weapon's record, so a changed reload time changes the sound
        // with it. A reload name whose weapon is not in the catalogue falls through to 0.3 s.
        if (name == "wpn/" + std::string(r.weaponName) + "_reload") return r.reloadTime;
    }
    if (name.starts_with("wpn/") && name.ends_with("_fire")) return 0.6f;
    if (name.starts_with("step/")) return 0.35f;
    if (name.starts_with("land/")) return 0.4f;
    if (name.starts_with("impact/")) return 0.45f;
    if (name.starts_with("shell_")) return 0.2f;
    if (name.starts_with("fx/explosion")) return 2.0f;
    if (name == "wpn/injection") return 1.2f;
    if (name == "pl/die" || name == "pl/die_drown") return 2.0f;
    if (name.starts_with("pl/bullet_time")) return 1.0f;
    if (name.starts_with("pl/")) return 0.6f;
    return 0.3f;
}

struct Surface {
    const char* tag;
    const char* name;
};
// The order sets the pool numbers: entry i goes to pool 1 + i, so "glass" at 3 is pool 4. The
// sizes below run parallel to it, and the loops over both count to a fixed 5, so a new surface
// means changing all of these and the pools after them.
constexpr Surface kMarkSurfaces[] = {
    {"Dirt", "dirt"}, {"Metal", "metal"}, {"Wood", "wood"}, {"Glass", "glass"}, {"Stone", "stone"}};
constexpr int kMarkPoolSizes[] = {24, 12, 12, 8, 12};
// Kind i goes to pool 6 + i with the size at the same place below: "shotgun" at 2 is pool 8, with
// 8 shells.
constexpr const char* kShellKinds[] = {"pistol", "rifle", "shotgun", "sniper"};
constexpr int kShellPoolSizes[] = {16, 24, 8, 4};
constexpr int kSoundPoolSize = 32;
// Entry count of the registry; each pool index used below must be smaller than this.
constexpr int kRegistrySize = 21;
constexpr int kArrowPool = 11;
constexpr int kArrowPoolSize = 8;
constexpr int kCrossbowSlot = 12;

std::string markPath(int i) {
    return std::string("Pool/Mark_") + kMarkSurfaces[i].name;
}
std::string shellPath(int i) {
    return std::string("Pool/Shell_") + kShellKinds[i];
}

// Numbers start at 1, so ("impact/dirt", 3) gives "impact/dirt_1" to "impact/dirt_3". The clips
// are shared through rigClip; the list holds pointers to them and no copies.
std::vector<AudioClip*> clips(const std::string& prefix, int count) {
    std::vector<AudioClip*> out;
    for (int i = 1; i <= count; ++i) out.push_back(rigClip(prefix + "_" + std::to_string(i)));
    return out;
}

// An effect object whose two child particle systems burst on each hit.
// An effect object with two child systems; `rate` is their emission rate, and a burst (`streaming`
// off) emits only when told to, `rate` particles at a time.
GameObject& effectObject(GameObject& parent, std::string name, float rate, bool streaming = true) {
    engine::Engine& e = engine::Engine::get();
    GameObject& fx = e.createObject(std::move(name), &parent.transform());
    // Both children get the same settings, so an effect with rate 8 emits from two systems at 8
    // each.
    for (const char* part : {"Sparks", "Dust"}) {
        GameObject& p = e.createObject(part, &fx.transform());
        auto& system = p.addComponent<engine::ParticleSystem>();
        system.emissionRate = rate;
        system.emissionEnabled = streaming;
        system.startSpeed = 3.0f;
    }
    return fx;
}

// A crossbow arrow: a light body with a thin box, a shaft to see, and the pickup it becomes once it
// sticks. At 20 m/s it moves 0.33 m a frame, within its 0.4 m look-ahead.
void buildArrow(GameObject& root) {
    root.setLayer(Layers::PooledProps);
    auto& box = root.addComponent<engine::BoxCollider>();
    box.setSize({0.05f, 0.05f, 0.6f});
    box.setIsTrigger(true);
    root.addComponent<engine::Rigidbody>().setMass(0.1f);
    engine::Engine::get().createObject("Shaft", &root.transform()).addComponent<engine::MeshRenderer>();
    auto& pickup = root.addComponent<AmmoPickup>();
    pickup.weaponNumber = kCrossbowSlot;
    pickup.ammoToAdd = 1;
    pickup.objectPoolIndex = kArrowPool;
    pickup.pickupSound = rigClip("pickup/ammo");
    pickup.fullSound = rigClip("pickup/full");
    // Off from the start, so an arrow in flight does not act as ammunition yet.
    pickup.setEnabled(false);
    auto& arrow = root.addComponent<ArrowObject>();
    arrow.objectPoolIndex = kArrowPool;
    arrow.rayMask = Layers::arrowRayMask;
    // Read back after setSize above; taken earlier, it would hold the collider's default size
    // instead of the thin box.
    arrow.initialColSize = box.size();
    arrow.visibleDelay = 0.05f;
}

}  // namespace

// Looks the name up before creating, so callers that ask for the same name share one clip. The
// length is settled by the first call that creates it. The "step/" and "land/" prefixes matter
// beyond the length: PlayerRunReport picks its footstep and landing lines by them.
AudioClip* rigClip(std::string_view name) {
    if (AudioClip* found = AudioClip::find(name)) return found;
    return &AudioClip::create(std::string(name), clipLength(name));
}

std::vector<AudioClip*> stepClips(std::string_view surface) {
    return clips("step/" + std::string(surface), 4);
}

engine::AnimatorController& lookPivotController() {
    // A function-local static is built on the first call and kept, so the controller and its clips
    // are created under their names just once, however many animators use it.
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("LookPivot");
        // "Idle" starts true to agree with the default state set below.
        c.addBool("Idle", true).addBool("Walking").addBool("Sprinting");
        auto& idle = engine::AnimationClip::create("pivot/idle", 2.0f, engine::WrapMode::Loop);
        auto& walk = engine::AnimationClip::create("pivot/walking", 0.8f, engine::WrapMode::Loop);
        // The two steps lie half a loop apart, 0.4 s in a loop of 0.8 s. The bob assumes that
        // spacing, so an event moved alone would sound away from its dip.
        walk.addEvent(0.2f, "FootstepSfx");
        walk.addEvent(0.6f, "FootstepSfx");
        auto& sprint = engine::AnimationClip::create("pivot/sprinting", 0.5f, engine::WrapMode::Loop);
        sprint.addEvent(0.1f, "FootstepSfx");
        sprint.addEvent(0.35f, "FootstepSfx");
        addIdleBob(idle);
        // The second argument must equal the first footstep event above. With 0.2 s the step wave
        // peaks at 0.2 s and 0.6 s, where the sounds are, and falls to zero at 0.4 s.
        addWalkBob(walk, 0.2f);
        // Same rule for the sprint: peaks at 0.1 s and 0.35 s, a quarter second apart in a loop of
        // 0.5 s.
        addSprintBob(sprint, 0.1f);
        c.addState("Idle", &idle);
        c.addState("Walking", &walk);
        c.addState("Sprinting", &sprint);
        // Each state is entered by the bool of the same name, so a renamed state needs its
        // parameter renamed too.
        for (const char* state : {"Idle", "Walking", "Sprinting"}) {
            c.addTransition("", state, {{engine::AnimatorConditionMode::If, state, 0.0f}});
        }
        c.setDefaultState("Idle");
        return c;
    }();
    return controller;
}

// Adds the trigger and both transitions but no state; the callers here add `state` and `rest`
// themselves, under the same names.
void addTriggeredOnce(engine::AnimatorController& c, const char* state, const char* rest) {
    c.addTrigger(state);
    c.addTransition("", state, {{engine::AnimatorConditionMode::If, state, 0.0f}});
    auto& back = c.addTransition(state, rest);
    // The way back has no condition, just an exit time of one full pass, so a state of 0.5 s
    // returns to `rest` after 0.5 s without another signal.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
}

engine::AnimatorController& mainCameraController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("MainCamera");
        c.addState("CamIdle", 1.0f, true);
        for (const char* state : {"CamLand", "CamJump", "CamSwitch", "CamReloadPistol", "CamReloadAK47",
                                  "CamReloadMP5", "CamReloadSingle", "CamMeleeSwingRight"}) {
            // All the camera moves share one length of 0.5 s and differ in name and trigger alone.
            c.addState(state, 0.5f);
            addTriggeredOnce(c, state, "CamIdle");
        }
        c.setDefaultState("CamIdle");
        return c;
    }();
    return controller;
}

namespace {

// The states every weapon object's animator runs through, one per trigger the weapon, the arsenal and the
// walker send. A one-shot state goes back to "Idle" at its end; "Pull", "Sprinting" and "Switch" are held
// until the next trigger. The lengths are those of the weapon's moves ("Ready" is the 0.6 s readying).
void addWeaponStates(engine::AnimatorController& c, engine::AnimationClip* fire) {
    c.addState("Idle", 1.0f, true);
    // Without a clip the state still lasts 0.1 s, the same as the firearm's clip, so both kinds of
    // weapon leave "Fire" after the same time.
    if (fire)
        c.addState("Fire", fire);
    else
        c.addState("Fire", 0.1f);
    addTriggeredOnce(c, "Fire", "Idle");
    struct Move {
        const char* name;
        float length;
        bool held;
    };
    for (const Move& move :
         {Move{"Reload", 0.5f, false}, Move{"Neutral", 0.2f, false}, Move{"Ready", 0.6f, false},
          Move{"SprintingReverse", 0.3f, false}, Move{"SwitchReverse", 0.4f, false},
          Move{"SprintBack", 0.4f, false}, Move{"IdleForward", 0.4f, false}, Move{"Pull", 0.5f, true},
          Move{"Sprinting", 0.5f, true}, Move{"Switch", 0.3f, true}}) {
        c.addState(move.name, move.length);
        // addTriggeredOnce already creates the trigger, so the one-shot moves skip the rest of the
        // loop body. The held moves get a trigger and a way in but no timed way out: "Pull" stays
        // past its 0.5 s until something like "Fire" is triggered.
        if (!move.held) {
            addTriggeredOnce(c, move.name, "Idle");
            continue;
        }
        c.addTrigger(move.name);
        c.addTransition("", move.name, {{engine::AnimatorConditionMode::If, move.name, 0.0f}});
    }
    c.setDefaultState("Idle");
}

}  // namespace

engine::AnimatorController& firearmController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("Firearm");
        auto& fire = engine::AnimationClip::create("wpn/fire", 0.1f);
        // Both events sit at time zero, so the kick and the smoke come with the start of the shot
        // and not after it.
        fire.addEvent(0.0f, "WeaponKick");
        fire.addEvent(0.0f, "BarrelSmoke");
        addWeaponStates(c, &fire);
        return c;
    }();
    return controller;
}

engine::AnimatorController& weaponController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("Weapon");
        addWeaponStates(c, nullptr);
        return c;
    }();
    return controller;
}

// Has a single state and no triggers, so the sequence starts with the animator itself. The events
// must keep their order and stay within the 2 s clip: the gun is hidden for 1.1 s and shown again
// 0.4 s before "Injected" is called.
engine::AnimatorController& injectionController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("Injection");
        auto& clip = engine::AnimationClip::create("wpn/injection_anim", 2.0f);
        clip.addEvent(0.2f, "playInjectionSound");
        clip.addEvent(0.4f, "hideGun");
        clip.addEvent(1.5f, "UnhideGun");
        clip.addEvent(1.9f, "Injected");
        c.addState("Inject", &clip);
        c.setDefaultState("Inject");
        return c;
    }();
    return controller;
}

namespace {

// The parameters both body animators receive. The body model has no clips: one state per layer, no
// transitions to test each frame.
void addBodyParameters(engine::AnimatorController& c) {
    c.addFloat("ForwardSpeed")
        .addFloat("MoveX")
        .addFloat("MoveY")
        .addFloat("StrafeAmt")
        .addFloat("SwimBlend");
    c.addInt("MoveDir").addInt("MoveState").addInt("ProneTransition").addInt("WeaponType");
    c.addState("Locomotion", 1.0f, true);
}

}  // namespace

engine::AnimatorController& playerCharacterController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("PlayerCharacter");
        addBodyParameters(c);
        c.addInt("ArmsState")
            .addBool("ShotgunAnim")
            .addBool("OffhandMeleeBash")
            .addTrigger("Pull")
            .addTrigger("Fire");
        // Layers are numbered as they are added, so "Torso" must come before "Arms" to keep the
        // indices 1 and 2.
        c.addState("Torso", 1.0f, true, c.addLayer("Torso"));
        c.addState("Arms", 1.0f, true, c.addLayer("Arms"));
        return c;
    }();
    return controller;
}

engine::AnimatorController& firstPersonBodyController() {
    static engine::AnimatorController& controller = []() -> engine::AnimatorController& {
        auto& c = engine::AnimatorController::create("PlayerFirstPersonBody");
        addBodyParameters(c);
        return c;
    }();
    return controller;
}

// Leaves `streaming` at its default, so both child systems have emission enabled at a rate of 12.
GameObject& makeBlockParticles(GameObject& rigRoot) {
    return effectObject(rigRoot, "FX/Block", 12.0f);
}

// Fills the pointers and lists of `effects` and hangs the objects under one "ImpactEffects" child
// of the rig. The objects belong to the scene; `effects` just points to them.
void fillWeaponEffects(GameObject& rigRoot, WeaponEffects& effects) {
    GameObject& root = engine::Engine::get().createObject("ImpactEffects", &rigRoot.transform());
    effects.dirtImpact = &effectObject(root, "FX/Impact_Dirt", 8.0f);
    effects.metalImpact = &effectObject(root, "FX/Impact_Metal", 8.0f);
    effects.woodImpact = &effectObject(root, "FX/Impact_Wood", 8.0f);
    effects.waterImpact = &effectObject(root, "FX/Impact_Water", 8.0f);
    effects.glassImpact = &effectObject(root, "FX/Impact_Glass", 8.0f);
    effects.fleshImpact = &effectObject(root, "FX/Impact_Flesh", 8.0f);
    effects.stoneImpact = &effectObject(root, "FX/Impact_Stone", 8.0f);
    effects.explosion = &effectObject(root, "FX/Explosion", 30.0f);
    // The water's effects: bursts for splashes, ripples and the trail, and a stream of bubbles shown only
    // while the camera is under water.
    effects.waterSplash = &effectObject(root, "FX/WaterSplash", 12.0f, false);
    effects.rippleEffect = &effectObject(root, "FX/WaterRipple", 2.0f, false);
    effects.splashTrail = &effectObject(root, "FX/SplashTrail", 3.0f, false);
    effects.bubblesEffect = &effectObject(root, "FX/WaterBubbles", 6.0f);
    effects.bubblesEffect->setActive(false);
    GameObject& tracers = engine::Engine::get().createObject("Tracers", &root.transform());
    effects.playerTracerParticles = &tracers.addComponent<engine::ParticleSystem>();
    effects.npcTracerParticles = &engine::Engine::get()
                                      .createObject("NpcTracers", &root.transform())
                                      .addComponent<engine::ParticleSystem>();
    effects.bubbleParticles = &engine::Engine::get()
                                   .createObject("Bubbles", &root.transform())
                                   .addComponent<engine::ParticleSystem>();
    for (auto* list :
         {&effects.playerTracerParticles, &effects.npcTracerParticles, &effects.bubbleParticles}) {
        (*list)->emissionRate = 1.0f;  // the count of one emit: they only emit when asked
        (*list)->startSpeed = 200.0f;
        (*list)->playOnAwake = false;
        (*list)->loop = false;
    }

    // These are indices into gamePlayPoolRegistry, in the order of kMarkSurfaces: dirt 1, metal 2,
    // wood 3, glass 4, stone 5. The melee lists name the same pools, so cuts and bullet holes draw
    // on one supply of marks.
    effects.dirtMarksID = {1};
    effects.metalMarksID = {2};
    effects.woodMarksID = {3};
    effects.glassMarksID = {4};
    effects.stoneMarksID = {5};
    effects.dirtMarksMeleeID = {1};
    effects.metalMarksMeleeID = {2};
    effects.woodMarksMeleeID = {3};

    // Dirt doubles as the default sound for a hit. As rigClip creates what it does not find, a
    // misspelt prefix gives a new clip with no error.
    effects.defaultImpactSounds = clips("impact/dirt", 3);
    effects.metalImpactSounds = clips("impact/metal", 3);
    effects.woodImpactSounds = clips("impact/wood", 3);
    effects.waterImpactSounds = clips("impact/water", 3);
    effects.glassImpactSounds = clips("impact/glass", 3);
    effects.fleshImpactSounds = clips("impact/flesh", 3);
    effects.stoneImpactSounds = clips("impact/stone", 3);
    effects.defaultImpactSoundsMelee = clips("impact/dirt_melee", 3);
    effects.metalImpactSoundsMelee = clips("impact/metal_melee", 3);
    effects.woodImpactSoundsMelee = clips("impact/wood_melee", 3);
    effects.fleshImpactSoundsMelee = clips("impact/flesh_melee", 3);
    effects.stoneImpactSoundsMelee = clips("impact/stone_melee", 3);
}

// Has to run before gamePlayPoolRegistry, which loads these paths. Each entry pairs a path with a
// function that builds the object on the root it is given.
void registerPoolTemplates() {
    engine::Resources::add({"Pool/Arrow", true, &buildArrow});
    engine::Resources::add({"Pool/Sound", true, [](GameObject& root) {
                                auto& source = root.addComponent<engine::AudioSource>();
                                // A pooled source must stay silent until it is used, so it does
                                // not play on waking. The timer gets a pointer to the source on
                                // its own object.
                                source.setPlayOnAwake(false);
                                root.addComponent<TempAudioTimer>().aSource = &source;
                            }});
    for (int i = 0; i < 5; ++i) {
        // `i` is captured by value, since the builder is handed over and must not depend on the
        // loop variable.
        engine::Resources::add({markPath(i), true, [i](GameObject& root) {
                                    GameObject& quad =
                                        engine::Engine::get().createObject("Mark", &root.transform());
                                    auto& renderer = quad.addComponent<engine::MeshRenderer>();
                                    renderer.setSharedMaterial(engine::Material::create(
                                        std::string("mat/decal_") + kMarkSurfaces[i].name));
                                    // The renderer and FadeOutDecals sit on the child "Mark", not
                                    // on the pooled root.
                                    quad.addComponent<FadeOutDecals>().markDuration = 10;
                                }});
    }
    for (int i = 0; i < 4; ++i) {
        engine::Resources::add({shellPath(i), true, [i](GameObject& root) {
                                    root.setLayer(Layers::PooledProps);
                                    root.addComponent<engine::BoxCollider>().setSize({0.02f, 0.02f, 0.05f});
                                    root.addComponent<engine::Rigidbody>().setMass(0.02f);
                                    auto& shell = root.addComponent<ShellEjection>();
                                    // Must match the 6 + i in gamePlayPoolRegistry, or a shell
                                    // would name another kind's pool. Both indices are equal
                                    // because the body and the shell are one object here: a rifle
                                    // shell has 7 in both.
                                    shell.shellPoolIndex = 6 + i;
                                    shell.RBPoolIndex = 6 + i;
                                    shell.shellSounds = clips("shell", 3);
                                }});
    }
}

// The registry starts at its full size with default entries, and each pool is then written to its
// own index, so the order of the fill calls does not matter but their numbers do. Vector indexing
// checks no bounds.
std::vector<MultiDimensionalPool> gamePlayPoolRegistry() {
    std::vector<MultiDimensionalPool> registry(kRegistrySize);
    auto fill = [&registry](int index, const std::string& path, int size, bool ignorePlayer) {
        MultiDimensionalPool& pool = registry[static_cast<std::size_t>(index)];
        pool.poolTemplate = engine::Resources::load(path);
        pool.poolSize = size;
        pool.ignorePlayerCollision = ignorePlayer;
    };
    fill(TazmoObjectPool::kSoundPool, "Pool/Sound", kSoundPoolSize, false);
    // For i = 3 this puts "Pool/Mark_glass" with 8 objects into entry 4, the index in
    // glassMarksID. Marks and sounds have no collider, so they have no player collision to ignore.
    for (int i = 0; i < 5; ++i) fill(1 + i, markPath(i), kMarkPoolSizes[i], false);
    // Shells and the arrow do carry colliders, so they are flagged to ignore the player.
    for (int i = 0; i < 4; ++i) fill(6 + i, shellPath(i), kShellPoolSizes[i], true);
    fill(kArrowPool, "Pool/Arrow", kArrowPoolSize, true);
    fillExplosivePools(registry);
    return registry;
}
