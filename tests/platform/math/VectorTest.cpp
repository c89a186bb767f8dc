/*
 * Checks the vector arithmetic on small inputs that can be worked out by hand, with weight on the
 * degenerate ones: zero or tiny lengths, zero time, an infinite factor and indices outside the
 * components. Comparisons are exact where an end point or zero must be hit, and use near() or a
 * tolerance where rounding can enter. The smoothing tests differ from the rest in carrying
 * position and velocity from one frame to the next, so one bad value would spread through the
 * remaining steps.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace math_test;

TEST(Vector3, NormalizingBelowTheThresholdGivesZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The third row has length about 7.1e-6 and still gives zero, while 2e-5 gives a unit vector,
    // so the cutoff lies between the two and applies to the length, not to single components.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},     {{1e-6f, 0, 0}, {0, 0, 0}},   {{5e-6f, 5e-6f, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}}, {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, -7, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(c.in.normalized(), c.out)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
        // The in-place form must agree exactly with the one that returns a copy, including below
        // the cutoff.
        Vector3 v = c.in;
        v.normalize();
        EXPECT_EQ(v, c.in.normalized());
    }
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
    EXPECT_TRUE(near(Vector3(Vector2(3, 4).normalized()), Vector3(0.6f, 0.8f, 0)));
}

TEST(Vector3, AnglesFollowTheZeroRuleAndTheUpAxisSign) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3{2, 0, 0}, Vector3{5, 0, 0}), 0.0f);
    EXPECT_NEAR(Vector3::angle(Vector3{1, 0, 0}, Vector3{1, 1, 0}), 45.0f, 1e-4f);
    // An attacker standing on the player: no direction, angle 0, never NaN.
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::forward()), 0.0f);
    // These two are perpendicular, yet the angle is 0 because both are too short to have a
    // direction.
    EXPECT_EQ(Vector3::angle(Vector3{1e-8f, 0, 0}, Vector3{0, 1e-8f, 0}), 0.0f);

    // The sign follows the axis: the cross product of forward and right points along up, so the
    // turn is positive, and the turn to left is negative.
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // In 2D there is no axis to pass, and counter-clockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector3, LerpAndMoveTowards) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{10, -10, 20};
    EXPECT_EQ(Vector3::lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), Vector3(5, -5, 10));
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 2.0f), Vector3(20, -20, 40));
    // The factor must be clamped before it is multiplied in, or the result would be infinite.
    EXPECT_EQ(Vector2::lerp(Vector2::zero(), Vector2::one(), kInf), Vector2::one());

    const Vector3 target{3, 4, 0};
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_TRUE(near(Vector3::moveTowards(a, target, 1.0f), Vector3(0.6f, 0.8f, 0)));
    EXPECT_EQ(Vector3::moveTowards(a, target, 5.0f), target);
    EXPECT_EQ(Vector3::moveTowards(a, target, 100.0f), target);
    // The distance is 0 here, so the direction must not be found by dividing by it.
    EXPECT_EQ(Vector3::moveTowards(target, target, 1.0f), target);
    // A negative step moves away from the target.
    EXPECT_TRUE(near(Vector3::moveTowards(a, target, -1.0f), Vector3(-0.6f, -0.8f, 0)));
}

TEST(Vector3, ProjectionReflectionAndFlatten) {
    const Vector3 v{3, 4, 5};
    // The axis need not be a unit vector: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(near(Vector3::project(v, Vector3{0, 2, 0}), Vector3(0, 4, 0)));
    EXPECT_TRUE(near(Vector3::projectOnPlane(v, Vector3::up()), Vector3(3, 0, 5)));
    EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::reflect(Vector3{1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::flatten(v), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::scale(v, Vector3{2, 0, -1}), Vector3(6, 0, -5));
    EXPECT_EQ(Vector3::min(v, Vector3{4, 0, 9}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::max(v, Vector3{4, 0, 9}), Vector3(4, 4, 9));
    EXPECT_FLOAT_EQ(Vector3::distance(Vector3::zero(), Vector3{0, 3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::sqrDistance(Vector3::zero(), Vector3{0, 3, 4}), 25.0f);
}

TEST(Vector3, IndexingOutsideTheComponentsThrows) {
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    Color c = Color::white();
    // A colour has four components, so 4 is its first invalid index, as 3 is for a Vector3.
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Vector3, SmoothDampWithZeroSmoothTimeStaysFinite) {
    Vector3 velocity;
    Vector3 current{0, 0, 0};
    const Vector3 target{10, 0, -5};
    for (int frame = 0; frame < 3; ++frame) {
        current = Vector3::smoothDamp(current, target, velocity, 0.0f, 1.0f / 60.0f);
        ASSERT_TRUE(finite(current));
        // The velocity is passed back in on the next frame, so a NaN or infinity in it would spoil
        // later positions even if this one is finite.
        ASSERT_TRUE(finite(velocity));
    }
    EXPECT_TRUE(near(current, target, 1e-3f));

    // No time passes: nothing moves, the velocity is kept.
    velocity = Vector3{1, 2, 3};
    EXPECT_EQ(Vector3::smoothDamp(current, current, velocity, 0.3f, 0.0f), current);
    EXPECT_EQ(velocity, Vector3(1, 2, 3));
}

TEST(Vector3, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
    Vector3 velocity;
    Vector3 current{0, 0, 0};
    const Vector3 target{0, 0, 10};
    float previous = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        current = Vector3::smoothDamp(current, target, velocity, 0.25f, 1.0f / 60.0f);
        ASSERT_LE(current.z, 10.0f);
        ASSERT_GE(current.z, previous);
        previous = current.z;
    }
    // 300 frames of 1/60 s are 5 seconds, or twenty smooth times.
    EXPECT_NEAR(current.z, 10.0f, 1e-3f);

    velocity = Vector3::zero();
    current = Vector3::zero();
    for (int frame = 0; frame < 10; ++frame) {
        const Vector3 next = Vector3::smoothDamp(current, Vector3{1000, 0, 0}, velocity, 0.1f, 0.1f, 2.0f);
        // At speed 2 a frame of 0.1 s covers 0.2; the bound allows twice that plus rounding. The
        // target is 1000 away, so without the cap the steps would be far longer.
        EXPECT_LE(Vector3::distance(current, next), 2.0f * 0.1f * 2.0f + 1e-4f);
        current = next;
    }
}

TEST(Vector, ConversionsAndArithmetic) {
    const Vector3 v{1, 2, 3};
    const Vector2 flat = v;
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(Vector3(flat), Vector3(1, 2, 0));
    // Small whole numbers are exact in a float, so the sum cancels to exactly zero.
    EXPECT_EQ(-v + v * 2.0f - v / 1.0f, Vector3::zero());
    EXPECT_NE(v, Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
    // The product of two vectors is taken per component; it is not a dot product.
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}
