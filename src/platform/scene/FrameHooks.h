#pragma once
// Which per-frame hooks (Update, LateUpdate, FixedUpdate) a component type overrides, found at compile
// time when the component is added, so the frame calls only the components that have something to do.

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

namespace detail {

enum FrameHook : std::uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kAllFrameHooks = kUpdateHook | kLateUpdateHook | kFixedUpdateHook,
};

// `&T::Update` names Component's own hook unless T or a class between overrides it. A hook that cannot be
// named from here (overridden as private or protected, or overloaded) counts as overridden.
template <class T>
constexpr std::uint8_t frameHooksOf() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { &T::Update; }) {
        hooks |= kUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) {
        hooks |= kUpdateHook;
    }
    if constexpr (!requires { &T::LateUpdate; }) {
        hooks |= kLateUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) {
        hooks |= kLateUpdateHook;
    }
    if constexpr (!requires { &T::FixedUpdate; }) {
        hooks |= kFixedUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) {
        hooks |= kFixedUpdateHook;
    }
    return hooks;
}

}  // namespace detail
}  // namespace engine
