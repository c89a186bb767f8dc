/*
 * Loads a list of key and value strings from a JSON file, answers typed lookups by parsing the
 * stored text on each call, and writes the whole list back on request. The constructor fills
 * playerPrefs through memberText. The getters go through find and then parseInteger or
 * parseNumber, while the numeric setters make text and end in SetString. Changes reach the disk
 * only through Save. A malformed structure throws while loading, whereas text that does not parse
 * as a number merely yields the caller's default.
 */
#include "foundation/JsonPlayerPrefs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A decimal integer with optional surrounding blanks and sign; nothing else.
std::optional<int> parseInteger(std::string_view text) {
    std::string_view s = trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed by hand. The second test
    // refuses "+-5", which would otherwise read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "12abc" and "1.5" stop early and are refused, as is
    // "3000000000", which does not fit a 32-bit int.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// The float nearest to a decimal that from_chars found outside the float range: infinity when its
// magnitude is too large, zero when too small. Decided by the value read at a wider precision; only a
// decimal beyond even that range is measured by its digits and exponent.
float beyondFloatRange(const std::string& digits) {
    const char* first = digits.data();
    const char* last = first + digits.size();
    const float inf = std::numeric_limits<float>::infinity();
    long double wide = 0.0L;
    // "1e39" reads here as a value above 1 and gives infinity; "1e-50" reads as a tiny one and
    // gives zero.
    if (std::from_chars(first, last, wide).ec == std::errc()) return wide > 1.0L ? inf : 0.0f;
    // Decimal exponent of the leading significant digit: digits before the point, or zeros after it,
    // plus the written exponent.
    const std::size_t e = digits.find_first_of("eE");
    const std::string_view mantissa(first, e == std::string::npos ? digits.size() : e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const char* exponentFirst = first + e + 1;
        if (exponentFirst < last && *exponentFirst == '+') ++exponentFirst;
        if (std::from_chars(exponentFirst, last, exponent).ec != std::errc()) {
            // An exponent beyond long long: its sign alone decides.
            return exponentFirst < last && *exponentFirst == '-' ? 0.0f : inf;
        }
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t lead = mantissa.find_first_of("123456789");
    // A mantissa of zeros alone is zero whatever its exponent.
    if (lead == std::string_view::npos) return 0.0f;
    const std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
    // The sum below places the leading digit. "123e5000" has three integer digits, so 3 + 5000 is
    // positive and gives infinity. "0.001e-5000" has lead 4 and intDigits 1, so -3 - 5000 gives
    // zero.
    const long long magnitude = lead < intDigits ? static_cast<long long>(intDigits - lead)
                                                 : -static_cast<long long>(lead - intDigits);
    return magnitude + exponent > 0 ? inf : 0.0f;
}

// A number in the invariant style: blanks around, a leading or trailing sign or parentheses, thousands
// separators ",", a decimal point, an exponent, and the words "Infinity", "-Infinity" and "NaN".
std::optional<float> parseNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    bool negative = false;
    // Parentheses negate, so "(5)" is -5. A minus inside them flips the sign back, which makes
    // "(-5)" 5.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trim(s.substr(1, s.size() - 2));
    }
    // One sign at most is taken, leading before trailing. In "-5-" the second sign stays in the
    // text and fails the full-length check further down.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        if (s.front() == '-') negative = !negative;
        s = trim(s.substr(1));
    } else if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
        if (s.back() == '-') negative = !negative;
        s = trim(s.substr(0, s.size() - 1));
    }
    if (s == "Infinity" || s == "\u221E") {
        const float inf = std::numeric_limits<float>::infinity();
        return negative ? -inf : inf;
    }
    // Thousands separators may stand only before the decimal point.
    std::string digits;
    digits.reserve(s.size());
    bool seenPointOrExponent = false;
    for (char c : s) {
        if (c == '.' || c == 'e' || c == 'E') seenPointOrExponent = true;
        if (c == ',') {
            // Group sizes are not checked: "1,234.5" becomes "1234.5" and "1,2" becomes "12", but
            // "1.5,0" is refused.
            if (seenPointOrExponent) return std::nullopt;
            continue;
        }
        // This filter also keeps out words such as "inf" and "nan", which from_chars would accept
        // by itself.
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
        if (!allowed) return std::nullopt;
        digits.push_back(c);
    }
    // The sign was already taken above, so another one in front, as in "--5", must be refused
    // here; from_chars would accept the minus.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end is checked before the error code because an out-of-range number still reports where
    // it stopped. "1e99.5" is therefore refused instead of becoming infinity.
    if (end != digits.data() + digits.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        value = beyondFloatRange(digits);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    // The digits carry no sign of their own, so it is applied last and also reaches an overflowed
    // result: "-1e50" gives negative infinity.
    return negative ? -value : value;
}

// The words are the ones parseNumber recognises, and to_chars without a format writes the shortest
// text that reads back as the same float, so a finite value survives a save and load unchanged.
std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// An absent or null member reads as empty text, but any other type throws: {"key":"a","value":1}
// is refused because its value is a number, not a string.
std::string memberText(const engine::OrderedJson& entry, const char* member, const std::string& path) {
    const auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) return {};
    if (!it->is_string()) {
        throw std::runtime_error("JsonPlayerPrefs: \"" + std::string(member) + "\" of an entry in " + path +
                                 " is not a string");
    }
    return it->get<std::string>();
}

}  // namespace

JsonPlayerPrefs::JsonPlayerPrefs(std::string path) : savePath(std::move(path)) {
    // No file is a normal start with an empty list; only a file that exists can make the
    // constructor throw.
    if (!engine::Files::exists(savePath)) return;
    std::string error;
    const std::optional<engine::OrderedJson> root = engine::readOrderedJsonFile(savePath, &error);
    if (!root) throw std::runtime_error("JsonPlayerPrefs: " + error);
    if (!root->is_object())
        throw std::runtime_error("JsonPlayerPrefs: " + savePath + " does not hold an object");
    const auto list = root->find("playerPrefs");
    if (list == root->end() || list->is_null()) return;
    if (!list->is_array())
        throw std::runtime_error("JsonPlayerPrefs: playerPrefs in " + savePath + " is not a list");
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            throw std::runtime_error("JsonPlayerPrefs: an entry of playerPrefs in " + savePath +
                                     " is not an object");
        }
        // Duplicate keys are kept in file order. Lookups see the first, and Save writes them all
        // back.
        playerPrefs.push_back({memberText(entry, "key", savePath), memberText(entry, "value", savePath)});
    }
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes
// entries.
const JsonPlayerPrefs::PlayerPref* JsonPlayerPrefs::find(const std::string& key) const {
    for (const PlayerPref& p : playerPrefs) {
        if (p.key == key) return &p;
    }
    return nullptr;
}

// The default covers both an absent key and text that is no integer. After SetFloat, 2.0 is stored
// as "2" and reads back here as 2, while 2.5 yields the default.
int JsonPlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    const PlayerPref* p = find(key);
    if (!p) return defaultValue;
    return parseInteger(p->value).value_or(defaultValue);
}

float JsonPlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    const PlayerPref* p = find(key);
    if (!p) return defaultValue;
    return parseNumber(p->value).value_or(defaultValue);
}

// A stored empty string is returned as it is; the default is for absent keys only.
std::string JsonPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const PlayerPref* p = find(key);
    return p ? p->value : defaultValue;
}

bool JsonPlayerPrefs::HasKey(const std::string& key) const {
    return find(key) != nullptr;
}

void JsonPlayerPrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void JsonPlayerPrefs::SetFloat(const std::string& key, float value) {
    SetString(key, floatText(value));
}

// An existing entry keeps its place in the list. With duplicates the first one changes, which is
// the one find returns.
void JsonPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    for (PlayerPref& p : playerPrefs) {
        if (p.key == key) {
            p.value = value;
            return;
        }
    }
    playerPrefs.push_back({key, value});
}

void JsonPlayerPrefs::DeleteKey(const std::string& key) {
    // Removing just the first match would let a later duplicate show through in the next lookup.
    std::erase_if(playerPrefs, [&](const PlayerPref& p) { return p.key == key; });
}

void JsonPlayerPrefs::DeleteAll() {
    playerPrefs.clear();
}

bool JsonPlayerPrefs::Save() const {
    engine::OrderedJson list = engine::OrderedJson::array();
    for (const PlayerPref& p : playerPrefs) {
        engine::OrderedJson entry = engine::OrderedJson::object();
        entry["key"] = p.key;
        entry["value"] = p.value;
        list.push_back(std::move(entry));
    }
    engine::OrderedJson root = engine::OrderedJson::object();
    root["playerPrefs"] = std::move(list);

    const std::filesystem::path file(savePath);
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path() && !engine::Files::createDirectories(file.parent_path())) {
        engine::Log::error("JsonPlayerPrefs: cannot create the folder of {0}", savePath);
        return false;
    }
    // A failed write leaves the list in memory as it was, so the caller can call Save again.
    if (!engine::Files::writeAtomic(file, engine::dumpCompact(root) + "\n")) {
        engine::Log::error("JsonPlayerPrefs: cannot write {0}", savePath);
        return false;
    }
    return true;
}
