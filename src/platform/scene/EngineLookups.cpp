// Look-ups of objects by name and tag, of components by type, and the root and live object lists.

#include "platform/scene/Engine.h"

#include <algorithm>

namespace engine {

// Refilled only when marked stale, and the result is a reference to the shared cache. A caller
// that runs hooks while iterating must copy what it needs first.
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

// Look-up order: objects in creation order, then each object's components in authoring order.
bool Engine::looksUpBefore(const Component* a, const Component* b) {
    // The object id decides first: a component with sequence 9 on object 3 comes before one with
    // sequence 2 on object 5. The sequence only orders components of the same object.
    const auto ia = a->gameObject().id(), ib = b->gameObject().id();
    return ia != ib ? ia < ib : a->creationSeq_ < b->creationSeq_;
}

void Engine::indexComponent(Component& c) {
    // typeid of the reference gives the component's most derived type, so it is filed under that
    // type alone; base types are resolved in listsOfType.
    auto& list = byType_[std::type_index(typeid(c))];
    if (list.empty()) ++typeGeneration_;  // a type the cached queries could not test until now
    if (list.empty() || looksUpBefore(list.back(), &c)) {
        list.push_back(&c);
    } else {
        // Reached when an older object gains a component late: with entries on objects 1, 4 and 7,
        // a new one on object 4 goes in just before that of 7.
        list.insert(std::upper_bound(list.begin(), list.end(), &c, looksUpBefore), &c);
    }
}

const std::vector<const std::vector<Component*>*>& Engine::listsOfType(TypeQuery& q, TypeTest test) const {
    // A new query has generation 0 while the engine starts at 1, so its first use always builds.
    // It keeps pointers to the lists, so later additions to a filled list show up without a
    // rebuild.
    if (q.generation != typeGeneration_) {
        q.lists.clear();
        for (const auto& [own, list] : byType_) {
            // Every member of a list has the same type, so its first member answers for the list.
            if (!list.empty() && test(*list.front())) q.lists.push_back(&list);
        }
        q.generation = typeGeneration_;
    }
    return q.lists;
}

Component* Engine::firstOfType(TypeQuery& q, TypeTest test, bool includeInactive) const {
    Component* best = nullptr;
    for (const std::vector<Component*>* list : listsOfType(q, test)) {
        for (Component* c : *list) {
            if (!usable(*c, includeInactive)) continue;
            // Each list is already in look-up order, so its first usable entry is its best
            // candidate and the rest can be skipped. Only these candidates are compared across
            // lists.
            if (!best || looksUpBefore(c, best)) best = c;
            break;
        }
    }
    return best;
}

std::vector<Component*> Engine::allOfType(TypeQuery& q, TypeTest test, bool includeInactive,
                                          MarkedForDestruction marked) const {
    std::vector<Component*> out;
    for (const std::vector<Component*>* list : listsOfType(q, test)) {
        for (Component* c : *list) {
            if (usable(*c, includeInactive, marked)) out.push_back(c);
        }
    }
    // Lists are joined type by type in hash order, so sorting restores the order across types.
    std::sort(out.begin(), out.end(), looksUpBefore);
    return out;
}

bool Engine::usable(const Component& c, bool includeInactive, MarkedForDestruction marked) {
    if (c.removed_) return false;
    if (c.gameObject().destroyRequested_ && marked == MarkedForDestruction::Skip) return false;
    return includeInactive || c.gameObject().activeInHierarchy();
}

// Inactive and marked objects are passed over; among duplicates the earliest created wins.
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
        // Inactive roots are included, but kept ones are not, unlike in rootsNamed.
        if (!o->transform().parent() && !o->persistent_ && !o->destroyRequested_) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::rootsNamed(std::string_view name) const {
    // Reparenting does not set rootsDirty_, so the change counter is compared as well. Names and
    // destruction marks are read on each call and need no rebuild.
    if (rootsDirty_ || rootsParentChanges_ != Transform::parentChanges()) {
        rootCache_.clear();
        for (const auto& o : objects_)
            if (!o->transform().parent()) rootCache_.push_back(o.get());
        rootsDirty_ = false;
        rootsParentChanges_ = Transform::parentChanges();
    }
    std::vector<GameObject*> out;
    for (GameObject* o : rootCache_) {
        if (!o->destroyRequested_ && o->name_ == name) out.push_back(o);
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
