/*
 * Reads typed members out of a JSON object without converting between kinds. Each reader looks the
 * member up with find, returns early when it is missing, and reports a mismatch through wrongKind,
 * which throws. `out` is assigned last, so a rejected value leaves it unchanged.
 */
#include "platform/sdk/SdkJson.h"

#include <cmath>

namespace engine {

namespace {

const Json* find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Does not return, so the code after a failed check can rely on the kind being right.
[[noreturn]] void wrongKind(const char* key, const char* wanted) {
    throw SdkJsonError(std::string("\"") + key + "\" must be " + wanted);
}

}  // namespace

void readMember(const Json& object, const char* key, std::string& out) {
    const Json* m = find(object, key);
    if (!m) return;
    if (!m->is_string()) wrongKind(key, "a text");
    out = m->get<std::string>();
}

void readMember(const Json& object, const char* key, bool& out) {
    const Json* m = find(object, key);
    if (!m) return;
    if (!m->is_boolean()) wrongKind(key, "true or false");
    out = m->get<bool>();
}

void readMember(const Json& object, const char* key, double& out) {
    const Json* m = find(object, key);
    if (!m) return;
    // Whole numbers pass too: 3 is read as 3.0.
    if (!m->is_number()) wrongKind(key, "a number");
    const double value = m->get<double>();
    if (!std::isfinite(value)) wrongKind(key, "a finite number");
    out = value;
}

void readMember(const Json& object, const char* key, int& out, int min, int max) {
    const Json* m = find(object, key);
    if (!m) return;
    const std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // Compare as the JSON kind it is, so neither a huge unsigned value nor a huge decimal is converted
    // before it is known to fit.
    if (m->is_number_unsigned()) {
        const auto value = m->get<std::uint64_t>();
        // A negative max has to be caught first: cast to unsigned, -1 would become the largest
        // 64-bit value and let everything through.
        if (max < 0 || value > static_cast<std::uint64_t>(max)) wrongKind(key, range.c_str());
        // An unsigned value cannot lie below a negative min, so the lower bound is raised to 0
        // before the cast.
        if (value < static_cast<std::uint64_t>(std::max(min, 0))) wrongKind(key, range.c_str());
        out = static_cast<int>(value);
    } else if (m->is_number_integer()) {
        const auto value = m->get<std::int64_t>();
        if (value < min || value > max) wrongKind(key, range.c_str());
        out = static_cast<int>(value);
    } else if (m->is_number_float()) {
        const double value = m->get<double>();
        // Written as a negated range test so that NaN fails as well. 7.0 is accepted as 7, 7.5 is
        // rejected for its fraction, and 1e300 is rejected before the cast.
        if (!(value >= min && value <= max) || std::trunc(value) != value) wrongKind(key, range.c_str());
        out = static_cast<int>(value);
    } else {
        wrongKind(key, range.c_str());
    }
}

const Json* objectMember(const Json& object, const char* key) {
    const Json* m = find(object, key);
    if (m && !m->is_object()) wrongKind(key, "an object");
    return m;
}

}  // namespace engine
