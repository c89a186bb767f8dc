/*
 * Defines plain value types for vectors together with their operators, most of them inline and
 * constexpr. Operators are free functions placed after each struct, and members that rely on them
 * or on a later type are declared in the struct and defined further down. Vector2 and Vector3
 * convert into each other implicitly, and Vector3 also converts implicitly to Vector4, which
 * shapes how overloads resolve and why some are deleted. Operations that need square roots or
 * clamping are mostly declared here and implemented out of line.
 */
#pragma once
// Two-, three- and four-component float vectors.
// World axes: y up, +z forward, +x right (left-handed). Equality is exact; normalising a vector
// shorter than 1e-5 gives zero, so a degenerate direction never turns into NaN.

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

// Vector2 has a constructor taking a Vector3 reference, so the name must be known before the full
// type is.
struct Vector3;

// Shortest length that still has a direction; anything shorter normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

// ---- Vector2 -------------------------------------------------------------------------------------
struct Vector2 {
    // Components start at zero, so a default-constructed vector equals zero().
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as screen and UI code expects when handed a 3D point.
    constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    // The switch names each member instead of indexing memory from x, and an index other than 0 or
    // 1 throws.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Vector2 index out of range");
        }
    }
    // Casting away const is harmless because the shared accessor writes nothing and the element is
    // returned by value.
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    // ---- length and direction
    float sqrMagnitude() const { return x * x + y * y; }
    // Needs a square root; when only comparing lengths, compare sqrMagnitude() with the squared
    // limit instead.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    // Replaces the vector in place, so one that is too short becomes zero and its old value is
    // lost.
    void normalize() { *this = normalized(); }

    // ---- free-standing helpers
    static constexpr float dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float distance(const Vector2& a, const Vector2& b);
    // Defined after the operators, since its body subtracts two vectors.
    static constexpr float sqrDistance(const Vector2& a, const Vector2& b);
    static constexpr Vector2 scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 min(const Vector2& a, const Vector2& b);
    static constexpr Vector2 max(const Vector2& a, const Vector2& b);
    static Vector2 lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
    static constexpr Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // A maxDelta of zero or more never passes the target and returns it exactly once it is within
    // reach. A negative maxDelta moves away from it.
    static Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    // Expects a unit-length normal; another length scales the reflected part wrongly.
    static Vector2 reflect(const Vector2& inDirection, const Vector2& normal);
    // A quarter turn counter-clockwise with y up, keeping the length: right becomes up.
    static constexpr Vector2 perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float angle(const Vector2& from, const Vector2& to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float signedAngle(const Vector2& from, const Vector2& to);
    // velocity is both input and output: keep one per followed value, start it at zero for a value
    // at rest, and pass it back unchanged on the next call. The speed limit applies to the length
    // of the whole vector, not to each axis.
    static Vector2 smoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                              float smoothTime, float deltaTime,
                              float maxSpeed = std::numeric_limits<float>::infinity());
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
// The scalar-first form lets expressions such as 2.0f * dot(n, d) * n be written in their usual
// order.
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
// Does not test for zero, so a divisor that may be zero has to be checked by the caller, as
// normalized() does with the length.
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Componentwise product and quotient (sizes, anchors).
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
// Each component of b must be non-zero for a finite result.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
// Returns the left operand, so compound assignments can be chained or used inside a larger
// expression.
inline Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float s) {
    return a = a * s;
}
inline Vector2& operator/=(Vector2& a, float s) {
    return a = a / s;
}
// Zero and negative zero compare equal, and a NaN component makes the result false even for a
// vector compared with itself.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

// Skips the square root: (0, 0) to (3, 4) gives 25, to be compared with a squared radius.
constexpr float Vector2::sqrDistance(const Vector2& a, const Vector2& b) {
    return dot(a - b, a - b);
}
// If either x or y comparison involves NaN, the test is false and b's component is taken; max()
// behaves the same way.
constexpr Vector2 Vector2::min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vector2 Vector2::max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
// Values of t outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15. At t = 0 the result is
// a, while at t = 1 rounding can leave it slightly off b.
constexpr Vector2 Vector2::lerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// ---- Vector3 -------------------------------------------------------------------------------------
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so two numbers build a point in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point lifted into the z = 0 plane.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    // Accepts 0 to 2 for x, y and z, and throws for any other index.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Vector3 index out of range");
        }
    }
    // Returns a copy, so elements of a const vector can be read but not assigned.
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    // ---- length and direction
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // The squares are formed in float, so a very large component can overflow to infinity before
    // the root is taken.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;
    void normalize() { *this = normalized(); }
    static Vector3 normalize(const Vector3& v) { return v.normalized(); }

    // ---- products and distances
    static constexpr float dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Operand order matters; swapping a and b negates the result.
    static constexpr Vector3 cross(const Vector3& a, const Vector3& b);
    static float distance(const Vector3& a, const Vector3& b);
    static constexpr float sqrDistance(const Vector3& a, const Vector3& b);
    // The named form of the componentwise product, because operator* between two Vector3 values is
    // deleted.
    static constexpr Vector3 scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 min(const Vector3& a, const Vector3& b);
    static constexpr Vector3 max(const Vector3& a, const Vector3& b);
    // The same vector on the ground plane (y = 0), for headings and horizontal distances.
    static constexpr Vector3 flatten(const Vector3& v) { return {v.x, 0.0f, v.z}; }

    // ---- interpolation and stepping
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    static constexpr Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Steps along the straight line by distance, not per axis, so the direction of travel stays
    // the same whatever the step size.
    static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Critically damped follow; smooth time is clamped to at least 0.0001 and dt <= 0 leaves
    // everything unchanged.
    static Vector3 smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float deltaTime,
                              float maxSpeed = std::numeric_limits<float>::infinity());

    // ---- projections and angles
    static Vector3 project(const Vector3& v, const Vector3& onNormal);
    // Removes the part of v along planeNormal, which need not be unit length: (3, 4, 0) with
    // normal (0, 2, 0) leaves (3, 0, 0).
    static Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // As in 2D, the normal must be unit length, and inDirection points towards the surface or away
    // from it with the same formula.
    static constexpr Vector3 reflect(const Vector3& inDirection, const Vector3& normal);
    // Unsigned angle in degrees, 0 when |from| * |to| is below 1e-15.
    static float angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when turning `from` to `to` is a positive rotation about `axis`
    // (with axis = up, turning forward toward right is positive).
    static float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
};

// Placed here because reading v.x and v.y needs the complete Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Because Vector2 and Vector3 convert both ways, adding one of each is ambiguous; convert one side
// explicitly to choose the dimension.
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
// Like the 2D form, it leaves the check for a zero divisor to the caller.
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
inline Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
inline Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
inline Vector3& operator*=(Vector3& a, float s) {
    return a = a * s;
}
inline Vector3& operator/=(Vector3& a, float s) {
    return a = a / s;
}
// Exactness suits tests against the zero() that normalized() returns for a degenerate input, as
// the quaternion builders do. Computed positions are better compared through a distance limit.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// Without these, the implicit 3D -> 2D conversion would silently turn a 3D product into a 2D one;
// the componentwise product of 3D vectors is spelt Vector3::scale.
Vector3 operator*(const Vector3&, const Vector3&) = delete;
// The deleted overload matches two Vector3 operands exactly, so it wins over the converting 2D one
// and the expression fails to compile.
Vector3 operator/(const Vector3&, const Vector3&) = delete;
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

// The result is perpendicular to both inputs and zero when they are parallel, which lookRotation
// relies on to detect an unusable up vector. With these axes, up cross forward gives right: (0, 1,
// 0) and (0, 0, 1) give (1, 0, 0).
constexpr Vector3 Vector3::cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float Vector3::sqrDistance(const Vector3& a, const Vector3& b) {
    return dot(a - b, a - b);
}
// Together with max() this can grow a bounding box one point at a time, since each axis is handled
// on its own.
constexpr Vector3 Vector3::min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 Vector3::max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
// Interpolates along a straight line, so the midpoint of two unit directions is shorter than 1 and
// has to be normalised before it serves as a direction.
constexpr Vector3 Vector3::lerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// Subtracts the part along the normal twice: (1, -1, 0) with normal (0, 1, 0) has dot -1 and
// becomes (1, 1, 0).
constexpr Vector3 Vector3::reflect(const Vector3& inDirection, const Vector3& normal) {
    return inDirection - 2.0f * dot(normal, inDirection) * normal;
}

// ---- Vector4 -------------------------------------------------------------------------------------
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Omitted components are zero, w included.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // Implicit, so a Vector3 added to a Vector4 joins in with w = 0. Pass w = 1 explicitly when
    // the value stands for a point in homogeneous coordinates.
    constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Explicit because it discards w. It does not divide by w either: (2, 4, 6, 2) becomes (2, 4,
    // 6).
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 3 reaches w, and anything outside 0 to 3 throws.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index out of range");
        }
    }
    float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    // w counts towards the length, so a vector with zero x, y and z can still be normalised: (0,
    // 0, 0, 5) becomes (0, 0, 0, 1).
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    void normalize() { *this = normalized(); }

    static constexpr float dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 lerp(const Vector4& a, const Vector4& b, float t);  // t clamped to [0, 1]
    // Can be defined inside the struct because it works on the components directly and needs none
    // of the operators below.
    static constexpr Vector4 lerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
// w is subtracted like the rest, so the difference of two points with w = 1 is a direction with w
// = 0.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
// Scales w as well; to scale only x, y and z, convert to Vector3 first.
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}
// Divides w too, so dividing a homogeneous point by its own w leaves w = 1; the caller must rule
// out zero.
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
inline Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
inline Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
inline Vector4& operator*=(Vector4& a, float s) {
    return a = a * s;
}
inline Vector4& operator/=(Vector4& a, float s) {
    return a = a / s;
}
// Includes w, so a point and a direction with the same x, y and z are different.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// Defined as the negation of ==, so the two always disagree, even when a component is NaN.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
