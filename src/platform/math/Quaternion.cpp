#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Below this length a quaternion has no orientation; it normalises to identity.
constexpr float kQuaternionEpsilon = 1e-6f;
// Above this cosine two unit quaternions are close enough to interpolate linearly.
constexpr float kSlerpLinearThreshold = 0.9995f;
// Cosine of the pitch below which yaw and roll share one axis and roll is taken as 0.
constexpr double kGimbalCos = 1e-6;

// Degrees into [0, 360); keeps float rounding from yielding exactly 360.
float wrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return (result >= 360.0f || result == 0.0f) ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float x, float y, float z) {
    // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion pitch{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion yaw{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion roll{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return yaw * pitch * roll;
}

Quaternion Quaternion::fromAxes(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Matrix columns r, u, f; element (row, column).
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::cross(upwards, f).normalized();
    if (r == Vector3::zero()) return fromToRotation(Vector3::forward(), f);
    const Vector3 u = Vector3::cross(f, r);
    return fromAxes(r, u, f);
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix elements needed for yaw * pitch * roll.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m21 = 2.0 * (qy * qz + qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double pitch = 0.0;
    double yaw = 0.0;
    double roll = 0.0;
    if (std::sqrt(m10 * m10 + m11 * m11) < kGimbalCos) {
        // Looking straight up or down: yaw and roll turn about the same axis, so all of it is yaw.
        pitch = std::atan2(-m12, 0.0);
        yaw = std::atan2(-m20, m00);
    } else {
        // Take the yaw off first and read pitch and roll from what is left. Near straight up or
        // down the yaw is poorly defined, and this way the roll absorbs its error instead of
        // adding to it.
        yaw = std::atan2(m02, m22);
        const double cy = std::cos(yaw);
        const double sy = std::sin(yaw);
        const double r00 = cy * m00 - sy * m20;
        const double r01 = cy * m01 - sy * m21;
        const double r22 = sy * m02 + cy * m22;
        pitch = std::atan2(-m12, r22);
        roll = std::atan2(-r01, r00);
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {wrapDegrees(pitch * toDeg), wrapDegrees(yaw * toDeg), wrapDegrees(roll * toDeg)};
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::inverse(const Quaternion& q) {
    const float n = dot(q, q);
    if (n < kQuaternionEpsilon * kQuaternionEpsilon) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(dot(*this, *this));
    if (!(n >= kQuaternionEpsilon)) return identity();
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    // The relative rotation conj(a) * b; its half angle is atan2(|xyz|, |w|), accurate even for
    // tiny angles where acos(dot) is not.
    const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    const double v = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    const double half = std::atan2(v, std::fabs(double(r.w)));
    return static_cast<float>(2.0 * half * (180.0 / 3.14159265358979323846));
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > kSlerpLinearThreshold) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .normalized();
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sb = dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float ta = 1.0f - t;
    const float tb = t * sb;
    return Quaternion{ta * a.x + tb * b.x, ta * a.y + tb * b.y, ta * a.z + tb * b.z, ta * a.w + tb * b.w}
        .normalized();
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float total = angle(from, to);
    if (total == 0.0f || maxDegrees >= total) return to;
    return slerpUnclamped(from, to, maxDegrees / total);
}

}  // namespace engine
