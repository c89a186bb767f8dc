/*
 * Builds the player's visible body out of engine objects: a small skeleton, a skinned mesh, the
 * character component that moves them, and one hidden hand-held model for each catalogue gun.
 * buildBodyModel drives the helpers in turn and links what they return through raw pointers to
 * nodes under the new body. Slot numbers tie the parts together, since the same number picks a
 * weapon record, an animation type and an entry in the third-person model list. The weapon holder
 * has to be filled before the call, because the last step writes into the weapon components found
 * there.
 */
#include "content/rig/BodyModel.h"

#include <string>

#include "content/data/RewardTables.h"
#include "content/data/WeaponRecords.h"
#include "content/rig/RigAssets.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedMaterials.h"
#include "platform/scene/Engine.h"
#include "player/PlayerCharacter.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ThirdPersonWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::GameObject;
using engine::HumanBodyBones;
using engine::Vector3;

namespace {

using AnimType = WeaponBehavior::TpAnimType;
// Catalogue slots start at 1 while the record table starts at 0, so slot 4 reads record 3.
constexpr int kFirstCatalogueSlot = 1;
constexpr int kLastCatalogueSlot = 10;
constexpr int kShotgunSlot = 4;
constexpr int kAutoShotgunSlot = 8;

// The position is relative to the parent, so offsets add up down a chain of nodes.
GameObject& node(GameObject& parent, std::string name, Vector3 localPosition) {
    GameObject& go = engine::Engine::get().createObject(std::move(name), &parent.transform());
    go.transform().setLocalPosition(localPosition);
    return go;
}

// How the body holds each slot: fists, pistols, long guns, the machete's swing and the grenade's throw.
int animTypeOfSlot(int slot) {
    if (slot == 1 || slot == 2) return AnimType::pistol;
    if ((slot >= 3 && slot <= kLastCatalogueSlot) || slot == 11 || slot == 12) return AnimType::longGun;
    if (slot == 13) return AnimType::swing;
    if (slot == 14) return AnimType::throwing;
    return AnimType::unarmed;
}

// Relies on the index in weaponOrder being the slot number. A holder without PlayerWeapons is left
// alone, and an empty entry or one without a WeaponBehavior is skipped without shifting the
// numbers of those after it.
void setWeaponAnimTypes(GameObject& holder) {
    const PlayerWeapons* weapons = holder.getComponent<PlayerWeapons>();
    if (!weapons) return;
    for (std::size_t slot = 0; slot < weapons->weaponOrder.size(); ++slot) {
        GameObject* weaponObject = weapons->weaponOrder[slot].get();
        WeaponBehavior* weapon = weaponObject ? weaponObject->getComponent<WeaponBehavior>() : nullptr;
        if (!weapon) continue;
        const int s = static_cast<int>(slot);
        weapon->tpWeaponAnimType = animTypeOfSlot(s);
        // Written for every weapon found, so slots other than 4 and 8 are explicitly set to false.
        weapon->tpUseShotgunAnims = s == kShotgunSlot || s == kAutoShotgunSlot;
    }
}

// The hand-held model of a catalogue gun wears the gun's shared material, so a gun skin shows on it too.
// Its muzzle quad is also where the third-person smoke rises; shells leave from the gun's own origin, at
// the breech. Few nodes: every move of the character refreshes the whole subtree of the hand.
MultiDimensionalWeapons handModel(GameObject& models, int slot) {
    // The slot must lie in 1..10: slot 0 would turn into a huge index after the cast.
    const WeaponRecord& r = kCatalogueWeapons[static_cast<std::size_t>(slot - 1)];
    GameObject& model = node(models, "TP_" + std::string(r.weaponName), Vector3::zero());
    // Hidden until its gun is chosen. The flash below has its own switch, so showing the model
    // does not show the flash.
    model.setActive(false);
    model.addComponent<engine::MeshRenderer>().setSharedMaterial(engine::SharedMaterials::get(
        std::string(RewardTables::kGunMaterialPrefix) + std::string(r.weaponName)));
    GameObject& muzzle = node(model, "Muzzle", {0.0f, 0.05f, 0.6f});
    auto& flash = muzzle.addComponent<engine::MeshRenderer>();
    flash.setSharedMaterial(engine::SharedMaterials::get("mat/muzzle"));
    flash.setEnabled(false);
    MultiDimensionalWeapons entry;
    entry.weaponObject = &model;
    entry.muzzleFlashRenderer = &flash;
    entry.muzzleSmokePos = &muzzle;
    entry.shellEjectPos = &model;
    return entry;
}

void buildSkeleton(GameObject& model, engine::Animator& animator) {
    GameObject& spine = node(model, "Spine", {0.0f, 1.0f, 0.0f});
    GameObject& chest = node(spine, "Chest", {0.0f, 0.25f, 0.0f});
    node(chest, "Head", {0.0f, 0.35f, 0.0f});
    node(chest, "LeftUpperArm", {-0.2f, 0.2f, 0.0f});
    GameObject& rightArm = node(chest, "RightUpperArm", {0.2f, 0.2f, 0.0f});
    node(rightArm, "RightHand", {0.0f, -0.5f, 0.1f});
    animator.setHuman(true);
    animator.setBonePath(HumanBodyBones::Spine, "Spine");
    animator.setBonePath(HumanBodyBones::Chest, "Spine/Chest");
    animator.setBonePath(HumanBodyBones::Head, "Spine/Chest/Head");
    animator.setBonePath(HumanBodyBones::LeftUpperArm, "Spine/Chest/LeftUpperArm");
    animator.setBonePath(HumanBodyBones::RightUpperArm, "Spine/Chest/RightUpperArm");
    animator.setBonePath(HumanBodyBones::RightHand, "Spine/Chest/RightUpperArm/RightHand");
}

}  // namespace

GameObject& buildBodyModel(GameObject& rigRoot, GameObject& weaponHolder) {
    GameObject& model = engine::Engine::get().createObject("BodyModel", &rigRoot.transform());
    auto& animator = model.addComponent<engine::Animator>();
    animator.setController(&playerCharacterController());
    buildSkeleton(model, animator);
    GameObject& mesh = node(model, "Mesh", Vector3::zero());
    mesh.addComponent<engine::SkinnedMeshRenderer>().setSharedMaterial(
        engine::SharedMaterials::get("mat/player/body"));

    auto& body = model.addComponent<PlayerCharacter>();
    body.fpBodyController = &firstPersonBodyController();
    // The player's origin is the centre of its capsule's lower sphere, 0.45 m above the feet.
    body.modelUp = 0.45f;
    body.mLookAng = {-0.45f, 0.0f, 0.0f};
    body.mLookAng2 = {-0.45f, 0.0f, 0.0f};
    body.mLookAngProne = {-0.2f, 0.0f, 0.0f};
    body.mLookAngProne2 = {-0.3f, 0.0f, 0.0f};
    body.mLookAngBow = {-0.4f, 0.0f, 0.0f};
    body.mLookAngBow2 = {-0.5f, 0.0f, 0.0f};
    body.idleYawAng = 10.0f;
    body.sprintStrafeRight = 0.2f;
    body.swimFireAng = 30.0f;
    body.aimOffset = 20.0f;

    GameObject& models = node(model, "WeaponModels", Vector3::zero());
    auto& tp = models.addComponent<ThirdPersonWeapons>();
    // Sized for all slots so that a slot number indexes it directly. Slot 0 and those above 10
    // keep a default entry with no model built here.
    tp.thirdPersonWeaponModels.resize(kWeaponSlots);
    for (int slot = kFirstCatalogueSlot; slot <= kLastCatalogueSlot; ++slot)
        tp.thirdPersonWeaponModels[static_cast<std::size_t>(slot)] = handModel(models, slot);
    // Needs weaponOrder complete; buildRig therefore builds the holder before the body.
    setWeaponAnimTypes(weaponHolder);
    return model;
}
