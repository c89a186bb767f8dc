/*
 * Checks the rotation, vector, matrix, color and scalar helpers against known results. Most tests
 * run a table or a few fixed inputs through one function; near and sameRotation compare with a
 * tolerance and put the numbers into the failure message, while EXPECT_EQ is used where a result
 * must land on a given value. The edge cases are zero vectors, opposite directions, infinities,
 * NaN and zero time steps, which must give defined results. The tests share no changing state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

using engine::Color;
using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

::testing::AssertionResult near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    // The tolerance holds per component, not for the distance. A NaN makes its comparison false,
    // so a NaN result is reported as a failure.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// One infinite or NaN component is enough to make this false.
bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Same orientation, whatever the sign of the quaternion.
::testing::AssertionResult sameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-2f) {
    const float angle = Quaternion::angle(a, b);
    // Written as "at most" so that a NaN angle falls through to the failure.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace

// ---- Euler convention -----------------------------------------------------------------------------

TEST(QuaternionEuler, RotatesAxesByTheWorldConvention) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The x, y and z of euler are pitch, yaw and roll in degrees. Quarter and half turns carry one
    // axis onto another, which makes a wrong sign or a wrong order visible at once.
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
    // The yaws lie between -180 and 180 because atan2 answers in that range; 200 would read back
    // as -160.
    for (float yaw : {-170.0f, -45.0f, 0.0f, 30.0f, 120.0f}) {
        // Forward turned by yaw is (sin yaw, 0, cos yaw), so for 30 degrees f is about (0.5, 0,
        // 0.866) and atan2 of x and z gives 30 again.
        const Vector3 f = Quaternion::euler(0, yaw, 0) * Vector3::forward();
        EXPECT_NEAR(Mathf::atan2Deg(f.x, f.z), yaw, 1e-3f) << yaw;
    }
}

TEST(QuaternionEuler, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Each pitch stays within 90 degrees of level. Beyond that the same rotation has a second set
    // of angles, for example pitch 135 equals pitch 45 with yaw and roll turned by 180, and the
    // input could not be expected back.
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
            // The upper bound is exclusive: a full turn has to read as 0, not as 360.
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
                // Compares rotations, not angles, since at a pitch of 90 many pairs of yaw and
                // roll describe the same rotation and eulerAngles may pick a different one.
                EXPECT_TRUE(sameRotation(Quaternion::euler(q.eulerAngles()), q))
                    << "euler (" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

// ---- Quaternion operations ------------------------------------------------------------------------

TEST(Quaternion, LookRotationFacesTheGivenDirection) {
    EXPECT_NEAR(Quaternion::lookRotation(Vector3::right()).eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    // A zero direction faces nowhere, so the answer is defined as no rotation.
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());

    // Up, down and (0, 5, 0) are parallel to the default up vector. Their cross product with it is
    // zero, so the sideways axis has to come from somewhere else.
    for (const Vector3& dir : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, -1}, Vector3{0, -1, 0.01f}, Vector3::up(),
                               Vector3::down(), Vector3{0, 5, 0}}) {
        const Quaternion q = Quaternion::lookRotation(dir);
        EXPECT_TRUE(near(q * Vector3::forward(), dir.normalized()))
            << dir.x << ", " << dir.y << ", " << dir.z;
        // Up stays in the vertical plane of the forward direction (no roll) unless forward is vertical.
        if (std::fabs(dir.normalized().y) < 0.99f) {
            // A horizontal right axis means no roll, but an upside-down result would pass that
            // too; the check that up still points upward rules it out.
            EXPECT_NEAR(Vector3::dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
            EXPECT_GT((q * Vector3::up()).y, 0.0f);
        }
    }
    // Custom up: looking forward with right as up rolls the camera.
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(),
                     Vector3::right()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The inputs have different lengths, as only the direction counts. For opposite directions
    // many axes would do, so the test checks where the vector ends up and not which quaternion was
    // chosen.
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
    // No turn can be derived from a zero vector, and identity is the agreed answer.
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleAxisProductAndInverse) {
    const Quaternion a = Quaternion::angleAxis(30.0f, Vector3{0, 2, 0});  // the axis is normalised
    const Quaternion b = Quaternion::angleAxis(60.0f, Vector3::up());
    // Turns about one axis add up: 30 + 60 = 90.
    EXPECT_TRUE(sameRotation(a * b, Quaternion::euler(0, 90, 0)));
    EXPECT_NEAR(Quaternion::angle(a, b), 30.0f, 1e-3f);
    // The cosine of half of 0.01 degrees differs from 1 by about 4e-9, less than a float can show
    // there. An angle taken from the arc cosine of the dot product alone would come out as 0.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(0.01f, Vector3::right())),
                0.01f, 1e-4f);
    EXPECT_EQ(Quaternion::angleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    // (a * b) applies b first.
    const Quaternion yaw = Quaternion::euler(0, 90, 0);
    const Quaternion pitch = Quaternion::euler(90, 0, 0);
    // Pitch takes up to forward, then yaw takes forward to right; both groupings must agree.
    EXPECT_TRUE(near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));

    const Quaternion q = Quaternion::euler(12, 34, 56);
    const Vector3 v{1, -2, 3};
    EXPECT_TRUE(near(Quaternion::inverse(q) * (q * v), v));
    // The inverse must cancel the rotation as a product of quaternions as well as on a vector.
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));

    float degrees = 0.0f;
    Vector3 axis;
    // Both results are written through the arguments. The axis comes back as -z with +70, not as
    // +z with -70.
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
    // Unclamped, the factor 2 goes on past b: 10 + 2 * 90 = 190.
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(a, b, 2.0f), Quaternion::euler(0, 190, 0)));

    // Going from 170 to -170 passes through 180, not through 0, even with the sign flipped.
    const Quaternion c = Quaternion::euler(0, 170, 0);
    const Quaternion d = Quaternion::euler(0, -170, 0);
    // Negating all four components gives the same rotation. The dot product of c and d is cos 170,
    // about -0.98, and that of c and negD is +0.98, so both signs go through the short-way choice.
    const Quaternion negD{-d.x, -d.y, -d.z, -d.w};
    EXPECT_TRUE(sameRotation(Quaternion::slerp(c, d, 0.5f), Quaternion::euler(0, 180, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(c, negD, 0.5f), Quaternion::euler(0, 180, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(c, negD, 0.5f), Quaternion::euler(0, 180, 0)));

    const Quaternion s = Quaternion::slerp(a, b, 0.3f);
    // The blended quaternion must keep length 1, otherwise it would no longer be a pure rotation.
    EXPECT_NEAR(Quaternion::dot(s, s), 1.0f, 1e-5f);
}

TEST(Quaternion, RotateTowardsStepsAtMostTheLimitAndLandsExactly) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(from, Quaternion::rotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    // With a limit equal to the remaining angle or above it, the target itself is returned, so a
    // caller may test for arrival with ==.
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 90.0f), to);
    EXPECT_EQ(Quaternion::rotateTowards(from, to, 1000.0f), to);
    // Here the remaining angle is 0, where a step worked out as limit / angle would divide by
    // zero.
    EXPECT_EQ(Quaternion::rotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, NormalizingNothingGivesIdentity) {
    // A quaternion of length 0 cannot be scaled to length 1, so normalized and inverse both answer
    // with identity, not with NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion::inverse(Quaternion(0, 0, 0, 0)), Quaternion::identity());
    const Quaternion q = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_EQ(q, Quaternion::identity());
}

// ---- Vectors -------------------------------------------------------------------------------------

TEST(Vector3, NormalizingBelowTheThresholdGivesZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The cut-off lies between the lengths used here: (5e-6, 5e-6, 0) has length of about 7.1e-6
    // and gives zero, while 2e-5 is scaled up to 1.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},     {{1e-6f, 0, 0}, {0, 0, 0}},   {{5e-6f, 5e-6f, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}}, {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, -7, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(c.in.normalized(), c.out)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
        Vector3 v = c.in;
        v.normalize();
        // The in-place form and the copying form must agree, also below the cut-off.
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
    // These vectors are perpendicular, but the product of their lengths is only 1e-16, so they are
    // treated like zero vectors and the angle is 0.
    EXPECT_EQ(Vector3::angle(Vector3{1e-8f, 0, 0}, Vector3{0, 1e-8f, 0}), 0.0f);

    // Seen around the up axis, turning from forward to right is positive, which matches positive
    // yaw.
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // In two dimensions the positive direction is counter-clockwise, from right to up.
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector3, LerpAndMoveTowards) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{10, -10, 20};
    EXPECT_EQ(Vector3::lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), Vector3(5, -5, 10));
    // The unclamped form extrapolates, so a factor of 2 gives twice the way from a to b.
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 2.0f), Vector3(20, -20, 40));
    // An infinite factor is clamped to 1 before it is used and cannot spread into the result.
    EXPECT_EQ(Vector2::lerp(Vector2::zero(), Vector2::one(), kInf), Vector2::one());

    const Vector3 target{3, 4, 0};
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_TRUE(near(Vector3::moveTowards(a, target, 1.0f), Vector3(0.6f, 0.8f, 0)));
    // A step that just reaches the target or passes it returns the target itself.
    EXPECT_EQ(Vector3::moveTowards(a, target, 5.0f), target);
    EXPECT_EQ(Vector3::moveTowards(a, target, 100.0f), target);
    EXPECT_EQ(Vector3::moveTowards(target, target, 1.0f), target);
    // A negative step moves away from the target.
    EXPECT_TRUE(near(Vector3::moveTowards(a, target, -1.0f), Vector3(-0.6f, -0.8f, 0)));
}

TEST(Vector3, ProjectionReflectionAndFlatten) {
    const Vector3 v{3, 4, 5};
    // The length of the axis cancels out: the dot product 8 divided by the squared length 4 is 2,
    // and 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_TRUE(near(Vector3::project(v, Vector3{0, 2, 0}), Vector3(0, 4, 0)));
    EXPECT_TRUE(near(Vector3::projectOnPlane(v, Vector3::up()), Vector3(3, 0, 5)));
    // A zero axis would mean 0 / 0, so the projection is defined as zero.
    EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
    // The part along the normal is -1; taking it away twice turns y from -1 to 1.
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
    // The subscript gives access to the component itself, so the write shows up in z.
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    Color c = Color::white();
    // A color has four channels, so 4 is the first index out of range.
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Vector3, SmoothDampWithZeroSmoothTimeStaysFinite) {
    Vector3 velocity;
    Vector3 current{0, 0, 0};
    const Vector3 target{10, 0, -5};
    for (int frame = 0; frame < 3; ++frame) {
        // velocity is carried from call to call by reference and has to be the same variable on
        // every frame. A smooth time of 0 must not end in a division by zero, neither in the
        // position nor in the velocity.
        current = Vector3::smoothDamp(current, target, velocity, 0.0f, 1.0f / 60.0f);
        ASSERT_TRUE(finite(current));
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
        // 300 frames of 1/60 s make 5 seconds, twenty smooth times, long enough to settle within
        // 1e-3.
        current = Vector3::smoothDamp(current, target, velocity, 0.25f, 1.0f / 60.0f);
        ASSERT_LE(current.z, 10.0f);
        // Each step may only go forward; together with the bound at 10 this rules out both
        // overshoot and swinging back.
        ASSERT_GE(current.z, previous);
        previous = current.z;
    }
    EXPECT_NEAR(current.z, 10.0f, 1e-3f);

    velocity = Vector3::zero();
    current = Vector3::zero();
    for (int frame = 0; frame < 10; ++frame) {
        const Vector3 next = Vector3::smoothDamp(current, Vector3{1000, 0, 0}, velocity, 0.1f, 0.1f, 2.0f);
        // The speed limit of 2 allows 2 * 0.1 = 0.2 per step; the bound is twice that, plus a
        // little for rounding.
        EXPECT_LE(Vector3::distance(current, next), 2.0f * 0.1f * 2.0f + 1e-4f);
        current = next;
    }
}

TEST(Vector, ConversionsAndArithmetic) {
    const Vector3 v{1, 2, 3};
    // Converts without a cast and drops z, so the way back can only fill in 0.
    const Vector2 flat = v;
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(Vector3(flat), Vector3(1, 2, 0));
    EXPECT_EQ(-v + v * 2.0f - v / 1.0f, Vector3::zero());
    EXPECT_NE(v, Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
    EXPECT_EQ(engine::fromGlm(engine::toGlm(v)), v);
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}

// ---- Matrix4x4 -----------------------------------------------------------------------------------

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenMoveAndInverts) {
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::euler(10, 70, -20);
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);

    for (const Vector3& p : {Vector3::zero(), Vector3{1, 0, 0}, Vector3{-2, 5, 0.25f}}) {
        // Works out the result without a matrix, in the order scale, rotate, move, so it is an
        // independent reference for the product.
        const Vector3 expected = position + rotation * Vector3::scale(p, scale);
        EXPECT_TRUE(near(m.multiplyPoint3x4(p), expected, 1e-4f));
        EXPECT_TRUE(near(m.multiplyPoint(p), expected, 1e-4f));
        // A vector is a direction with a length and not a place, so the position is left out.
        EXPECT_TRUE(near(m.multiplyVector(p), rotation * Vector3::scale(p, scale), 1e-4f));
        EXPECT_TRUE(near(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-4f));
    }

    // A parent-child chain: the product applies the right-hand matrix first.
    const Matrix4x4 parent = Matrix4x4::TRS({0, 10, 0}, Quaternion::euler(0, 90, 0), Vector3::one());
    const Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::identity(), Vector3::one());
    // The child puts its origin at (0, 0, 1), the parent's yaw turns that to (1, 0, 0) and its
    // position lifts it to (1, 10, 0). The opposite order would give (0, 10, 1).
    EXPECT_TRUE(near((parent * child).multiplyPoint3x4(Vector3::zero()), Vector3(1, 10, 0)));

    EXPECT_TRUE(near(m.position(), position));
    EXPECT_TRUE(near(m.lossyScale(), scale, 1e-5f));
    EXPECT_TRUE(sameRotation(m.rotation(), rotation));
    EXPECT_TRUE(near((m * m.inverse()).multiplyPoint(Vector3{3, 4, 5}), Vector3{3, 4, 5}, 1e-4f));
    // A default-constructed matrix is the identity, not zero.
    EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4, SingularMatrixInvertsToZeroNotNaN) {
    // A y scale of 0 squashes space into a plane and makes the determinant 0, so no inverse
    // exists.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    const Matrix4x4 inv = flat.inverse();
    EXPECT_EQ(inv, Matrix4x4::zero());
    // Through the zero matrix each point lands on the origin, so a caller gets a finite value.
    EXPECT_EQ(inv.multiplyPoint3x4(Vector3{5, 5, 5}), Vector3::zero());
}

// ---- Color ---------------------------------------------------------------------------------------

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), -1.0f), Color::black());
    // Halfway from (0, 0, 0, 0) to (1, 0, 0, 1), red and alpha both reach 0.5.
    EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Channels may pass 1 on the way: alpha is 2 after the sum and 1 after the subtraction.
    EXPECT_EQ(Color::red() + Color::green() - Color::red(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::gray().withAlpha(0.0f), Color(0.5f, 0.5f, 0.5f, 0.0f));
}

// ---- Mathf ---------------------------------------------------------------------------------------

TEST(Mathf, ClampPassesInfinitiesAndNaNToTheBounds) {
    struct Case {
        float value, min, max, expected;
    };
    // Comparisons with NaN are false, so the clamp needs an order of tests that lets NaN end at
    // the lower bound.
    const std::vector<Case> cases = {
        {0.5f, 0, 1, 0.5f}, {-3, 0, 1, 0},   {3, 0, 1, 1},     {kInf, 0, 1, 1},
        {-kInf, 0, 1, 0},   {kNaN, 0, 1, 0}, {kInf, -5, 5, 5}, {7, 7, 7, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::clamp(c.value, c.min, c.max), c.expected) << c.value;
    EXPECT_EQ(Mathf::clamp01(kInf), 1.0f);
    EXPECT_EQ(Mathf::clamp(12, 0, 10), 10);
    // The factor is clamped before the multiplication, so infinity acts as 1.
    EXPECT_EQ(Mathf::lerp(2, 4, kInf), 4.0f);
    EXPECT_EQ(Mathf::lerp(2, 4, -0.5f), 2.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 9), 1.0f);
    // An empty range would give 0 / 0; the answer is 0.
    EXPECT_EQ(Mathf::inverseLerp(3, 3, 3), 0.0f);
}

TEST(Mathf, DeltaAngleWrapsIntoMinus180To180) {
    struct Case {
        float current, target, expected;
    };
    // The result lies above -180 and goes up to and including 180, so an exact half turn is +180
    // in either direction: 90 to -90 differs by -180 and gives 180. 0 to 190 is shorter backwards,
    // hence -170.
    const std::vector<Case> cases = {
        {0, 180, 180},  {0, -180, 180}, {180, 0, 180}, {0, 190, -170}, {350, 10, 20},
        {10, 350, -20}, {0, 540, 180},  {0, 360, 0},   {0, -720, 0},   {90, -90, 180},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::deltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
}

TEST(Mathf, AngleHelpersTakeTheShortWay) {
    // The way from 350 to 10 is +20, and half of it gives 350 + 10 = 360. The result is not
    // wrapped back into 0 to 360.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(10, 350, 3.0f), -10.0f);  // clamped at the target
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350, 10, 5), 355.0f);
    // A step beyond the target returns the target as it was passed, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, 3, 5), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, -3, 0.5f), 0.5f);

    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 200; ++i) angle = Mathf::smoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
    // The damping goes up from 350 by the short way of 20 degrees and settles at 370, the same
    // heading as 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, SmoothDampClampsSmoothTimeAndNeverOvershoots) {
    // Smooth time 0 behaves like 0.0001: lands on the target at once, finite velocity.
    float velocity = 0.0f;
    const float snapped = Mathf::smoothDamp(0.0f, 5.0f, velocity, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(snapped, 5.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(velocity));
    float negativeVelocity = 0.0f;
    float minimumVelocity = 0.0f;
    // Each call writes to its velocity, so the two need separate variables that start equal. A
    // negative smooth time must give exactly the same value as the minimum one.
    EXPECT_EQ(Mathf::smoothDamp(0.0f, 5.0f, negativeVelocity, -1.0f, 0.01f),
              Mathf::smoothDamp(0.0f, 5.0f, minimumVelocity, Mathf::MinSmoothTime, 0.01f));

    // A zero frame is a no-op, even when already at the target (which would divide 0 by 0).
    velocity = 0.0f;
    EXPECT_EQ(Mathf::smoothDamp(5.0f, 5.0f, velocity, 0.0f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;
    float value = 0.0f;
    // 240 frames of 1/60 s are 4 seconds. The target is negative, so each step must go down or
    // stay, and must not fall below -4.
    for (int i = 0; i < 240; ++i) {
        const float next = Mathf::smoothDamp(value, -4.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(next, value);
        ASSERT_GE(next, -4.0f);
        value = next;
    }
    EXPECT_NEAR(value, -4.0f, 1e-3f);

    // maxSpeed limits the distance covered per step.
    velocity = 0.0f;
    const float limited = Mathf::smoothDamp(0.0f, 100.0f, velocity, 0.5f, 0.1f, 1.0f);
    // A speed of 1 over a step of 0.1 s allows a move of 0.1 at most.
    EXPECT_LE(limited, 0.1f + 1e-4f);
}

TEST(Mathf, RoundingHalvesToEvenAndSaturatesIntegers) {
    struct Case {
        float in;
        float rounded;
    };
    // A half goes to the even neighbour: 0.5 to 0, 1.5 to 2, and 2.5 also to 2. The value 1e9 is
    // exact as a float and still fits an int.
    const std::vector<Case> cases = {
        {0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
        {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0, 0},     {1e9f, 1e9f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::roundHalfEven(c.in), c.rounded) << c.in;
        EXPECT_EQ(Mathf::roundToInt(c.in), static_cast<int>(c.rounded)) << c.in;
    }
    EXPECT_EQ(Mathf::truncToInt(2.7f), 2);
    EXPECT_EQ(Mathf::truncToInt(-2.7f), -2);
    // Floor goes down, ceil goes up and truncation goes toward zero, which matters for negative
    // input: -2.1 floors to -3.
    EXPECT_EQ(Mathf::floorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::ceilToInt(-2.1f), -2);
    EXPECT_EQ(Mathf::ceilToInt(2.1f), 3);
    // Single precision: 0.7f * 100 is 70.0000019..., so it truncates to 70.
    EXPECT_EQ(Mathf::truncToInt(0.7f * 100.0f), 70);
    // Casting a float outside the int range is undefined in C++, so infinities have to be caught
    // and turned into the nearest limit, and NaN into 0.
    EXPECT_EQ(Mathf::roundToInt(kInf), INT_MAX);
    EXPECT_EQ(Mathf::truncToInt(-kInf), INT_MIN);
    EXPECT_EQ(Mathf::floorToInt(kNaN), 0);
    EXPECT_EQ(Mathf::roundHalfEven(kInf), kInf);
}

TEST(Mathf, PeriodicAndSignHelpers) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // For length 3, repeat starts again at 3 while pingPong turns back there: at t = 4 they give 1
    // and 3 - 1 = 2. Negative t continues the same pattern, so -1 repeats to 2.
    const std::vector<Case> cases = {
        {0, 3, 0, 0}, {4, 3, 1, 2}, {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {3, 3, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::pingPong(c.t, c.length), c.pingPong) << c.t;
    }
    // The sign follows the first argument, unlike repeat, which would give 2 for -7 and 3.
    EXPECT_FLOAT_EQ(Mathf::fmod(-7, 3), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::fmod(7, -3), 1.0f);
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    // Zero counts as positive, and negative zero does too.
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::atan2Deg(1, 0), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::atan2Deg(0, -1), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::min({3, -1, 2}), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::max({3, -1, 2}), 3.0f);
    // The sum rounds to the next float above 1, a difference that approximately must accept.
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // Both start at the opposite end of the range, so the first sample replaces them.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        // The steps are uneven fractions, so the samples fall all over the lattice cells, at
        // negative x as well as positive.
        const float x = i * 0.137f - 200.0f;
        const float y = i * 0.071f + 3.3f;
        const float n = Mathf::perlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::perlinNoise(x, y));
        // Continuous: a tiny step moves the value only a little.
        ASSERT_NEAR(Mathf::perlinNoise(x + 1e-3f, y), n, 1e-2f);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    // It actually varies over a good part of its range.
    EXPECT_LT(lo, 0.25f);
    // Without these two bounds a function that returned 0.5 everywhere would pass the loop.
    EXPECT_GT(hi, 0.75f);
    // Lattice points sit at the middle value.
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(3.0f, -7.0f), 0.5f);
    // An infinite coordinate lies in no cell, and the middle value is returned in place of NaN.
    EXPECT_EQ(Mathf::perlinNoise(kInf, 0.0f), 0.5f);
}
