/*
 * Holds a colour as four floats and gives it blending, componentwise arithmetic and conversion to
 * and from Vector4. No operation here limits channels to [0, 1]; only the blend factor of lerp is
 * clamped, so sums and scaled colours may leave that range. The arithmetic operators treat alpha
 * like any other channel.
 */
#pragma once
// Linear RGBA colour with float channels, nominally in [0, 1].

#include <stdexcept>

#include "platform/math/Vector.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so Color() equals black() and not clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // ---- named colours
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure (1, 1, 0): green is slightly below full and blue slightly above zero, so an
    // exact comparison with Color(1, 1, 0) is false.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channels are numbered in the order r, g, b, a; any other index, negative ones included,
    // throws.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index out of range");
        }
    }
    // Borrows the switch of the non-const overload. Dropping const is allowed because the channel
    // is only read and then returned by value.
    float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The same colour with another alpha, for fades.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color lerp(const Color& from, const Color& to, float t) {
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return lerpUnclamped(from, to, c);
    }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.8.
    static constexpr Color lerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Explicit, so a colour never turns into a vector unnoticed in an expression.
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color fromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

constexpr Color operator+(const Color& p, const Color& q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
// Alpha is subtracted too: the difference of two opaque colours has alpha 0.
constexpr Color operator-(const Color& p, const Color& q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
// Componentwise tint.
constexpr Color operator*(const Color& p, const Color& q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
// Scales alpha as well, so halving an opaque colour also makes it half transparent; follow with
// withAlpha to keep the old alpha.
constexpr Color operator*(const Color& p, float s) {
    return {p.r * s, p.g * s, p.b * s, p.a * s};
}
constexpr Color operator*(float s, const Color& p) {
    return p * s;
}
constexpr Color operator/(const Color& p, float s) {
    return {p.r / s, p.g / s, p.b / s, p.a / s};
}
// Exact float comparison: results that differ by rounding are unequal, and a NaN channel makes a
// colour unequal to itself.
constexpr bool operator==(const Color& p, const Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
constexpr bool operator!=(const Color& p, const Color& q) {
    return !(p == q);
}

}  // namespace engine
