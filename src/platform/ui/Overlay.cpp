/*
 * Holds the markers as a plain list with at most one per object. Destroyed targets are not
 * reported to the list; adding, removing and reading sweep them out first through prune(). Object
 * identity is the address of the live target, so a marker is found by a linear search.
 */
#include "platform/ui/Overlay.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

// Const because the queries call it too; the list is mutable for this.
void Overlay::prune() const {
    std::erase_if(markers_, [](const OverlayMarker& m) { return !m.target; });
}

void Overlay::addMarker(OverlayMarker marker) {
    GameObject* target = marker.target.get();
    if (!target) return;
    prune();
    // Replacing in place keeps the object's position in the order, but overwrites the whole
    // marker, icon and flags included.
    for (auto& m : markers_) {
        if (m.target.get() == target) {
            m = std::move(marker);
            return;
        }
    }
    markers_.push_back(std::move(marker));
}

void Overlay::addMarker(GameObject& target, std::string label) {
    OverlayMarker m;
    m.target = Ref<GameObject>(target);
    m.label = std::move(label);
    addMarker(std::move(m));
}

bool Overlay::removeMarker(const GameObject& target) {
    prune();
    // Counted after the sweep, so a dead marker dropped by prune() does not pass for a removal.
    const auto before = markers_.size();
    std::erase_if(markers_, [&](const OverlayMarker& m) { return m.target.get() == &target; });
    return markers_.size() != before;
}

bool Overlay::hasMarker(const GameObject& target) const {
    return findMarker(target) != nullptr;
}

// The pointer leads into the list: adding, removing or a later sweep can invalidate it.
const OverlayMarker* Overlay::findMarker(const GameObject& target) const {
    prune();
    for (const auto& m : markers_) {
        if (m.target.get() == &target) return &m;
    }
    return nullptr;
}

std::vector<OverlayMarker> Overlay::markers() const {
    prune();
    return markers_;
}

int Overlay::markerCount() const {
    prune();
    return static_cast<int>(markers_.size());
}

}  // namespace engine
