/*
 * Implements the vector operations that need square roots, trigonometry or Mathf. The 2D and 3D
 * versions of smoothing and stepping share one template each, so a change there affects both
 * types, and the angle methods share one dot-product helper. Degenerate input, such as a
 * zero-length vector or a zero time step, is caught before each division. Smoothing is the one
 * operation that carries state between calls, through the velocity its caller passes in.
 */
#include "platform/math/Vector.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Below this product of lengths two vectors have no meaningful angle between them.
constexpr float kAngleEpsilon = 1e-15f;

// Takes the product of the squared lengths so that one square root serves both vectors. For
// lengths 2 and 3 at a right angle, the product is 36, the denominator 6 and the result acos(0),
// or 90 degrees.
float angleFromDot(float dot, float sqrLengthProduct) {
    const float denominator = std::sqrt(sqrLengthProduct);
    if (denominator < kAngleEpsilon) return 0.0f;
    // Rounding can push the ratio of parallel vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// Shared by the 2D and 3D versions: one step of a critically damped spring per component, with
// the speed limit applied to the whole vector. Never overshoots the target.
template <typename V>
V smoothDampVector(const V& current, V target, V& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    // Written as a negation so that a NaN step also returns here, before velocity is touched or
    // divided by deltaTime.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(Mathf::MinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const V originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = change.sqrMagnitude();
    // With maxSpeed 10 and smoothTime 0.5, an offset of 20 is shortened to 5. An infinite maxSpeed
    // makes the limit infinite, so the test fails and the offset stays whole.
    if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;
    // Moves the working target to match the shortened offset; originalTarget keeps the real one
    // for the overshoot test.
    target = current - change;

    // Must be computed before velocity is overwritten, because the position step below needs the
    // old velocity.
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // A positive dot product means the output lies beyond the target as seen from the start. Going
    // from 0 to 10, an output of 10.2 gives 10 * 0.2 > 0, so it snaps to 10 and the velocity
    // becomes zero.
    if (V::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

template <typename V>
V moveTowardsVector(const V& current, const V& target, float maxDelta) {
    const V to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // The zero test protects the division below. The sign test is needed because squaring hides a
    // negative maxDelta, which is meant to reach the last line and step away from the target. From
    // (0, 0) to (3, 4), a maxDelta of 2 gives (1.2, 1.6).
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    return current + to / std::sqrt(sqrDist) * maxDelta;
}

}  // namespace

// ---- Vector2 -------------------------------------------------------------------------------------
Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length < kNormalizeEpsilon ? zero() : *this / length;
}

float Vector2::distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::lerp(const Vector2& a, const Vector2& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

Vector2 Vector2::moveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    return moveTowardsVector(current, target, maxDelta);
}

Vector2 Vector2::reflect(const Vector2& inDirection, const Vector2& normal) {
    // The normal must have unit length: (1, -1) reflected about (0, 1) gives (1, 1).
    return inDirection - 2.0f * dot(normal, inDirection) * normal;
}

float Vector2::angle(const Vector2& from, const Vector2& to) {
    return angleFromDot(dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

float Vector2::signedAngle(const Vector2& from, const Vector2& to) {
    // The z component of the cross product supplies only the sign, so the lengths do not matter
    // here.
    return angle(from, to) * Mathf::sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::smoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    return smoothDampVector(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// ---- Vector3 -------------------------------------------------------------------------------------
Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length < kNormalizeEpsilon ? zero() : *this / length;
}

float Vector3::distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::lerp(const Vector3& a, const Vector3& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return moveTowardsVector(current, target, maxDistanceDelta);
}

Vector3 Vector3::smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    return smoothDampVector(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 Vector3::project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) projected
    // onto (2, 0, 0) is (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero normal projects to zero, so v then comes back unchanged.
    return v - project(v, planeNormal);
}

float Vector3::angle(const Vector3& from, const Vector3& to) {
    return angleFromDot(dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

float Vector3::signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
}

// ---- Vector4 -------------------------------------------------------------------------------------
Vector4 Vector4::normalized() const {
    const float length = magnitude();
    return length < kNormalizeEpsilon ? zero() : *this / length;
}

float Vector4::distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::lerp(const Vector4& a, const Vector4& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

}  // namespace engine
