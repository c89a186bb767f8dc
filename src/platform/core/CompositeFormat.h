#pragma once
// Composite format strings written the way the game's texts are ("{0}", "{1:D2}", "{0:F2}", "{{"), for
// log lines and interface texts alike.

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {

// Formats a composite format string against already mapped arguments. Never throws: a bad format string
// (unbalanced braces, an index without an argument, a numeric format on a text) gives the composite
// unchanged and a warning line.
std::string formatComposite(std::string_view composite, fmt::format_args args, int count) noexcept;

// Maps an argument onto something fmt formats the way the game's texts expect: bools as "True"/"False",
// paths as their text, enumerations without a formatter as their number.
template <class T>
decltype(auto) formatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return value.string();
    } else if constexpr (std::is_array_v<T>) {
        return std::string_view(value);
    } else if constexpr (std::is_enum_v<T> && !fmt::is_formattable<T>::value) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return (value);
    }
}

template <class... Mapped>
std::string formatMapped(std::string_view composite, const Mapped&... mapped) {
    return formatComposite(composite, fmt::make_format_args(mapped...), static_cast<int>(sizeof...(Mapped)));
}

}  // namespace detail

// "{0} of {1}" with the format items the game's texts are written in: an index, an optional alignment
// (",5", ",-5") and an optional format: "D2"/"D4" (integer, zero-padded digits), "F2" (fixed decimals),
// "N0"/"N2" (thousands grouped with ','), "X"/"x" (hex), "" or "G" (plain). "{{" and "}}" are literal braces.
// Floats print in the shortest text that reads back the same, bools as "True"/"False".
template <class... Args>
std::string format(std::string_view composite, const Args&... args) {
    return detail::formatMapped(composite, detail::formatArg(args)...);
}

}  // namespace engine
