#pragma once
// Unit quaternion rotations.
//
// Euler angles are in degrees on the world axes (y up, +z forward, +x right). Euler (x, y, z)
// applies the roll about z first, then the pitch about x, then the yaw about y. Positive yaw
// turns +z toward +x (heading = atan2(x, z)), positive pitch tilts forward downward and positive
// roll turns +x toward +y. eulerAngles() reads each component back in [0, 360).

#include <cmath>

#include "platform/math/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // ---- construction
    static Quaternion angleAxis(float degrees, const Vector3& axis);  // zero axis gives identity
    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(const Vector3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // Rotation whose forward (+z) is `forward` and whose up is as close to `upwards` as possible.
    // A zero forward gives identity; a forward parallel to `upwards` turns +z straight onto it.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // Shortest rotation turning direction `from` onto direction `to`.
    static Quaternion fromToRotation(const Vector3& from, const Vector3& to);
    // Rotation taking +x, +y, +z onto the given orthonormal axes (the columns of its matrix).
    static Quaternion fromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);

    // ---- reading back
    Vector3 eulerAngles() const;
    void toAngleAxis(float& degrees, Vector3& axis) const;

    // ---- algebra
    static constexpr float dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion inverse(const Quaternion& q);
    Quaternion normalized() const;  // a (near) zero quaternion normalises to identity
    void normalize() { *this = normalized(); }
    static Quaternion normalize(const Quaternion& q) { return q.normalized(); }
    // Angle in degrees between two orientations, in [0, 180].
    static float angle(const Quaternion& a, const Quaternion& b);

    // ---- interpolation (both take the shorter way round)
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1]
    static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped, normalised
    static Quaternion lerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` toward `to` by at most maxDegrees, landing exactly on `to` when it is closer.
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

// Hamilton product: (a * b) * v rotates v by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}

// Rotates a vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::cross(u, v);
    return v + q.w * t + Vector3::cross(u, t);
}

// Exact componentwise comparison; use Quaternion::angle for "same orientation".
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
