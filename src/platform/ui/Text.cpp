#include "platform/ui/Text.h"

#include <array>

#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::array<std::string_view, 6> kTags{"b", "i", "color", "size", "material", "quad"};

bool isMarkupTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    const auto end = inner.find_first_of("= ");
    const std::string_view name = inner.substr(0, end);
    for (auto t : kTags) {
        if (name == t) return true;
    }
    return false;
}
}  // namespace

std::string Text::stripMarkup(std::string_view text) {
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
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::plainText() const {
    return supportRichText ? stripMarkup(text_) : text_;
}

std::string Text::fixed(double value, int decimals) {
    const int d = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
    return fmt::format("{:.{}f}", value, d);
}

}  // namespace engine
