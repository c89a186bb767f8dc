#include "platform/core/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// NaN and the infinities in the words the game's texts use.
std::optional<std::string> specialText(double value) {
    if (std::isnan(value)) return std::string("NaN");
    if (std::isinf(value)) return std::string(value > 0 ? "Infinity" : "-Infinity");
    return std::nullopt;
}

// fmt writes "1e+16"; the game's texts write the exponent with a capital letter.
std::string capitalExponent(std::string text) {
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// "-0.00" reads as a debt of nothing; a value that rounds to zero prints unsigned.
std::string dropNegativeZero(std::string text) {
    if (!text.empty() && text.front() == '-' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; })) {
        text.erase(0, 1);
    }
    return text;
}

int clampDecimals(int decimals) {
    return std::clamp(decimals, 0, 30);
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The number part of a text to parse: blanks around trimmed, one leading '+' accepted (from_chars takes
// only '-'), nothing else.
std::optional<std::string_view> numberPart(std::string_view text) {
    std::string_view s = trimmed(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    return s;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    const std::optional<std::string_view> s = numberPart(text);
    if (!s) return std::nullopt;
    T value{};
    const char* end = s->data() + s->size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        r = std::from_chars(s->data(), end, value, std::chars_format::general);
    } else {
        r = std::from_chars(s->data(), end, value, 10);
    }
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string formatFloat(float value) {
    if (auto special = specialText(value)) return *special;
    if (value == 0.0f) return "0";
    return capitalExponent(fmt::format("{:.7g}", static_cast<double>(value)));
}

std::string formatFixed(double value, int decimals) {
    if (auto special = specialText(value)) return *special;
    decimals = clampDecimals(decimals);
    const double magnitude = std::fabs(value);
    // fmt rounds an exact tie to even ("2"); the game's texts round it away from zero ("3"). A double
    // that is not an exact tie differs from one within 20 digits past the rounding position, so 40
    // extra digits tell the two apart.
    const std::string exact = fmt::format("{:.{}f}", magnitude, decimals + 40);
    const std::size_t cut = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    const bool tie = exact[cut] == '5' && std::all_of(exact.begin() + static_cast<std::ptrdiff_t>(cut) + 1,
                                                      exact.end(), [](char c) { return c == '0'; });
    std::string text;
    if (!tie) {
        text = fmt::format("{:.{}f}", magnitude, decimals);
    } else {
        text = exact.substr(0, decimals == 0 ? cut - 1 : cut);
        std::ptrdiff_t i = static_cast<std::ptrdiff_t>(text.size()) - 1;
        for (; i >= 0; --i) {
            char& c = text[static_cast<std::size_t>(i)];
            if (c == '.') continue;
            if (c != '9') {
                ++c;
                break;
            }
            c = '0';
        }
        if (i < 0) text.insert(0, 1, '1');
    }
    return std::signbit(value) ? dropNegativeZero("-" + text) : text;
}

std::string formatGrouped(double value, int decimals) {
    if (auto special = specialText(value)) return *special;
    std::string fixed = formatFixed(std::fabs(value), decimals);
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    std::string out = groupThousands(std::string_view(fixed).substr(0, point)) + fixed.substr(point);
    const bool roundsToZero =
        std::all_of(out.begin(), out.end(), [](char c) { return c == '0' || c == '.' || c == ','; });
    if (value < 0 && !roundsToZero) out.insert(0, 1, '-');
    return out;
}

std::string formatRoundTrip(float value) {
    if (auto special = specialText(value)) return *special;
    return capitalExponent(fmt::format("{}", value));
}

std::string formatRoundTrip(double value) {
    if (auto special = specialText(value)) return *special;
    return capitalExponent(fmt::format("{}", value));
}

std::string formatGeneral(double value, int significantDigits) {
    if (auto special = specialText(value)) return *special;
    return capitalExponent(fmt::format("{:.{}g}", value, std::clamp(significantDigits, 1, 17)));
}

std::string formatDecimalCulture(double value, char decimalSeparator) {
    if (auto special = specialText(value)) return *special;
    std::string text = fmt::format("{:.15g}", value);
    if (text.find('e') != std::string::npos) {
        // Amounts never print in exponent form: very large values whole, very small ones in full.
        text = std::fabs(value) >= 1.0 ? fmt::format("{:.0f}", value) : fmt::format("{:.20f}", value);
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    text = dropNegativeZero(std::move(text));
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string groupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::optional<float> parseFloat(std::string_view text) {
    return parseWhole<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseWhole<double>(text);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

}  // namespace engine
