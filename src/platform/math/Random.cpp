/*
 * Produces reproducible random numbers, vectors and rotations from one process-wide state. Each
 * scalar draw takes the front value of a scripted queue if there is one and otherwise advances the
 * generator. The geometry methods are built on those scalar draws, so a script steers them too,
 * and the order of their draws is part of their behaviour. Nothing here locks, so calls must not
 * overlap between threads.
 */
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

struct RandomState {
    uint32_t seed = Random::kDefaultSeed;
    std::mt19937 engine{Random::kDefaultSeed};
    std::deque<float> script;
};

// Built on first call, so code that runs during static initialisation can already draw.
RandomState& state() {
    static RandomState s;
    return s;
}

// 24 random bits spread evenly over [0, 1]: every result is an exact float and both 0 and 1 occur.
float unitFromBits(uint32_t bits) {
    // The shift leaves 0 to 16777215 (2^24 - 1), so 0xFFFFFFFF gives exactly 1 and anything below
    // 256 gives 0.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

// The next scripted value, if any.
bool takeScripted(float& out) {
    RandomState& s = state();
    if (s.script.empty()) return false;
    out = s.script.front();
    s.script.pop_front();
    return true;
}

}  // namespace

void Random::initState(uint32_t seed) {
    RandomState& s = state();
    s.seed = seed;
    // Only the generator restarts; queued script values are still served first.
    s.engine.seed(seed);
}

void Random::reset() {
    initState(state().seed);
}

uint32_t Random::seed() {
    return state().seed;
}

float Random::value() {
    float scripted = 0.0f;
    if (takeScripted(scripted)) return scripted;
    return unitFromBits(static_cast<uint32_t>(state().engine()));
}

float Random::range(float min, float max) {
    return min + value() * (max - min);
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // 64 bits, because the full int range spans 4294967295 values.
    const int64_t span = static_cast<int64_t>(maxExclusive) - min;
    float scripted = 0.0f;
    if (takeScripted(scripted)) {
        const auto offset = static_cast<int64_t>(std::floor(static_cast<double>(scripted) * span));
        // A scripted 1 would land on the excluded end: for range(0, 10) the offset 10 is cut to 9.
        return static_cast<int>(min + std::min(offset, span - 1));
    }
    // Scale 32 raw bits to the span (multiply-shift), rather than going through a float whose 24
    // bits would leave gaps in wide ranges.
    const uint64_t bits = static_cast<uint32_t>(state().engine());
    // bits is below 2^32, so the shifted product stays below span: with span 10, 0x80000000 gives
    // 5.
    return static_cast<int>(min + static_cast<int64_t>((bits * static_cast<uint64_t>(span)) >> 32));
}

Vector3 Random::onUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z and a uniform angle spread
    // points evenly.
    const float z = range(-1.0f, 1.0f);
    const float phi = value() * 2.0f * Mathf::PI;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius
    // 0.5.
    return direction * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float r = std::sqrt(value());
    const float theta = value() * 2.0f * Mathf::PI;
    return {r * std::cos(theta), r * std::sin(theta)};
}

Quaternion Random::rotation() {
    // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
    const float u1 = value();
    const float a = value() * 2.0f * Mathf::PI;
    const float b = value() * 2.0f * Mathf::PI;
    const float s1 = std::sqrt(std::max(0.0f, 1.0f - u1));
    const float s2 = std::sqrt(u1);
    return Quaternion{s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)}.normalized();
}

void Random::script(std::vector<float> values) {
    RandomState& s = state();
    s.script.clear();
    for (float v : values) s.script.push_back(Mathf::clamp01(v));
}

void Random::clearScript() {
    state().script.clear();
}

int Random::scriptedRemaining() {
    return static_cast<int>(state().script.size());
}

}  // namespace engine
