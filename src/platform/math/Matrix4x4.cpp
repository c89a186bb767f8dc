/*
 * Builds, inverts, multiplies and takes apart 4x4 transforms stored column by column. Inverse,
 * transpose and determinant copy the elements into a glm matrix and back, while composition,
 * products and point transforms are written out by hand. TRS lays out scaled rotation axes in the
 * first three columns and the position in the fourth, and the decomposition functions read that
 * same layout.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <cstring>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Copies by column and row index, so nothing depends on how glm lays out its matrix in memory.
glm::mat4 toGlmMatrix(const Matrix4x4& a) {
    glm::mat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = a.m[c * 4 + r];
    return g;
}

Matrix4x4 fromGlmMatrix(const glm::mat4& g) {
    Matrix4x4 a;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) a.m[c * 4 + r] = g[c][r];
    return a;
}

}  // namespace

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 a;
    // Needed because a default-constructed matrix is the identity, not zero.
    std::memset(a.m, 0, sizeof a.m);
    return a;
}

// Expects a unit quaternion; another length would distort the axes. A quarter turn about z (z = w
// = 0.7071) gives m[0] = 0 and m[1] = 1, so x maps to y.
Matrix4x4 Matrix4x4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 a;
    // Rotation columns, each scaled by its axis' scale.
    a.m[0] = (1.0f - 2.0f * (y * y + z * z)) * s.x;
    a.m[1] = (2.0f * (x * y + w * z)) * s.x;
    a.m[2] = (2.0f * (x * z - w * y)) * s.x;
    a.m[3] = 0.0f;
    a.m[4] = (2.0f * (x * y - w * z)) * s.y;
    a.m[5] = (1.0f - 2.0f * (x * x + z * z)) * s.y;
    a.m[6] = (2.0f * (y * z + w * x)) * s.y;
    a.m[7] = 0.0f;
    a.m[8] = (2.0f * (x * z + w * y)) * s.z;
    a.m[9] = (2.0f * (y * z - w * x)) * s.z;
    a.m[10] = (1.0f - 2.0f * (x * x + y * y)) * s.z;
    a.m[11] = 0.0f;
    a.m[12] = p.x;
    a.m[13] = p.y;
    a.m[14] = p.z;
    // With the zeros above, this makes the bottom row 0, 0, 0, 1, the condition under which
    // multiplyPoint3x4 agrees with multiplyPoint.
    a.m[15] = 1.0f;
    return a;
}

// The index is not checked here; it must be 0 to 3, as for getRow and setColumn.
Vector4 Matrix4x4::getColumn(int column) const {
    const float* c = &m[column * 4];
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::getRow(int row) const {
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::setColumn(int column, const Vector4& v) {
    float* c = &m[column * 4];
    c[0] = v.x;
    c[1] = v.y;
    c[2] = v.z;
    c[3] = v.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 g = toGlmMatrix(*this);
    const float det = glm::determinant(g);
    // Only an exact zero counts as singular, but underflow can produce one: a scale of 1e-20 on
    // all three axes has a determinant too small for a float.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    return fromGlmMatrix(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    return fromGlmMatrix(glm::transpose(toGlmMatrix(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(toGlmMatrix(*this));
}

// Exact comparison, so a matrix times its inverse may fail this through rounding.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p, 1.0f};
    // With w = 0 there is no finite point to divide out, so the undivided x, y and z are returned.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::multiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Column lengths carry no sign: an axis scaled by -2 reports 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Read from the forward and up columns, so positive scale does not change it.
    return Quaternion::lookRotation({m[8], m[9], m[10]}, {m[4], m[5], m[6]});
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Results go into a separate matrix, so a = a * b never reads elements already overwritten.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row of a times column of b; k walks along the row in steps of four.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    const float* m = a.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Exact comparison by element; a matrix containing NaN is not equal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
