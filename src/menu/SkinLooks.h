#pragma once
// Steps the dinosaur and gun skin shops share: a skin texture on a material (with its emission map where
// the material has one), the removal of a panel's old buttons, and placing a buy control in its holder.

#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace skinlooks {

inline constexpr const char* kEmissionMap = "_EmissionMap";
inline constexpr const char* kEmissionKeyword = "_EMISSION";

// The texture becomes the material's main texture and, when the material has an emission map, that too;
// `enableEmission` also switches the emission keyword on (the preview materials).
void applyTexture(engine::Material* material, engine::Texture* texture, bool enableEmission);

// Removes every child of the panel except `keep`. They leave the panel at once (so child positions count
// only the buttons that stay) and are destroyed at the end of the frame.
void clearPanel(engine::GameObject& panel, const engine::GameObject* keep);

// Moves a control under a holder with the given anchors, anchored position, size and scale.
struct Placement {
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{1.0f, 1.0f};
    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    engine::Vector2 sizeDelta{0.0f, 0.0f};
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};
void moveInto(engine::GameObject& control, engine::GameObject& holder, const Placement& placement);
// The anchors, anchored position, size and scale an object has now.
Placement placementOf(engine::GameObject& object);

}  // namespace skinlooks
