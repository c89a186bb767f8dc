/*
 * Removes known markup tags in one pass over the text, without checking that opening and closing
 * tags pair up.
 */
#include "platform/core/RichText.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> kTags{"b", "i", "color", "size", "material", "quad"};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The inside of "<...>" names a tag: "b", "/b", "color=red", "quad material=1 size=20".
bool isMarkupTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    // The name ends at the first '=' or space: "color=red" gives "color", and "bold" stays whole
    // and matches no tag.
    const std::string_view name = inner.substr(0, inner.find_first_of("= "));
    for (auto t : kTags) {
        if (equalsIgnoreCase(name, t)) return true;
    }
    return false;
}

}  // namespace

std::string stripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string_view::npos && isMarkupTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Just one character is copied, so a tag right after a stray '<' is still found: "<<b>x"
        // becomes "<x".
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace engine
