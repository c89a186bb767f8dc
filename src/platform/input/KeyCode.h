#pragma once
// Key codes and their names, as input scripts and options write them.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Back = Escape,  // the phone's back key arrives as Escape
    Return,
    Space,
    Tab,
    Backspace,
    LeftShift,
    LeftControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Mouse0,
    Mouse1,
    Mouse2,
};

// "Escape" (also "Back"), "K", "F1", "Alpha1", "Mouse0"...; matching ignores case.
std::optional<KeyCode> keyCodeFromName(std::string_view name);
std::string_view keyCodeName(KeyCode key);

}  // namespace engine
