#pragma once
// Renderers draw an object with a list of material slots. The shared materials are the authored ones
// (possibly used by many renderers); material() and materials() give this renderer its own copies, made
// once per slot on first use, so changing them changes only this object. Skinned renderers add
// blend-shape weights. Headless, "drawn" means enabled on an active object.

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
  public:
    Renderer() = default;
    // The renderer of a copied object draws with the same materials, all shared: its own copies are made
    // on first use, so a colour set on the copy's material never reaches the original.
    Renderer(const Renderer& other);

    // ---- editor values -----------------------------------------------------------------------------
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;

    // ---- materials -------------------------------------------------------------------------------------
    int materialCount() const { return static_cast<int>(slots_.size()); }
    // Slot 0, or null when there are no slots.
    MaterialPtr sharedMaterial() const;
    void setSharedMaterial(MaterialPtr m);  // sets slot 0 (adds it when there are no slots)
    std::vector<MaterialPtr> sharedMaterials() const;
    void setSharedMaterials(std::vector<MaterialPtr> list);
    // This renderer's own copy of slot 0 (made on first use; null when there are no slots).
    MaterialPtr material();
    void setMaterial(MaterialPtr m);  // an own material for slot 0, not copied
    // Own copies of every slot.
    std::vector<MaterialPtr> materials();
    void setMaterials(std::vector<MaterialPtr> list);
    // Replaces one slot; out of range logs a warning and changes nothing.
    void setMaterialAt(int slot, MaterialPtr m);
    // True when the slot holds a copy this renderer made or was given as its own.
    bool isInstanced(int slot) const;

    // Enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    struct Slot {
        MaterialPtr material;
        bool own = false;
    };
    std::vector<Slot> slots_;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {
  public:
    MeshPtr sharedMesh() const { return mesh_; }
    // Setting a mesh sizes the weights to its blend shapes (all 0).
    void setSharedMesh(MeshPtr mesh);
    int blendShapeCount() const { return mesh_ ? mesh_->blendShapeCount() : 0; }
    // Weights in [0, 100]; an index out of range logs a warning (set) or reads 0 (get).
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    bool updateWhenOffscreen = false;

  private:
    MeshPtr mesh_;
    std::vector<float> weights_;
};

}  // namespace engine
