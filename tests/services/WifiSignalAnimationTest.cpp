/*
 * Steps a wifi icon's fill through one full cycle and its rest with the time scale at 0, so
 * nothing in the animation may depend on scaled time.
 */
#include "ServicesFixture.h"
#include "platform/ui/Image.h"
#include "services/WifiSignalAnimation.h"

using services_test::ServicesFixture;

namespace {

class WifiSignalAnimationTest : public ServicesFixture {};

TEST_F(WifiSignalAnimationTest, TheSignalIconFillsPerFrameAndRestsAtEachFullCycle) {
    auto& object = e.createObject("Icon");
    auto& image = object.addComponent<engine::Image>();
    engine::Time::setTimeScale(0.0f);  // the dialog freezes the game; the icon runs on
    auto& anim = object.addComponent<WifiSignalAnimation>();
    anim.wifiSprite = &image;
    // Switched off and on so that the enable runs with the icon wired.
    anim.setEnabled(false);
    anim.setEnabled(true);
    EXPECT_TRUE(log.contains("Started"));
    EXPECT_NEAR(image.fillAmount(), 0.03f, 1e-6f);  // the first step runs inside the enable
    // With the first step, 33 steps of 0.03 give 0.99; the 34th would pass 1, so the fill returns
    // to 0.
    for (int i = 0; i < 32; ++i) e.step();
    EXPECT_NEAR(image.fillAmount(), 0.99f, 1e-4f);
    e.step();
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);  // wrapped after 34 steps
    e.runFor(0.45);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    e.runFor(0.1);
    EXPECT_GT(image.fillAmount(), 0.0f);
    anim.setEnabled(false);
    EXPECT_FALSE(anim.isPlayAnimation);
}

}  // namespace
