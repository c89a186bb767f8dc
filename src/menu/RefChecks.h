#pragma once
// Checks for editor-set references of the menu's reward and skin screens. A reference the behaviour needs
// and finds empty gets one error line naming its owner and field, and the step that needed it is skipped.

#include <string_view>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace refchecks {

// The target, or nullptr after an error line "<owner>: <field> is missing".
template <class T>
T* required(const engine::Ref<T>& ref, std::string_view owner, std::string_view field) {
    if (T* p = ref.get()) return p;
    engine::Log::error("{0}: {1} is missing", owner, field);
    return nullptr;
}

// The object a reference stands for: the object itself, or a component's object.
template <class T>
engine::GameObject* objectOf(T* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return target;
    } else {
        return &target->gameObject();
    }
}

// Shows or hides a required reference's object.
template <class T>
void setShown(const engine::Ref<T>& ref, bool shown, std::string_view owner, std::string_view field) {
    if (engine::GameObject* o = objectOf(required(ref, owner, field))) o->setActive(shown);
}

// Shows or hides an optional reference's object; an empty one is skipped without a line.
template <class T>
void setShownIfPresent(const engine::Ref<T>& ref, bool shown) {
    if (engine::GameObject* o = objectOf(ref.get())) o->setActive(shown);
}

}  // namespace refchecks
