/*
 * Checks that a matrix built from position, rotation and scale moves points just as the separate
 * vector and quaternion steps do, and that its inverse and its extracted parts lead back to the
 * inputs. A matrix that cannot be inverted must give zeros.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace math_test;

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenMoveAndInverts) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::euler(10, 70, -20);
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);

    for (const Vector3& p : {Vector3::zero(), Vector3{1, 0, 0}, Vector3{-2, 5, 0.25f}}) {
        const Vector3 expected = position + rotation * Vector3::scale(p, scale);
        EXPECT_TRUE(near(m.multiplyPoint3x4(p), expected, 1e-4f));
        EXPECT_TRUE(near(m.multiplyPoint(p), expected, 1e-4f));
        // A direction is scaled and rotated but not moved, so the position is left out here.
        EXPECT_TRUE(near(m.multiplyVector(p), rotation * Vector3::scale(p, scale), 1e-4f));
        EXPECT_TRUE(near(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-4f));
    }

    // A parent-child chain: the product applies the right-hand matrix first.
    const Matrix4x4 parent = Matrix4x4::TRS({0, 10, 0}, Quaternion::euler(0, 90, 0), Vector3::one());
    const Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::identity(), Vector3::one());
    // The child moves the origin to (0, 0, 1), then the parent turns that to (1, 0, 0) and lifts
    // it by 10. The other order would give (0, 10, 1).
    EXPECT_TRUE(near((parent * child).multiplyPoint3x4(Vector3::zero()), Vector3(1, 10, 0)));

    EXPECT_TRUE(near(m.position(), position));
    EXPECT_TRUE(near(m.lossyScale(), scale, 1e-5f));
    EXPECT_TRUE(sameRotation(m.rotation(), rotation));
    EXPECT_TRUE(near((m * m.inverse()).multiplyPoint(Vector3{3, 4, 5}), Vector3{3, 4, 5}, 1e-4f));
    EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4, SingularMatrixInvertsToZeroNotNaN) {
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    // A zero scale on y makes the determinant 0, and dividing by it would fill the inverse with
    // infinities or NaN.
    const Matrix4x4 inv = flat.inverse();
    EXPECT_EQ(inv, Matrix4x4::zero());
    EXPECT_EQ(inv.multiplyPoint3x4(Vector3{5, 5, 5}), Vector3::zero());
}
