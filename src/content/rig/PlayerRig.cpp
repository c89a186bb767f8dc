// "Rig/Player": the player object, the look pivot with the main camera, the weapon holder with its
// eighteen slots, and the body model. The template root dissolves when the player starts.

#include "content/rig/PlayerRig.h"

#include <string>

#include "content/Layers.h"
#include "content/data/RewardTables.h"
#include "content/data/WeaponRecords.h"
#include "content/rig/BodyModel.h"
#include "content/rig/RigAssets.h"
#include "content/rig/RigBob.h"
#include "content/world/IndicatorContent.h"
#include "enemies/LeanColliderDamage.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedMaterials.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CameraControl.h"
#include "player/DragRigidbody.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/PainFade.h"
#include "player/SmoothMouseLook.h"
#include "player/StressReceiver.h"
#include "player/TraumaInducer.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/GunSway.h"
#include "weapons/InjectionAnimation.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ReconfigureRig.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponEffects.h"
#include "weapons/WeaponPivot.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The capsule's total height includes both round ends. With the origin at the lower sphere's
// centre, it reaches from 0.45 below the origin to 1.55 above it.
constexpr float kCapsuleHeight = 2.0f;
constexpr float kCapsuleRadius = 0.45f;
// These slot numbers also appear as plain literals: in the range tests of buildWeapon, in
// weaponOrder[14] of buildWeaponHolder and in animTypeOfSlot of the body model. Moving a weapon to
// another slot means changing all of them together.
constexpr int kLauncherSlot = 11;
constexpr int kCrossbowSlot = 12;
constexpr int kMacheteSlot = 13;
constexpr int kGrenadeSlot = 14;
constexpr int kInjectionSlot = 17;
// Pool indices count separately from slots: the arrows' pool 11 has nothing to do with the
// launcher's slot 11.
constexpr int kGrenadePool = 10;
constexpr int kArrowPool = 11;

// Creates a named node under the parent, at the parent's own origin unless a position is given.
// Names matter, because buildRig and rigPlayer look some of these nodes up by name later.
GameObject& child(GameObject& parent, std::string name, Vector3 localPosition = Vector3::zero()) {
    GameObject& go = engine::Engine::get().createObject(std::move(name), &parent.transform());
    go.transform().setLocalPosition(localPosition);
    return go;
}

// Reuses a sprite already known under this name and creates a 64 by 64 one only when there is
// none, so building the rig again does not ask for a second sprite of the same name.
engine::Sprite* reticle(std::string_view name) {
    if (engine::Sprite* found = engine::Sprite::find(name)) return found;
    return &engine::Sprite::create(std::string(name), 64, 64);
}

// Sets up what the player object can hold on its own. References to the camera, the weapons and
// the body model do not exist yet at this point; buildRig fills them in once those parts are
// built.
void buildPlayer(GameObject& player) {
    player.setTag("Player");
    player.setLayer(Layers::Player);
    auto& input = player.addComponent<InputControl>();
    input.deadzone = 0.2f;
    auto& state = player.addComponent<FPSPlayer>();
    auto& walker = player.addComponent<FPSRigidBodyWalker>();
    walker.clipMask = Layers::walkerClipMask;
    walker.eyeHeight = 1.6f;  // the eyes 0.4 below the standing capsule's top: water over them is a dive
    player.addComponent<Ironsights>();
    player.addComponent<DragRigidbody>().layersToDrag = Layers::layersToDrag;
    player.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    player.addComponent<engine::AudioSource>().setPlayOnAwake(false);

    auto& body = player.addComponent<engine::Rigidbody>();
    body.setMass(1.0f);
    // Contacts must not tip the body over: the ground tests and the feet offset both assume that
    // the capsule stands upright below and above its origin.
    body.setFreezeRotation(true);
    // The body's origin is the centre of the capsule's lower sphere: the ground tests start there.
    auto& capsule = player.addComponent<engine::CapsuleCollider>();
    capsule.setHeight(kCapsuleHeight);
    capsule.setRadius(kCapsuleRadius);
    // Half the height less the radius, 1.0 - 0.45 = 0.55, lifts the capsule so that its lower
    // sphere is centred on the origin.
    capsule.setCenter({0.0f, kCapsuleHeight * 0.5f - kCapsuleRadius, 0.0f});
    capsule.material().name = "PlayerPhysics";
    auto& foot = player.addComponent<engine::SphereCollider>();
    // A radius of 0.405 keeps this sphere just inside the capsule's lower end, which has 0.45.
    foot.setRadius(kCapsuleRadius * 0.9f);

    // Placed at 0.55, the centre of the main capsule. With a height of 1.6 it spans -0.25 to 1.35
    // in the player's space, inside the standing capsule at both ends.
    GameObject& lean = child(player, "Lean", {0.0f, 0.55f, 0.0f});
    lean.setLayer(Layers::Player);
    auto& leanCapsule = lean.addComponent<engine::CapsuleCollider>();
    // As a trigger it reports overlaps without pushing anything, so it cannot block the walk of
    // the body it belongs to.
    leanCapsule.setIsTrigger(true);
    leanCapsule.setRadius(0.3f);
    leanCapsule.setHeight(1.6f);
    lean.addComponent<LeanColliderDamage>();
    walker.leanObj = &lean;

    state.rayMask = Layers::playerRayMask;
    state.painLittle = rigClip("pl/pain_little");
    state.painBig = rigClip("pl/pain_big");
    state.painDrown = rigClip("pl/pain_drown");
    state.gasp = rigClip("pl/gasp");
    state.catchBreath = rigClip("pl/catch_breath");
    state.die = rigClip("pl/die");
    state.dieDrown = rigClip("pl/die_drown");
    state.jumpfx = rigClip("pl/jump");
    state.enterBulletTimeFx = rigClip("pl/bullet_time_in");
    state.exitBulletTimeFx = rigClip("pl/bullet_time_out");
    state.hitMarker = rigClip("pl/hit_marker");
    state.aimingReticle = reticle("ui/reticle/aim");
    state.hitmarkerReticle = reticle("ui/reticle/hit");
    state.pickupReticle = reticle("ui/reticle/pickup");
    state.swapReticle = reticle("ui/reticle/swap");
    state.noPickupReticle = reticle("ui/reticle/no_pickup");
}

void addFootsteps(GameObject& pivot) {
    auto& steps = pivot.addComponent<Footsteps>();
    steps.dirtSteps = stepClips("dirt");
    steps.stoneSteps = stepClips("stone");
    steps.grassSteps = stepClips("grass");
    steps.gravelSteps = stepClips("gravel");
    steps.sandSteps = stepClips("sand");
    steps.defaultSteps = stepClips("default");
    steps.woodSteps = stepClips("wood");
    steps.metalSteps = stepClips("metal");
    steps.waterSounds = stepClips("water");
    steps.climbSounds = stepClips("climb");
    steps.proneSteps = stepClips("prone");
    steps.foliageRustles = stepClips("foliage");
    steps.dirtLand = rigClip("land/dirt");
    steps.metalLand = rigClip("land/metal");
    steps.woodLand = rigClip("land/wood");
    steps.waterLand = rigClip("land/water");
    steps.stoneLand = rigClip("land/stone");
}

// Returns the pivot and hands the camera object back through mainCamera, since buildRig needs
// both. The pivot is a sibling of the player under the root, not its child, so it does not inherit
// the player's transform and has to be linked by reference.
GameObject& buildLookPivot(GameObject& root, GameObject& player, GameObject*& mainCamera) {
    GameObject& pivot = child(root, "LookPivot", {0.0f, 0.9f, 0.0f});
    pivot.addComponent<SmoothMouseLook>();
    pivot.addComponent<CamAndWeapAnims>();
    pivot.addComponent<engine::Animator>().setController(&lookPivotController());
    // The walking clips of the pivot's animator call the step sounds on this object.
    addFootsteps(pivot);

    GameObject& cam = child(pivot, "MainCamera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.fieldOfView = 75.0f;
    cam.addComponent<engine::AudioListener>();
    addIndicatorViewer(camera);
    auto& rig = cam.addComponent<CameraControl>();
    rig.playerObj = &player;
    cam.addComponent<engine::Animator>().setController(&mainCameraController());
    cam.addComponent<TraumaInducer>().Range = 45.0f;
    child(cam, "LaunchRef", {0.0f, 0.0f, 0.5f});
    // The weapon camera hangs below this node and the main camera is its parent. Moving Shake
    // therefore carries the weapon camera along and leaves the main camera where it is. buildRig
    // finds the weapon camera by the path "Shake/WeaponCamera", so both names must stay.
    GameObject& shake = child(cam, "Shake");
    shake.addComponent<StressReceiver>();
    GameObject& weaponCamera = child(shake, "WeaponCamera");
    weaponCamera.addComponent<engine::Camera>().fieldOfView = 55.0f;
    cam.addComponent<ReconfigureRig>();
    mainCamera = &cam;
    return pivot;
}

// The launcher, the crossbow, the machete and the grenades.
void fillOtherSlot(WeaponBehavior& behavior, int slot) {
    const std::string name(kSlotObjectNames[static_cast<std::size_t>(slot)]);
    // Starts the weapon with a full clip and a separate reserve. For the launcher, clip(1, 6)
    // means one shell loaded and six more in reserve, seven in total.
    auto clip = [](int size, int reserve, WeaponBehavior& w) {
        w.bulletsPerClip = w.bulletsToReload = w.bulletsLeft = size;
        w.ammo = reserve;
    };
    // Slots 0, 15, 16 and 17 take the default branch and return at once, so they get none of the
    // sounds set after the switch and keep the component's own shell setting.
    switch (slot) {
        case kLauncherSlot:
            clip(1, 6, behavior);
            behavior.maxAmmo = 12;
            behavior.semiAuto = true;
            behavior.fireRate = 1.0f;
            behavior.reloadTime = 2.0f;
            behavior.projectilePoolIndex = ExplosiveObject::kContactPool;
            behavior.projectileForce = 6.0f;  // the 0.5 kg shell leaves at 12 m/s
            behavior.useTracers = false;
            break;
        case kCrossbowSlot:
            clip(1, 20, behavior);
            behavior.maxAmmo = 40;
            behavior.fireOnRelease = true;
            behavior.fireRate = 0.5f;
            behavior.reloadTime = 1.0f;
            behavior.projectilePoolIndex = kArrowPool;
            behavior.projectileForce = 2.0f;  // the 0.1 kg arrow leaves at 20 m/s
            behavior.useTracers = false;
            behavior.pullSnd = rigClip("wpn/" + name + "_pull");
            break;
        case kMacheteSlot:
            behavior.meleeSwingDelay = 0.25f;
            behavior.semiAuto = true;
            behavior.fireRate = 0.5f;
            behavior.meleeSnd = rigClip("wpn/" + name + "_swing");
            break;
        case kGrenadeSlot:
            behavior.fireOnRelease = true;
            behavior.doReload = false;
            behavior.projectilePoolIndex = kGrenadePool;
            behavior.projectileForce = 6.0f;  // the 0.5 kg grenade leaves at 12 m/s
            behavior.fuseTime = 2.0f;
            behavior.maxHoldTime = 3.0f;
            behavior.ammo = 0;  // the stored count, read when the mission starts
            behavior.useTracers = false;
            behavior.pullSnd = rigClip("wpn/" + name + "_pull");
            break;
        default:
            return;
    }
    // The clip paths are made from the slot's object name here, while catalogue guns take theirs
    // from the weapon record.
    behavior.fireSnd = rigClip("wpn/" + name + "_fire");
    behavior.reloadSnd = rigClip("wpn/" + name + "_reload");
    behavior.noammoSnd = rigClip("wpn/noammo");
    behavior.spawnShell = false;
}

// The flash quad, its light and the puff of smoke that a shot shows at the muzzle.
void addMuzzleEffects(GameObject& weapon, WeaponBehavior& behavior) {
    // Muzzle and light share one point, half a unit in front of the weapon's origin. Both are
    // children of the weapon, so they follow it and are hidden along with it.
    GameObject& muzzle = child(weapon, "Muzzle", {0.0f, 0.0f, 0.5f});
    muzzle.addComponent<engine::MeshRenderer>().setSharedMaterial(engine::SharedMaterials::get("mat/muzzle"));
    behavior.muzzleFlash = &muzzle;
    GameObject& light = child(weapon, "MuzzleLight", {0.0f, 0.0f, 0.5f});
    auto& point = light.addComponent<engine::Light>();
    point.type = engine::LightType::Point;
    point.range = 4.0f;
    behavior.muzzleLightObj = &light;
    // A puff at the shot, then a thin curl from the barrel for a second after it.
    const auto smoke = [&weapon](const char* name, float rate, float lifetime) -> engine::ParticleSystem& {
        // Each call makes its own child node. The returned reference points at the component on
        // that node, so the pointers stored below stay usable as long as the weapon object exists.
        auto& particles = child(weapon, name).addComponent<engine::ParticleSystem>();
        // Nothing may smoke just because the weapon is switched on: the system waits to be started
        // or told to emit.
        particles.playOnAwake = false;
        particles.loop = false;
        particles.emissionRate = rate;
        particles.startLifetime = lifetime;
        particles.startSpeed = 0.3f;
        particles.startSize = 0.15f;
        // In world space a puff stays where it was released instead of being dragged along when
        // the weapon turns. At speed 0.3 for 0.6 seconds it drifts about 0.18 units from the
        // muzzle.
        particles.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        particles.material = engine::SharedMaterials::get("mat/muzzle_smoke");
        return particles;
    };
    behavior.muzzleSmokeParticles = &smoke("MuzzleSmoke", 3.0f, 0.6f);
    behavior.muzzleSmokeOffset = {0.05f, -0.05f, 0.0f};
    behavior.barrelSmokeParticles = &smoke("BarrelSmoke", 1.0f, 1.0f);
    behavior.barrelSmokeOffset = {0.05f, -0.04f, 0.1f};
    behavior.barrelSmokeDuration = 1.2f;
}

// Builds one slot in stages: the values shared by all slots, then either the catalogue record or
// fillOtherSlot, then the nodes and the animator controller. Later stages read what earlier ones
// stored, such as isWeaponSniper for the kick, so the order matters. The slot must be below
// kWeaponSlots, as it indexes the name table directly.
void buildWeapon(GameObject& parent, int slot) {
    const std::string_view objectName = kSlotObjectNames[static_cast<std::size_t>(slot)];
    GameObject& weapon =
        child(parent, std::string("Weapon_") + (slot < 10 ? "0" : "") + std::to_string(slot));
    // Every slot starts switched off, so a fresh rig shows no weapon until one is selected.
    weapon.setActive(false);
    auto& behavior = weapon.addComponent<WeaponBehavior>();
    behavior.weaponName = std::string(objectName);
    behavior.weaponNumber = slot;
    if (slot >= 1 && slot <= 10) {
        const WeaponRecord& r = kCatalogueWeapons[static_cast<std::size_t>(slot - 1)];
        behavior.damage = r.damage;
        behavior.initialDamage = r.damage;
        behavior.fireRate = r.fireRate;
        behavior.bulletsPerClip = r.clip;
        behavior.bulletsToReload = r.clip;
        behavior.bulletsLeft = r.clip;
        behavior.ammo = r.reserve;
        behavior.maxAmmo = r.maximum;
        behavior.reloadTime = r.reloadTime;
        behavior.isWeaponSniper = r.sniper;
        behavior.shellRBPoolIndex = r.shellPool;
        behavior.semiAuto = r.semiAuto;
        // A record with burst 0 gives a gun without burst fire or a mode switch, and leaves
        // burstShots at the component's default. A record with burst 3 turns on both and stores 3
        // shots.
        behavior.burstFire = r.burst > 0;
        if (r.burst > 0) behavior.burstShots = r.burst;
        behavior.fireModeSelectable = r.burst > 0;
        behavior.projectileCount = r.pellets;
        behavior.shotSpread = r.spread;
        behavior.zoomFOV = r.zoomFOV;
        // Slots 1 and 2 are the same two that the body model holds as pistols; keep both tests in
        // step.
        behavior.PistolSprintAnim = slot <= 2;
        // This test and the Shotgun one below compare the record's name as text. Renaming a weapon
        // in the table would silently drop its special case, and would also change its sound
        // paths, material name and purchase key.
        behavior.useRecoilIncrease = r.weaponName == "MachineGun";
        // The Shotgun gets a reload amount of 1, the other guns that of a whole clip. It replaces
        // the value set further up, so it has to stay after it.
        behavior.bulletsToReload = r.weaponName == "Shotgun" ? 1 : r.clip;
        behavior.range = r.sniper ? 300.0f : 100.0f;
        behavior.force = 200.0f;
        behavior.bulletMask = Layers::bulletMask;
        behavior.readyTime = 0.6f;
        behavior.fireSnd = rigClip("wpn/" + std::string(r.weaponName) + "_fire");
        behavior.reloadSnd = rigClip("wpn/" + std::string(r.weaponName) + "_reload");
        behavior.noammoSnd = rigClip("wpn/noammo");
    } else {
        behavior.unarmed = slot == 0 || slot == 15 || slot == 16;
        // In this branch it is true for slots 0, 11, 12 and 13 and false from the grenades on.
        // Catalogue guns keep the component's default.
        behavior.cycleSelect = slot < 14;
        fillOtherSlot(behavior, slot);
    }
    // The hands, the grenades, the reserved slots and the injection are not weapons one carries or drops.
    if (slot == 0 || slot >= 14) {
        behavior.droppable = false;
        behavior.addsToTotalWeaps = false;
    } else {
        // The path takes the plain number without a leading zero: slot 3 loads "Pickup/Weapon_3",
        // although its object is called "Weapon_03".
        behavior.weaponDropObj = engine::Resources::load("Pickup/Weapon_" + std::to_string(slot));
    }
    // The hands sit 0.3 higher than the other weapons, at 0.9 + 0.3 = 1.2 above the rig's root, as
    // the nodes in between add no offset.
    if (slot == 0) weapon.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    auto& animator = weapon.addComponent<engine::Animator>();
    // The default controller. Catalogue guns and the injection replace it further down, so slots 0
    // and 11 to 16 keep this one.
    animator.setController(&weaponController());
    // Every slot gets this node, so weaponMesh is never null, but only catalogue guns get a
    // renderer on it here.
    GameObject& model = child(weapon, "Model");
    behavior.weaponMesh = &model;
    if (slot == kLauncherSlot) behavior.rpgBomb = &child(weapon, "rpgBomb");
    if (slot >= 1 && slot <= 10) {
        // The gun's look is the shared material a gun skin bought in the menu is put on.
        const WeaponRecord& r = kCatalogueWeapons[static_cast<std::size_t>(slot - 1)];
        model.addComponent<engine::MeshRenderer>().setSharedMaterial(engine::SharedMaterials::get(
            std::string(RewardTables::kGunMaterialPrefix) + std::string(r.weaponName)));
    }
    if (slot >= 1 && slot <= 10) {
        addMuzzleEffects(weapon, behavior);
        behavior.shellEjectPosition = &child(weapon, "ShellEjectPosition", {0.15f, 0.0f, 0.4f});
        // When zoomed, shells leave 0.05 nearer to the weapon's middle line, at the same depth.
        behavior.shellEjectPositionZoom = &child(weapon, "ShellEjectPositionZoom", {0.1f, 0.0f, 0.4f});
        animator.setController(&firearmController());
        // A light camera kick: the view stays on the target between two shots.
        behavior.kickUp = behavior.isWeaponSniper ? 3.0f : 1.5f;
        behavior.kickSide = 0.5f;
        behavior.kickRoll = 6.0f;
    }
    // The injection slot holds two models, the plain one and a syringe that starts hidden.
    // InjectionAnimation receives both, so it can swap one for the other.
    if (slot == kInjectionSlot) {
        behavior.nonReloadWeapon = true;
        behavior.doReload = false;
        behavior.injectionSound = rigClip("wpn/injection");
        animator.setController(&injectionController());
        auto& swap = weapon.addComponent<InjectionAnimation>();
        swap.GunObject = &model;
        GameObject& syringe = child(weapon, "InjectionModel");
        syringe.setActive(false);
        swap.InjectionObject = &syringe;
    }
}

// Stacks the nodes holder, WeaponPivot, PivotChild and GunParent, so that sway and pivot animation
// can act on different levels, and hangs all weapons below the last one.
GameObject& buildWeaponHolder(GameObject& root, GameObject& pivot) {
    GameObject& holder = child(root, "WeaponHolder", {0.0f, 0.9f, 0.0f});
    holder.addComponent<GunSway>().cameraObj = &pivot;
    auto& weapons = holder.addComponent<PlayerWeapons>();
    auto& effects = holder.addComponent<WeaponEffects>();
    for (int i = 0; i < 3; ++i) holder.addComponent<engine::AudioSource>().setPlayOnAwake(false);

    GameObject& weaponPivot = child(holder, "WeaponPivot");
    weaponPivot.addComponent<WeaponPivot>();
    weaponPivot.addComponent<engine::Animator>().setController(&weaponPivotController());
    GameObject& pivotChild = child(weaponPivot, "PivotChild");
    GameObject& gunParent = child(pivotChild, "GunParent");
    // A weapon's child index under GunParent must equal its slot, because the next loop collects
    // the weapons by index. Any node added to GunParent before or between them would shift every
    // later weapon to the wrong slot.
    for (int slot = 0; slot < kWeaponSlots; ++slot) buildWeapon(gunParent, slot);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        weapons.weaponOrder.emplace_back(&gunParent.transform().child(slot)->gameObject());
    // One key per catalogue record, in table order, so entry 0 belongs to slot 1. A record named
    // "MachineGun" gives the key "ISWeaponPurchasedMachineGun".
    for (const WeaponRecord& r : kCatalogueWeapons)
        weapons.weaponPlayerPrefsStrings.push_back("ISWeaponPurchased" + std::string(r.weaponName));
    // Refers to the same object as slot 14 of weaponOrder, not to a second grenade.
    weapons.grenadeOrder.emplace_back(weapons.weaponOrder[14].get());
    weapons.changesnd = rigClip("wpn/change");
    fillWeaponEffects(root, effects);
    return holder;
}

// Builds the parts in the order of their needs: the pivot takes the player, the holder takes the
// pivot for its sway, and the body model takes the filled holder. Only then are the references
// between them set, since each side has to exist first.
void buildRig(GameObject& root) {
    // Lifting the origin by the capsule's radius puts its lowest point, 0.45 below, exactly at the
    // height of the root.
    GameObject& player = child(root, "Player", {0.0f, kCapsuleRadius, 0.0f});  // feet at the root
    buildPlayer(player);
    GameObject* mainCamera = nullptr;
    GameObject& pivot = buildLookPivot(root, player, mainCamera);
    GameObject& holder = buildWeaponHolder(root, pivot);
    player.getComponent<FPSPlayer>()->blockParticles = &makeBlockParticles(root);
    GameObject& bodyModel = buildBodyModel(root, holder);

    auto& rig = *mainCamera->getComponent<CameraControl>();
    rig.weaponObj = &holder;
    rig.offset = {-0.45f, 0.25f};  // the third-person camera looks over the right shoulder
    rig.clipMask = Layers::cameraClipMask;
    player.getComponent<InputControl>()->myPlayerWeapons = holder.getComponent<PlayerWeapons>();
    auto& walker = *player.getComponent<FPSRigidBodyWalker>();
    walker.mainObj = &root;
    walker.CameraObj = &pivot;
    walker.weaponObj = &holder;
    walker.PlayerCharacterObj = &bodyModel;
    auto& sights = *player.getComponent<Ironsights>();
    sights.playerObj = &player;
    sights.weaponObj = &holder;
    sights.CameraObj = &pivot;
    sights.zoomMode = zoomType::both;
    // Matches the main camera's starting field of view of 75. The difference of 20 below then
    // gives 75 - 20 = 55, the value the weapon camera was built with; change these numbers
    // together.
    sights.defaultFov = 75.0f;
    sights.sprintFov = 85.0f;
    sights.weaponCamFovDiff = 20.0f;
    sights.sightsUpSnd = rigClip("wpn/sights_up");
    sights.sightsDownSnd = rigClip("wpn/sights_down");
    // The node is found by the name it got in buildWeaponHolder. Its WeaponPivot component is
    // given its own object as the pivot, the same one the sights use.
    if (engine::Transform* weaponPivot = holder.transform().find("WeaponPivot")) {
        sights.pivot = &weaponPivot->gameObject();
        weaponPivot->gameObject().getComponent<WeaponPivot>()->pivot = &weaponPivot->gameObject();
    }
    engine::Transform* weaponCamera = mainCamera->transform().find("Shake/WeaponCamera");
    sights.WeapCameraObj = weaponCamera ? &weaponCamera->gameObject() : nullptr;

    // One camera draws the world and the weapon at its own scale: the headless game has no second view.
    auto& rigSetup = *mainCamera->getComponent<ReconfigureRig>();
    rigSetup.TwoCameraSetup = false;
    rigSetup.MainCamera = mainCamera;
    rigSetup.WeaponCamera = sights.WeapCameraObj;
    rigSetup.WeaponObj = &holder;
    // Keeps slot order, so an index here means the same weapon as in weaponOrder. No null check is
    // needed, as buildWeapon puts a WeaponBehavior on every slot.
    for (const auto& weapon : holder.getComponent<PlayerWeapons>()->weaponOrder)
        rigSetup.WeaponBehaviorComponents.emplace_back(weapon->getComponent<WeaponBehavior>());
}

}  // namespace

// Searches below the rig's root by name, so it has to be called while the player is still attached
// to that root; afterwards it yields null.
GameObject* rigPlayer(GameObject& rigRoot) {
    engine::Transform* t = rigRoot.transform().find("Player");
    return t ? &t->gameObject() : nullptr;
}

// Call this on a built rig before its root dissolves; without a player below the root it does
// nothing. Links are copied even when null, so a HUD that lacks some objects is accepted, and only
// the Image lookups need the object to be there.
void wireRigToHud(GameObject& rigRoot, const HudLinks& hud) {
    GameObject* player = rigPlayer(rigRoot);
    if (!player) return;
    auto& state = *player->getComponent<FPSPlayer>();
    state.painFadeObj = hud.painFade;
    state.levelLoadFadeObj = hud.levelFade;
    state.canvasObj = hud.canvas;
    state.healthUiObj = hud.healthBar;
    state.healthUiObjText = hud.healthText;
    if (hud.healthBar) state.healthUiImage = hud.healthBar->getComponent<engine::Image>();
    state.HealthEffect = hud.healthEffect;
    state.crosshairUiObj = hud.crosshair;
    if (hud.crosshair) state.crosshairUiImage = hud.crosshair->getComponent<engine::Image>();
    state.hitmarkerUiObj = hud.hitmarker;
    if (hud.hitmarker) state.hitmarkerUiImage = hud.hitmarker->getComponent<engine::Image>();
    state.ammoUiObj = hud.ammoText;
    auto& input = *player->getComponent<InputControl>();
    input.JoyStick = hud.joyStick;
    input.RunBtn = hud.runButton;
    input.SniperZoomButton = hud.sniperZoomButton;
    input.GunChangeButton = hud.gunChangeButton;
}

void registerPlayerRigTemplates() {
    // Hands over the builder function rather than a finished rig, under the path that callers use
    // to ask for it.
    engine::Resources::add({std::string(kPlayerRigPath), true, &buildRig});
    registerPoolTemplates();
}
