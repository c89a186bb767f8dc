/*
 * Pins down the process-wide random source, both when it draws from its seeded generator and when
 * a test feeds it a script of values. Pending script entries are used first, and the generator
 * takes over when they run out. Range and geometric draws read the same script as value(), so
 * chosen entries fix their results. The statistical loops start from the fixture's seed, which
 * makes their outcome repeat from run to run. Seed and script are shared state, so a test must set
 * what it needs before it draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/math/Random.h"

using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

// The source is process-wide: every test starts from a known seed with no script and leaves it so.
class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::clearScript();
        Random::initState(Random::kDefaultSeed);
    }
    // Runs even when a fatal ASSERT ends the test body early, so script entries left pending by a
    // failed test do not reach the next one.
    void TearDown() override {
        Random::clearScript();
        Random::initState(Random::kDefaultSeed);
    }
};

std::vector<float> draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

}  // namespace

TEST_F(RandomTest, SameSeedGivesTheSameSequenceOnEveryPlatform) {
    Random::initState(1234);
    const std::vector<float> first = draw(50);
    Random::initState(1234);
    EXPECT_EQ(draw(50), first);
    // A neighbouring seed must already lead to a different sequence.
    Random::initState(1235);
    EXPECT_NE(draw(50), first);

    // The mapping from raw bits is fixed: the default seed's first 32-bit output is 3499211612,
    // whose top 24 bits over 2^24 - 1 give the first value.
    Random::initState(5489);
    // Worked through: 3499211612 >> 8 is 13668795, and over 16777215 that is about 0.81472. A
    // float holds 24 bits exactly, so the cast loses nothing and only the division rounds. The
    // divisor is the largest 24-bit value, which makes 1.0 itself a possible result.
    EXPECT_EQ(Random::value(), static_cast<float>(3499211612u >> 8) / 16777215.0f);
}

TEST_F(RandomTest, ResetReplaysTheLastSeed) {
    Random::initState(77);
    const float a = Random::value();
    const int b = Random::range(0, 1000);
    // One more draw after the recorded pair, so reset() has to go back to the start of the seed's
    // sequence and not just a fixed step or two.
    Random::value();
    Random::reset();
    EXPECT_EQ(Random::seed(), 77u);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::range(0, 1000), b);
}

TEST_F(RandomTest, DrawsStayInsideTheirRanges) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = Random::range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        const int n = Random::range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        seen.insert(n);
    }
    // With 5000 draws over seven integers a missing one would be extremely unlikely, and the fixed
    // seed keeps the result the same each run.
    EXPECT_EQ(seen.size(), 7u);  // every integer of [-3, 4) comes up

    EXPECT_EQ(Random::range(5, 5), 5);
    // An inverted range is treated like an empty one and gives min.
    EXPECT_EQ(Random::range(5, 2), 5);
    // The width here is 4294967295, which does not fit in an int, so the mapping has to compute it
    // in a wider or unsigned type.
    const int wide = Random::range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomTest, ScriptedValuesComeOutExactlyIncludingBothEnds) {
    Random::script({0.0f, 1.0f, 0.25f});
    EXPECT_EQ(Random::scriptedRemaining(), 3);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::scriptedRemaining(), 0);

    // When the script runs out, the generator carries on where it was.
    Random::initState(9);
    const float unscripted = Random::value();
    Random::initState(9);
    Random::script({0.5f});
    // Uses up the 0.5 without advancing the generator; otherwise the next draw would be the second
    // one of seed 9 and not the first.
    Random::value();
    EXPECT_EQ(Random::value(), unscripted);
}

TEST_F(RandomTest, RangesMapScriptedValues) {
    // The expected value is min + scripted * (max - min), so 0.25 over 10 to 20 gives 12.5, and
    // 1.0 reaches max itself.
    struct FloatCase {
        float scripted, min, max, expected;
    };
    for (const FloatCase& c : std::vector<FloatCase>{{0.0f, 10, 20, 10},
                                                     {1.0f, 10, 20, 20},
                                                     {0.25f, 10, 20, 12.5f},
                                                     {0.5f, -1, 1, 0},
                                                     {1.0f, 3, 3, 3}}) {
        Random::script({c.scripted});
        EXPECT_FLOAT_EQ(Random::range(c.min, c.max), c.expected) << c.scripted;
    }

    // The expected value is min plus the whole part of scripted * width: 0.26 * 4 = 1.04 gives 10
    // + 1 = 11. A scripted 1.0 would give 4 for [0, 4) and is held at 3.
    struct IntCase {
        float scripted;
        int min, maxExclusive, expected;
    };
    for (const IntCase& c : std::vector<IntCase>{{0.0f, 0, 4, 0},
                                                 {0.999f, 0, 4, 3},
                                                 {1.0f, 0, 4, 3},  // the top end stays below max
                                                 {0.5f, 0, 4, 2},
                                                 {0.5f, -2, 2, 0},
                                                 {0.26f, 10, 14, 11},
                                                 {1.0f, 0, 1, 0}}) {
        Random::script({c.scripted});
        EXPECT_EQ(Random::range(c.min, c.maxExclusive), c.expected) << c.scripted << " in " << c.min;
    }

    // An empty int range returns min without consuming a scripted value.
    Random::script({0.75f});
    EXPECT_EQ(Random::range(7, 7), 7);
    EXPECT_EQ(Random::scriptedRemaining(), 1);

    // Out-of-range script entries are clamped to [0, 1].
    Random::script({-3.0f, 8.0f});
    // The 0.75 left over above was replaced by the new script, so the first draw is the clamped
    // -3.
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(RandomTest, ClearScriptAndRescriptingDropPendingValues) {
    Random::script({0.1f, 0.2f});
    Random::clearScript();
    EXPECT_EQ(Random::scriptedRemaining(), 0);
    Random::script({0.3f, 0.4f});
    Random::script({0.9f});
    EXPECT_EQ(Random::value(), 0.9f);
    EXPECT_EQ(Random::scriptedRemaining(), 0);
}

TEST_F(RandomTest, GeometricDrawsHaveTheRightShape) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        // The dot product of a quaternion with itself is its squared length, so this checks that
        // the rotation is normalized.
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    }

    // Scripted: the first draw picks the height, the second the angle around it.
    Random::script({1.0f, 0.0f});
    // A first draw of 1 maps to the height z = 1, the pole, where the angle no longer matters.
    const Vector3 top = Random::onUnitSphere();
    EXPECT_NEAR(top.z, 1.0f, 1e-6f);
    Random::script({0.5f, 0.0f});
    // A first draw of 0.5 maps to z = 0, the equator, and angle 0 points along +x.
    const Vector3 side = Random::onUnitSphere();
    EXPECT_NEAR(side.x, 1.0f, 1e-6f);
    EXPECT_NEAR(side.z, 0.0f, 1e-6f);
    Random::script({1.0f, 0.25f});
    // The first draw puts the point on the rim, and 0.25 of a turn is 90 degrees, hence (0, 1).
    const Vector2 edge = Random::insideUnitCircle();
    EXPECT_NEAR(edge.x, 0.0f, 1e-6f);
    EXPECT_NEAR(edge.y, 1.0f, 1e-6f);
    Random::script({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Random::insideUnitSphere(), Vector3::zero());
}
