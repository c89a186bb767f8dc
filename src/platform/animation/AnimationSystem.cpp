/*
 * Advances the registered animators first and the clip players after them, so a player's write
 * lands last where both drive the same transform. Handles whose component is gone are pruned at
 * the start of each call.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"

namespace engine {

void AnimationSystem::add(Animator& a) {
    animators_.emplace_back(a);
}
void AnimationSystem::add(Animation& a) {
    players_.emplace_back(a);
}

void AnimationSystem::animate(float dt) {
    auto prune = [](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
    };
    prune(animators_);
    prune(players_);
    const float unscaled = Engine::get().clock().unscaledDeltaTime;
    // Walks a copy because an event handler may create a component, and its add would grow the
    // member vector during the loop; the newcomer waits for the next call.
    const auto animators = animators_;
    for (const auto& ref : animators) {
        Animator* a = ref.get();
        if (!a || a->isDestroyed() || !a->isActiveAndEnabled()) continue;
        a->update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    }
    const auto players = players_;
    for (const auto& ref : players) {
        Animation* p = ref.get();
        if (!p || p->isDestroyed() || !p->isActiveAndEnabled()) continue;
        p->update(dt);
    }
}

}  // namespace engine
