/*
 * Translates between key codes and their text names through one constant table that both
 * directions scan in order. Looking up a name ignores case and also accepts the alias "Back";
 * looking up a code gives the table's own spelling. A key added to the enum can be neither parsed
 * nor printed until it has a row here.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

struct KeyName {
    KeyCode key;
    // Views a string literal, so names handed out by keyCodeName stay valid for the whole run.
    std::string_view name;
};

// "None" is a real row: parsing it succeeds with KeyCode::None, which callers can tell apart from
// the empty optional of an unknown name.
constexpr std::array kKeyNames{
    KeyName{KeyCode::None, "None"},
    KeyName{KeyCode::Escape, "Escape"},
    KeyName{KeyCode::Return, "Return"},
    KeyName{KeyCode::Space, "Space"},
    KeyName{KeyCode::Tab, "Tab"},
    KeyName{KeyCode::Backspace, "Backspace"},
    KeyName{KeyCode::LeftShift, "LeftShift"},
    KeyName{KeyCode::LeftControl, "LeftControl"},
    KeyName{KeyCode::UpArrow, "UpArrow"},
    KeyName{KeyCode::DownArrow, "DownArrow"},
    KeyName{KeyCode::LeftArrow, "LeftArrow"},
    KeyName{KeyCode::RightArrow, "RightArrow"},
    KeyName{KeyCode::F1, "F1"},
    KeyName{KeyCode::F2, "F2"},
    KeyName{KeyCode::F3, "F3"},
    KeyName{KeyCode::F4, "F4"},
    KeyName{KeyCode::F5, "F5"},
    KeyName{KeyCode::F6, "F6"},
    KeyName{KeyCode::F7, "F7"},
    KeyName{KeyCode::F8, "F8"},
    KeyName{KeyCode::F9, "F9"},
    KeyName{KeyCode::F10, "F10"},
    KeyName{KeyCode::F11, "F11"},
    KeyName{KeyCode::F12, "F12"},
    KeyName{KeyCode::A, "A"},
    KeyName{KeyCode::B, "B"},
    KeyName{KeyCode::C, "C"},
    KeyName{KeyCode::D, "D"},
    KeyName{KeyCode::E, "E"},
    KeyName{KeyCode::F, "F"},
    KeyName{KeyCode::G, "G"},
    KeyName{KeyCode::H, "H"},
    KeyName{KeyCode::I, "I"},
    KeyName{KeyCode::J, "J"},
    KeyName{KeyCode::K, "K"},
    KeyName{KeyCode::L, "L"},
    KeyName{KeyCode::M, "M"},
    KeyName{KeyCode::N, "N"},
    KeyName{KeyCode::O, "O"},
    KeyName{KeyCode::P, "P"},
    KeyName{KeyCode::Q, "Q"},
    KeyName{KeyCode::R, "R"},
    KeyName{KeyCode::S, "S"},
    KeyName{KeyCode::T, "T"},
    KeyName{KeyCode::U, "U"},
    KeyName{KeyCode::V, "V"},
    KeyName{KeyCode::W, "W"},
    KeyName{KeyCode::X, "X"},
    KeyName{KeyCode::Y, "Y"},
    KeyName{KeyCode::Z, "Z"},
    KeyName{KeyCode::Alpha0, "Alpha0"},
    KeyName{KeyCode::Alpha1, "Alpha1"},
    KeyName{KeyCode::Alpha2, "Alpha2"},
    KeyName{KeyCode::Alpha3, "Alpha3"},
    KeyName{KeyCode::Alpha4, "Alpha4"},
    KeyName{KeyCode::Alpha5, "Alpha5"},
    KeyName{KeyCode::Alpha6, "Alpha6"},
    KeyName{KeyCode::Alpha7, "Alpha7"},
    KeyName{KeyCode::Alpha8, "Alpha8"},
    KeyName{KeyCode::Alpha9, "Alpha9"},
    KeyName{KeyCode::Mouse0, "Mouse0"},
    KeyName{KeyCode::Mouse1, "Mouse1"},
    KeyName{KeyCode::Mouse2, "Mouse2"},
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, because this form of std::equal reads as many characters from
    // b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: std::tolower is undefined for negative values, which a plain
               // char can hold for non-ASCII text.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    // Back has the same value as Escape, so it is matched here and not in the table;
    // keyCodeName(KeyCode::Back) therefore gives "Escape".
    if (equalsIgnoreCase(name, "Back")) return KeyCode::Back;
    for (const auto& k : kKeyNames) {
        if (equalsIgnoreCase(name, k.name)) return k.key;
    }
    // Names must match in full, with no trimming, so "" and " K" both end here.
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    for (const auto& k : kKeyNames) {
        if (k.key == key) return k.name;
    }
    return "None";
}

}  // namespace engine
