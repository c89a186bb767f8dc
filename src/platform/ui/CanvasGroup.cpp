/*
 * Combines the groups on an object and its ancestors by walking up the parents. Alphas multiply,
 * while a single group that forbids interaction or raycasts is enough to forbid them.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace engine {

void CanvasGroup::setAlpha(float a) {
    // Not-a-number fails both range comparisons and would pass through, so it is tested first.
    alpha_ = std::isnan(a) ? 0.0f : (a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a));
}

namespace {
// Calls f on every enabled group from the object up to the first that ignores its parents.
template <class F>
void forEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after the inner loop, so other groups on the same object still count.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool ok = true;
    forEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool ok = true;
    forEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
