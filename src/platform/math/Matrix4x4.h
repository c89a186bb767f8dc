#pragma once
// 4x4 float matrix for affine transforms (local-to-world and back). Column vectors: a point p is
// transformed as M * p, so A * B applies B first. Storage is column-major.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

struct Matrix4x4 {
    // m[column * 4 + row]
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Default-constructed matrices are the identity.
    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 translate(const Vector3& offset) {
        return TRS(offset, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 scale(const Vector3& s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }

    // ---- elements
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    Vector4 getColumn(int column) const;
    Vector4 getRow(int row) const;
    void setColumn(int column, const Vector4& v);

    // ---- whole-matrix operations
    // The zero matrix when this one is singular (for example after a zero scale), never NaN.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // ---- applying
    // Full projective transform, divided by w.
    Vector3 multiplyPoint(const Vector3& p) const;
    // Affine transform (ignores the bottom row); the usual choice for object transforms.
    Vector3 multiplyPoint3x4(const Vector3& p) const;
    // Direction only: the upper 3x3 part, no translation.
    Vector3 multiplyVector(const Vector3& v) const;

    // ---- decomposition of a TRS matrix
    Vector3 position() const { return {m[12], m[13], m[14]}; }
    Vector3 lossyScale() const;
    Quaternion rotation() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
