/*
 * Stateless helpers that put skins onto materials and manage the buttons of a skin panel. A
 * rebuild first empties the panel through clearPanel. A control can then be carried to another
 * holder with moveInto, using a Placement that placementOf read earlier from some object. Material
 * changes go through applyTexture, for previews and shared mission materials alike.
 */
#include "menu/SkinLooks.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace skinlooks {

void applyTexture(engine::Material* material, engine::Texture* texture, bool enableEmission) {
    if (material == nullptr) return;
    material->setMainTexture(texture);
    // The emission map follows the main texture, since otherwise the glow of the previous skin
    // would stay over the new one.
    if (material->hasProperty(kEmissionMap)) {
        material->setTexture(kEmissionMap, texture);
        if (enableEmission) material->enableKeyword(kEmissionKeyword);
    }
}

void clearPanel(engine::GameObject& panel, const engine::GameObject* keep) {
    // Children are collected first because unparenting inside the walk would shift positions and
    // skip every second child.
    std::vector<engine::GameObject*> old;
    engine::Transform& t = panel.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.child(i)->gameObject();
        if (&child != keep) old.push_back(&child);
    }
    for (engine::GameObject* child : old) {
        child->setActive(false);
        child->transform().setParent(nullptr);
        engine::destroy(*child);
    }
}

// An object without a RectTransform keeps the Placement defaults, which stretch over the whole
// parent; only its scale is read.
Placement placementOf(engine::GameObject& holder) {
    Placement p;
    if (auto* rect = holder.getComponent<engine::RectTransform>()) {
        p.anchorMin = rect->anchorMin();
        p.anchorMax = rect->anchorMax();
        p.anchoredPosition = rect->anchoredPosition();
        p.sizeDelta = rect->sizeDelta();
    }
    p.scale = holder.transform().localScale();
    return p;
}

void moveInto(engine::GameObject& control, engine::GameObject& holder, const Placement& placement) {
    // Controls moved here by an earlier set of buttons stay behind, hidden; they give up their name so
    // that a path names the current one.
    for (engine::Transform* child : holder.transform().children()) {
        engine::GameObject& earlier = child->gameObject();
        if (&earlier != &control && earlier.name() == control.name())
            earlier.setName(control.name() + " (earlier)");
    }
    // Parenting comes first, since anchors and anchored position are relative to the new parent.
    control.transform().setParent(&holder.transform(), false);
    if (auto* rect = control.getComponent<engine::RectTransform>()) {
        rect->setAnchorMin(placement.anchorMin);
        rect->setAnchorMax(placement.anchorMax);
        rect->setAnchoredPosition(placement.anchoredPosition);
        rect->setSizeDelta(placement.sizeDelta);
    }
    control.transform().setLocalScale(placement.scale);
}

// With 3 entries, index 5 gives 2 and -1 gives 0. An empty list also gives 0, which is no valid
// entry, so callers still need a range check before indexing.
int clampShown(int index, int count) {
    if (index >= 0 && index < count) return index;
    engine::Log::error("Invalid mainGunIndex: {0}, guns count: {1}", index, count);
    return std::clamp(index, 0, std::max(count - 1, 0));
}

}  // namespace skinlooks
