/*
 * Implements the longer scalar helpers: stepping and smoothing towards a goal, rounding,
 * saturating conversion, list extremes and gradient noise. The angle versions use deltaAngle to
 * restate the goal as the nearest equivalent angle, then work on plain numbers, so their results
 * are not wrapped to a fixed range. Nothing is kept between calls; smoothing state lives in the
 * caller's velocity variable.
 */
#include "platform/math/Mathf.h"

#include <climits>
#include <cstdint>

namespace engine {

float Mathf::moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Steps the short way round: 350 towards 10 has delta 20, so a step of 15 gives 365, not 5.
    return moveTowards(current, current + delta, maxDelta);
}

// The velocity is read and rewritten on each step, so a caller needs one variable per smoothed
// value and must carry it from frame to frame.
float Mathf::smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // A zero (or negative, or NaN) step would divide by dt below; nothing moves in no time anyway.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = max(MinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x); for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    // Limits speed by limiting the distance the spring sees. With the default infinite maxSpeed
    // the bounds are infinite and the clamp changes nothing.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    // The spring aims at this possibly nearer target, which is why the overshoot test below needs
    // originalTarget.
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot: landing past the target stops exactly on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Output has just been set to originalTarget, so this leaves a velocity of zero.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Mathf::smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed) {
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime,
                      maxSpeed);
}

float Mathf::roundHalfEven(float f) {
    if (!std::isfinite(f)) return f;
    // Halving turns the tie into a quarter, which rounds unambiguously: 2.5 becomes 1.25, then 1,
    // then 2; 3.5 becomes 1.75, then 2, then 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return std::round(f);
}

int Mathf::toIntSaturated(float integral) {
    if (std::isnan(integral)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31, the first float above the range; casting
    // an out-of-range float would be undefined.
    if (integral >= 2147483648.0f) return INT_MAX;
    if (integral <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(integral);
}

float Mathf::min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float best = *values.begin();
    // A NaN after the first element loses the comparison and is skipped, but a NaN in first place
    // stays the result.
    for (float v : values) best = v < best ? v : best;
    return best;
}

float Mathf::max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float best = *values.begin();
    for (float v : values) best = v > best ? v : best;
    return best;
}

// ---- gradient noise ------------------------------------------------------------------------------
namespace {

// The classic improved-noise permutation.
constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int perm(int i) {
    return kPermutation[i & 255];
}

// Quintic ease with zero first and second derivatives at 0 and 1, so neighbouring noise cells join
// without visible seams.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product with one of the twelve cube-edge gradients, in the z = 0 slice.
float grad(int hash, float x, float y) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : ((h == 12 || h == 14) ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// Lattice cell index of a coordinate, wrapped to the table; safe for any finite float.
int cellIndex(float floored) {
    // Reducing before the cast avoids integer overflow, and adding 256 lifts negatives: -1 becomes
    // 255, while 5 becomes 261 and is masked back to 5.
    return static_cast<int>(std::fmod(static_cast<double>(floored), 256.0) + 256.0) & 255;
}

}  // namespace

float Mathf::perlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = cellIndex(fx);
    const int yi = cellIndex(fy);
    const float xf = x - fx;
    const float yf = y - fy;
    const float u = fade(xf);
    const float v = fade(yf);

    // Hashes the four cell corners; the first letter is the x side, the second the y side. Indices
    // wrap at 256, so the pattern repeats every 256 units.
    const int aa = perm(perm(xi) + yi);
    const int ab = perm(perm(xi) + yi + 1);
    const int ba = perm(perm(xi + 1) + yi);
    const int bb = perm(perm(xi + 1) + yi + 1);

    // Each gradient takes the offset from its own corner, hence the -1 for the far sides.
    const float bottom = lerpUnclamped(grad(aa, xf, yf), grad(ba, xf - 1.0f, yf), u);
    const float top = lerpUnclamped(grad(ab, xf, yf - 1.0f), grad(bb, xf - 1.0f, yf - 1.0f), u);
    const float n = lerpUnclamped(bottom, top, v);
    // Maps noise around 0 to around 0.5. On lattice points the offsets are zero, so n is 0 and the
    // result exactly 0.5.
    return clamp01((n + 1.0f) * 0.5f);
}

}  // namespace engine
