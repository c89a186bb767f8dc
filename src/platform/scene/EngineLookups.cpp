// Look-ups of objects by name and tag, of components by type, and the root and live object lists.

#include "platform/scene/Engine.h"

namespace engine {

const std::vector<Component*>& Engine::orderedComponents() const {
    if (lookupDirty_) {
        lookupCache_.clear();
        for (const auto& o : objects_) {
            for (const auto& c : o->components_) lookupCache_.push_back(c.get());
        }
        lookupDirty_ = false;
    }
    return lookupCache_;
}

bool Engine::usable(const Component& c, bool includeInactive) {
    if (c.removed_ || c.gameObject().destroyRequested_) return false;
    return includeInactive || c.gameObject().activeInHierarchy();
}

GameObject* Engine::findObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name_ == name && !o->destroyRequested_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findObjectWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->destroyRequested_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->destroyRequested_ && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->persistent_ && !o->destroyRequested_) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) out.push_back(o.get());
    }
    return out;
}

}  // namespace engine
