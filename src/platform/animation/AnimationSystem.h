#pragma once
// The animation phase: advances every animator and clip player that is enabled on an active object, in
// creation order, then their curves have written the animated transforms and fields for this frame.

#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineModule {
  public:
    void add(Animator& a);
    void add(Animation& a);

    void animate(float dt) override;

  private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
