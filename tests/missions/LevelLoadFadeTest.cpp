/*
 * Runs the mission's screen fade on a virtual clock and samples its alpha, its object's active
 * state and the revival panel. Each test builds the managers through the fixture, calls
 * FadeAndLoadLevel once with a colour, a length in seconds and a flag that is true for the start
 * fade and false for the death fade, then runs time forward.
 */
#include "MissionFixture.h"
#include "missions/LevelLoadFade.h"
#include "platform/ui/Image.h"

using missions_test::MissionFixture;

namespace {

class LevelLoadFadeTest : public MissionFixture {
  protected:
    LevelLoadFade& fade() {
        makeManager();
        return *manager_->levelLoadFade;
    }
    float alpha(LevelLoadFade& f) { return f.fadeImage->color().a; }
};

TEST_F(LevelLoadFadeTest, TheStartFadeStaysBlackForTheFirstMomentsThenClears) {
    LevelLoadFade& f = fade();
    f.FadeAndLoadLevel(engine::Color::black(), 1.5f, true);
    EXPECT_TRUE(f.LevelLoadFadeobj->activeSelf());
    EXPECT_EQ(f.LevelLoadFadeobj->layer(), LevelLoadFade::kFadeLayer);
    // For a length of 1.5 s the samples fall at 0.75 s, 1.55 s and 2.45 s. The middle one is still
    // half dark because the black hold comes before the clearing.
    e.runFor(0.75);
    EXPECT_FLOAT_EQ(alpha(f), 1.0f);
    e.runFor(0.8);
    EXPECT_GT(alpha(f), 0.3f);
    EXPECT_LT(alpha(f), 0.7f);
    e.runFor(0.9);
    EXPECT_FALSE(f.LevelLoadFadeobj->activeSelf());
}

TEST_F(LevelLoadFadeTest, TheDeathFadeDarkensThenOffersTheRevivalAndGoesASecondLater) {
    LevelLoadFade& f = fade();
    e.step();
    f.FadeAndLoadLevel(engine::Color::black(), 1.2f, false);
    EXPECT_FLOAT_EQ(alpha(f), 0.0f);
    e.runFor(0.6);
    // Half of 1.2 s gives 0.5. One frame moves alpha by about 0.013, so the tolerance of 0.03
    // allows for two.
    EXPECT_NEAR(alpha(f), 0.5f, 0.03f);
    EXPECT_FALSE(shown("resurgencePanel"));
    e.runFor(0.65);
    EXPECT_FLOAT_EQ(alpha(f), 1.0f);
    EXPECT_TRUE(shown("resurgencePanel"));
    EXPECT_TRUE(f.LevelLoadFadeobj->activeSelf());
    e.runFor(1.05);
    EXPECT_FALSE(f.LevelLoadFadeobj->activeSelf());
}

TEST_F(LevelLoadFadeTest, AFadeOfNoLengthEndsAtOnce) {
    LevelLoadFade& f = fade();
    e.runFor(1.0);
    f.FadeAndLoadLevel(engine::Color::black(), 0.0f, true);
    e.step();
    EXPECT_FALSE(f.LevelLoadFadeobj->activeSelf());
}

}  // namespace
