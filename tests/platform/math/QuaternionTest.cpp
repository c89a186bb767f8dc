/*
 * Fixes the rotation conventions that other code can rely on: the sign of each Euler angle, the
 * order roll, pitch, yaw, and products that apply the right-hand factor first. Rotations are
 * mostly judged by where they send a vector or by comparing them as rotations, because q and -q
 * turn everything alike. Exact equality is kept for results that must be a given value, such as
 * the identity returned for input without a direction or length.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace math_test;

TEST(QuaternionEuler, RotatesAxesByTheWorldConvention) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        // Positive yaw turns forward toward right, positive pitch tilts forward down,
        // positive roll turns right toward up.
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
        // Order: pitch before yaw (up -> forward -> right), not yaw before pitch (up -> forward).
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        // Order: roll before pitch (right -> up -> forward), not pitch before roll (right -> up).
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        // Order: roll before yaw (right -> up stays up).
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.input, c.expected))
            << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
    }
}

TEST(QuaternionEuler, HeadingIsAtan2OfXAndZ) {
    for (float yaw : {-170.0f, -45.0f, 0.0f, 30.0f, 120.0f}) {
        const Vector3 f = Quaternion::euler(0, yaw, 0) * Vector3::forward();
        // x goes first because yaw 0 points along z. A yaw of 30 gives x = 0.5 and z = 0.866, and
        // atan2 of these is 30 again.
        EXPECT_NEAR(Mathf::atan2Deg(f.x, f.z), yaw, 1e-3f) << yaw;
    }
}

TEST(QuaternionEuler, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The pitches stay between -90 and 90, where angles can be read back one by one. A pitch of
    // 135 would not do, since (135, 0, 0) and (45, 180, 180) are the same rotation.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{45, 200, 300}, {45, 200, 300}},
        {{-89, 359.5f, 0.5f}, {271, 359.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict: adding 360 to a tiny negative angle can round to exactly
            // 360, which must read as 0.
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(near(e, c.out, 2e-3f)) << "in (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
    }
}

TEST(QuaternionEuler, EulerAnglesRebuildTheSameRotationEverywhere) {
    // Includes looking straight up and down, where yaw and roll share an axis.
    for (float x : {-90.0f, -89.99f, -60.0f, 0.0f, 33.0f, 89.999f, 90.0f, 135.0f, 250.0f}) {
        for (float y : {0.0f, 45.0f, 181.0f, -30.0f}) {
            for (float z : {0.0f, 15.0f, -100.0f}) {
                const Quaternion q = Quaternion::euler(x, y, z);
                // Rotations are compared instead of angles because several triples can mean the
                // same turn. At pitch 90 only yaw minus roll counts, so (90, 45, 15) equals (90,
                // 30, 0).
                EXPECT_TRUE(sameRotation(Quaternion::euler(q.eulerAngles()), q))
                    << "euler (" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

TEST(Quaternion, LookRotationFacesTheGivenDirection) {
    EXPECT_NEAR(Quaternion::lookRotation(Vector3::right()).eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());

    // The vertical directions are parallel to the default up, so their cross product is zero and
    // gives no right axis. A valid rotation must still come out.
    for (const Vector3& dir : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, -1}, Vector3{0, -1, 0.01f}, Vector3::up(),
                               Vector3::down(), Vector3{0, 5, 0}}) {
        const Quaternion q = Quaternion::lookRotation(dir);
        EXPECT_TRUE(near(q * Vector3::forward(), dir.normalized()))
            << dir.x << ", " << dir.y << ", " << dir.z;
        // Up stays in the vertical plane of the forward direction (no roll) unless forward is vertical.
        if (std::fabs(dir.normalized().y) < 0.99f) {
            EXPECT_NEAR(Vector3::dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
            EXPECT_GT((q * Vector3::up()).y, 0.0f);
        }
    }
    // Custom up: looking forward with right as up rolls the camera.
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
                     Vector3::right()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Lengths must not matter, hence the unnormalized vectors. For opposite directions the cross
    // product is zero and any perpendicular axis will do, so the test checks where the vector
    // lands and not which axis was used.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::forward(), Vector3::right()}, {Vector3{1, 1, 0}, Vector3{0, 0, -3}},
        {Vector3::up(), Vector3::up()},         {Vector3::up(), Vector3::down()},
        {Vector3::right(), Vector3::left()},    {Vector3{1, 2, 3}, Vector3{-1, -2, -3}},
    };
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quaternion::fromToRotation(from, to);
        EXPECT_TRUE(near(q * from.normalized(), to.normalized()))
            << from.x << "," << from.y << "," << from.z << " -> " << to.x << "," << to.y << "," << to.z;
    }
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleAxisProductAndInverse) {
    const Quaternion a = Quaternion::angleAxis(30.0f, Vector3{0, 2, 0});  // the axis is normalised
    const Quaternion b = Quaternion::angleAxis(60.0f, Vector3::up());
    EXPECT_TRUE(sameRotation(a * b, Quaternion::euler(0, 90, 0)));
    EXPECT_NEAR(Quaternion::angle(a, b), 30.0f, 1e-3f);
    // The cosine of half of 0.01 degrees rounds to 1 in single precision, so an angle taken from
    // the arc cosine of that value would be 0.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(0.01f, Vector3::right())),
                0.01f, 1e-4f);
    EXPECT_EQ(Quaternion::angleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    // (a * b) applies b first.
    const Quaternion yaw = Quaternion::euler(0, 90, 0);
    const Quaternion pitch = Quaternion::euler(90, 0, 0);
    // Pitch takes up to forward and yaw takes forward to right. With yaw first, up would end at
    // forward.
    EXPECT_TRUE(near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));

    const Quaternion q = Quaternion::euler(12, 34, 56);
    const Vector3 v{1, -2, 3};
    EXPECT_TRUE(near(Quaternion::inverse(q) * (q * v), v));
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));

    float degrees = 0.0f;
    Vector3 axis;
    // A turn of -70 about +z is the same rotation, but the positive angle with the original axis
    // is expected back.
    Quaternion::angleAxis(70.0f, Vector3{0, 0, -1}).toAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 70.0f, 1e-3f);
    EXPECT_TRUE(near(axis, Vector3{0, 0, -1}));
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortWay) {
    const Quaternion a = Quaternion::euler(0, 10, 0);
    const Quaternion b = Quaternion::euler(0, 100, 0);
    // Factors outside [0, 1] (a frame-rate scaled factor above 1) stop at the ends.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 3.5f), b));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, -2.0f), a));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, 7.0f), b));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 0.5f), Quaternion::euler(0, 55, 0)));
    // Without the clamp the turn goes on at the same rate: 10 + 2 * 90 = 190.
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(a, b, 2.0f), Quaternion::euler(0, 190, 0)));

    // Going from 170 to -170 passes through 180, not through 0, even with the sign flipped.
    const Quaternion c = Quaternion::euler(0, 170, 0);
    const Quaternion d = Quaternion::euler(0, -170, 0);
    // Negating all four parts keeps the rotation but flips the sign of its dot product with c. One
    // of the two slerp calls below therefore meets a negative dot product and must flip a sign to
    // take the short way.
    const Quaternion negD{-d.x, -d.y, -d.z, -d.w};
    EXPECT_TRUE(sameRotation(Quaternion::slerp(c, d, 0.5f), Quaternion::euler(0, 180, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(c, negD, 0.5f), Quaternion::euler(0, 180, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(c, negD, 0.5f), Quaternion::euler(0, 180, 0)));

    const Quaternion s = Quaternion::slerp(a, b, 0.3f);
    EXPECT_NEAR(Quaternion::dot(s, s), 1.0f, 1e-5f);
}

TEST(Quaternion, RotateTowardsStepsAtMostTheLimitAndLandsExactly) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(from, Quaternion::rotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    // Exact equality means the target itself is returned once the limit reaches the angle, with no
    // rounding left from interpolation.
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 90.0f), to);
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 1000.0f), to);
    // The angle left is 0 here, so a step fraction of 5 / 0 must not reach the result.
    EXPECT_EQ(Quaternion::rotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, NormalizingNothingGivesIdentity) {
    // A zero quaternion has no length to divide by, so both calls fall back to identity instead of
    // NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion::inverse(Quaternion(0, 0, 0, 0)), Quaternion::identity());
    const Quaternion q = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_EQ(q, Quaternion::identity());
}
