/*
 * Manages a renderer's material slots and a skinned renderer's blend shape weights. Each slot
 * pairs a material with an own flag, which decides whether material() and materials() may hand it
 * out directly or must first replace it with an instance. The shared setters clear that flag and
 * the own setters set it, while the shared getters return whatever the slot holds now, which may
 * be an instance made earlier.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      slots_(other.slots_) {
    // The slots were copied with their flags; if own stayed true, material() would hand out the
    // instance that the other renderer uses.
    for (Slot& slot : slots_) slot.own = false;
}

// ---- materials --------------------------------------------------------------------------------------

MaterialPtr Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_[0].material;
}

void Renderer::setSharedMaterial(MaterialPtr m) {
    if (slots_.empty()) slots_.emplace_back();
    // Clearing own makes the next material() call copy the new material, even if the slot held an
    // instance before.
    slots_[0] = {std::move(m), false};
}

std::vector<MaterialPtr> Renderer::sharedMaterials() const {
    std::vector<MaterialPtr> out;
    out.reserve(slots_.size());
    for (const auto& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::setSharedMaterials(std::vector<MaterialPtr> list) {
    // The list also sets the number of slots, so an empty list leaves none.
    slots_.clear();
    for (auto& m : list) slots_.push_back({std::move(m), false});
}

MaterialPtr Renderer::material() {
    if (slots_.empty()) return nullptr;
    Slot& s = slots_[0];
    // The copy replaces the slot's material, so later calls return the same instance. A null
    // material stays null and is not marked as own.
    if (!s.own && s.material) {
        s.material = Material::instantiate(*s.material);
        s.own = true;
    }
    return s.material;
}

void Renderer::setMaterial(MaterialPtr m) {
    if (slots_.empty()) slots_.emplace_back();
    // Marked as own, the given object is what material() returns, so changes made through it reach
    // every other holder of that pointer.
    slots_[0] = {std::move(m), true};
}

std::vector<MaterialPtr> Renderer::materials() {
    std::vector<MaterialPtr> out;
    out.reserve(slots_.size());
    for (auto& s : slots_) {
        // Even a caller that only reads the list triggers the copying of each shared slot;
        // sharedMaterials() avoids that.
        if (!s.own && s.material) {
            s.material = Material::instantiate(*s.material);
            s.own = true;
        }
        out.push_back(s.material);
    }
    return out;
}

void Renderer::setMaterials(std::vector<MaterialPtr> list) {
    slots_.clear();
    for (auto& m : list) slots_.push_back({std::move(m), true});
}

void Renderer::setMaterialAt(int slot, MaterialPtr m) {
    // Unlike the slot 0 setters, this one never adds a slot, so the list must have been sized
    // before.
    if (slot < 0 || slot >= materialCount()) {
        Log::warning("Material slot {0} out of range on {1} ({2} slots)", slot, gameObject().name(),
                     materialCount());
        return;
    }
    slots_[static_cast<std::size_t>(slot)] = {std::move(m), true};
}

bool Renderer::isInstanced(int slot) const {
    return slot >= 0 && slot < materialCount() && slots_[static_cast<std::size_t>(slot)].own;
}

// ---- blend shapes ------------------------------------------------------------------------------------

void SkinnedMeshRenderer::setSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // The mesh must be stored first because blendShapeCount() reads mesh_. A null mesh gives no
    // weights, and setting the same mesh again resets them to 0.
    weights_.assign(static_cast<std::size_t>(blendShapeCount()), 0.0f);
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights_.size())) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(weights_.size())) {
        Log::warning("Blend shape {0} out of range on {1} ({2} shapes)", index, gameObject().name(),
                     static_cast<int>(weights_.size()));
        return;
    }
    // Values outside the range are clamped without a warning: 120 is stored as 100 and -5 as 0.
    weights_[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

}  // namespace engine
