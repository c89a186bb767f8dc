#pragma once
// Scalar helpers with the game's meanings: clamped lerps, angles in degrees that wrap into
// (-180, 180], critically damped smoothing with an explicit dt, round half to even.
// Infinities are legal inputs (the build has no fast-math) and clamp to the bounds.

#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    // ---- constants
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (denormal), for "is it exactly nothing" tests.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Smallest smooth time the smooth-damp helpers accept; callers pass 0 meaning "snap".
    static constexpr float MinSmoothTime = 0.0001f;

    // ---- clamping and interpolation
    // NaN clamps to min, so a bad value cannot leak past a clamp.
    static constexpr float clamp(float value, float min, float max) {
        if (!(value >= min)) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }
    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float inverseLerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float smoothStep(float from, float to, float t) {
        const float c = clamp01(t);
        const float s = -2.0f * c * c * c + 3.0f * c * c;
        return to * s + from * (1.0f - s);
    }
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }

    // ---- angles (degrees)
    // Shortest signed difference target - current, wrapped into (-180, 180].
    static float deltaAngle(float current, float target) {
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
    static float moveTowardsAngle(float current, float target, float maxDelta);
    static float atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }

    // ---- smoothing (critically damped spring; smooth time clamped to >= MinSmoothTime;
    // deltaTime <= 0 returns `current` and leaves the velocity alone)
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    static float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime, float maxSpeed = Infinity);

    // ---- periodic
    // t wrapped into [0, length) (floor-based, so negative t wraps upward).
    static float repeat(float t, float length) {
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Bounces t between 0 and length.
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Remainder with the sign of the dividend (fmod): fmod(-7, 3) == -1.
    static float fmod(float a, float b) { return std::fmod(a, b); }

    // ---- rounding
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
    static float roundHalfEven(float f);
    static float round(float f) { return roundHalfEven(f); }
    static float floor(float f) { return std::floor(f); }
    static float ceil(float f) { return std::ceil(f); }
    static float trunc(float f) { return std::trunc(f); }
    // Integer conversions saturate at the int range; NaN gives 0.
    static int roundToInt(float f) { return toIntSaturated(roundHalfEven(f)); }
    static int truncToInt(float f) { return toIntSaturated(std::trunc(f)); }
    static int floorToInt(float f) { return toIntSaturated(std::floor(f)); }
    static int ceilToInt(float f) { return toIntSaturated(std::ceil(f)); }
    static int toIntSaturated(float integral);

    // ---- elementary
    static float abs(float f) { return std::fabs(f); }
    static int abs(int i) { return i < 0 ? -i : i; }
    static constexpr float min(float a, float b) { return a < b ? a : b; }
    static constexpr float max(float a, float b) { return a > b ? a : b; }
    static constexpr int min(int a, int b) { return a < b ? a : b; }
    static constexpr int max(int a, int b) { return a > b ? a : b; }
    static float min(std::initializer_list<float> values);                     // 0 for an empty list
    static float max(std::initializer_list<float> values);                     // 0 for an empty list
    static constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }  // 1 for 0
    static float pow(float f, float p) { return std::pow(f, p); }
    static float sqrt(float f) { return std::sqrt(f); }
    static float exp(float f) { return std::exp(f); }
    static float log(float f) { return std::log(f); }
    static float log10(float f) { return std::log10(f); }
    static float sin(float radians) { return std::sin(radians); }
    static float cos(float radians) { return std::cos(radians); }
    static float tan(float radians) { return std::tan(radians); }
    static float asin(float f) { return std::asin(f); }
    static float acos(float f) { return std::acos(f); }
    static float atan(float f) { return std::atan(f); }
    static float atan2(float y, float x) { return std::atan2(y, x); }
    // |a - b| within a relative 1e-6 (or a few denormals near zero).
    static bool approximately(float a, float b) {
        return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // ---- noise
    // Deterministic two-dimensional gradient noise, smooth, in [0, 1]; 0.5 on integer lattice points.
    static float perlinNoise(float x, float y);
};

}  // namespace engine
