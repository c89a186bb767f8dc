/*
 * Pins down the scalar math helpers at the edges where a plain formula breaks: infinities, NaN,
 * empty ranges, angle wrap-around, zero time steps and values too large for an int. Table-driven
 * tests push rows of inputs through a helper and stream the input into the failure message. The
 * smoothing tests call their helper frame after frame, because its progress lives in a velocity
 * that the caller owns and passes back in.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace math_test;

TEST(Mathf, ClampPassesInfinitiesAndNaNToTheBounds) {
    struct Case {
        float value, min, max, expected;
    };
    // NaN has to come out as the lower bound, so the result stays a number inside the range.
    const std::vector<Case> cases = {
        {0.5f, 0, 1, 0.5f}, {-3, 0, 1, 0},   {3, 0, 1, 1},     {kInf, 0, 1, 1},
        {-kInf, 0, 1, 0},   {kNaN, 0, 1, 0}, {kInf, -5, 5, 5}, {7, 7, 7, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::clamp(c.value, c.min, c.max), c.expected) << c.value;
    EXPECT_EQ(Mathf::clamp01(kInf), 1.0f);
    EXPECT_EQ(Mathf::clamp(12, 0, 10), 10);
    EXPECT_EQ(Mathf::lerp(2, 4, kInf), 4.0f);
    EXPECT_EQ(Mathf::lerp(2, 4, -0.5f), 2.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(2, 4, 9), 1.0f);
    // An empty range would divide 0 by 0, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::inverseLerp(3, 3, 3), 0.0f);
}

TEST(Mathf, DeltaAngleWrapsIntoMinus180To180) {
    struct Case {
        float current, target, expected;
    };
    // The range excludes -180 and includes 180, so a half turn reads as 180 in both directions.
    // Whole turns drop out first: 540 - 360 = 180 and 190 - 360 = -170.
    const std::vector<Case> cases = {
        {0, 180, 180},  {0, -180, 180}, {180, 0, 180}, {0, 190, -170}, {350, 10, 20},
        {10, 350, -20}, {0, 540, 180},  {0, 360, 0},   {0, -720, 0},   {90, -90, 180},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::deltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
}

TEST(Mathf, AngleHelpersTakeTheShortWay) {
    // The result is the start plus a share of the wrapped difference and is not wrapped again: 350
    // + 20 * 0.5 = 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(10, 350, 3.0f), -10.0f);  // clamped at the target
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350, 10, 5), 355.0f);
    // When the limit covers the whole 20 degree gap, the target comes back as passed, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, 3, 5), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(1, -3, 0.5f), 0.5f);

    float velocity = 0.0f;
    float angle = 350.0f;
    // The velocity must survive from call to call. The angle settles at 350 + 20 = 370, so a
    // caller that needs 10 has to wrap it.
    for (int i = 0; i < 200; ++i) angle = Mathf::smoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, SmoothDampClampsSmoothTimeAndNeverOvershoots) {
    // Smooth time 0 behaves like 0.0001: lands on the target at once, finite velocity.
    float velocity = 0.0f;
    const float snapped = Mathf::smoothDamp(0.0f, 5.0f, velocity, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(snapped, 5.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(velocity));
    // The helper writes to the velocity, so each call needs its own, starting from zero, for the
    // results to be comparable.
    float negativeVelocity = 0.0f;
    float minimumVelocity = 0.0f;
    EXPECT_EQ(Mathf::smoothDamp(0.0f, 5.0f, negativeVelocity, -1.0f, 0.01f),
              Mathf::smoothDamp(0.0f, 5.0f, minimumVelocity, Mathf::MinSmoothTime, 0.01f));

    // A zero frame is a no-op, even when already at the target (which would divide 0 by 0).
    velocity = 0.0f;
    EXPECT_EQ(Mathf::smoothDamp(5.0f, 5.0f, velocity, 0.0f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 240; ++i) {
        const float next = Mathf::smoothDamp(value, -4.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(next, value);
        ASSERT_GE(next, -4.0f);
        value = next;
    }
    EXPECT_NEAR(value, -4.0f, 1e-3f);

    // maxSpeed limits the distance covered per step.
    velocity = 0.0f;
    // At a speed of 1 for 0.1 s the value may move by 0.1, although the target is 100 away.
    const float limited = Mathf::smoothDamp(0.0f, 100.0f, velocity, 0.5f, 0.1f, 1.0f);
    EXPECT_LE(limited, 0.1f + 1e-4f);
}

TEST(Mathf, RoundingHalvesToEvenAndSaturatesIntegers) {
    struct Case {
        float in;
        float rounded;
    };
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
    EXPECT_EQ(Mathf::floorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::ceilToInt(-2.1f), -2);
    EXPECT_EQ(Mathf::ceilToInt(2.1f), 3);
    // Single precision: 0.7f * 100 is 70.0000019..., so it truncates to 70.
    EXPECT_EQ(Mathf::truncToInt(0.7f * 100.0f), 70);
    // Converting an infinity or NaN to int is undefined in C++, so these inputs must be settled
    // before the cast.
    EXPECT_EQ(Mathf::roundToInt(kInf), INT_MAX);
    EXPECT_EQ(Mathf::truncToInt(-kInf), INT_MIN);
    EXPECT_EQ(Mathf::floorToInt(kNaN), 0);
    EXPECT_EQ(Mathf::roundHalfEven(kInf), kInf);
}

TEST(Mathf, PeriodicAndSignHelpers) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // With length 3, repeat never reaches 3 and starts again at 0, while pingPong touches 3 and
    // turns back over a period of 6. So 4 gives 1 and 2, and -1 gives 2 and 1.
    const std::vector<Case> cases = {
        {0, 3, 0, 0}, {4, 3, 1, 2}, {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {3, 3, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::pingPong(c.t, c.length), c.pingPong) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::fmod(-7, 3), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::fmod(7, -3), 1.0f);
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::atan2Deg(1, 0), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::atan2Deg(0, -1), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::min({3, -1, 2}), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::max({3, -1, 2}), 3.0f);
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // The limits start the wrong way round so that the first sample replaces both.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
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
    EXPECT_GT(hi, 0.75f);
    // Lattice points sit at the middle value.
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(3.0f, -7.0f), 0.5f);
    // Infinity has no position inside a lattice cell, so the middle value stands in for NaN.
    EXPECT_EQ(Mathf::perlinNoise(kInf, 0.0f), 0.5f);
}
