#pragma once
// Alpha and interaction switches for a whole subtree. Groups multiply down the tree until one that
// ignores its parents.

#include "platform/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // ---- the combined effect on an object, from its own and its ancestors' enabled groups -------------
    static float effectiveAlpha(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);

  private:
    float alpha_ = 1.0f;
};

}  // namespace engine
