/*
 * Checks how buttons, sticks, HUD controls and direct handler calls become the movement, look,
 * fire and zoom values of InputControl. Apart from the pure deadzone test, the cases run in the
 * gameplay scene: they set raw input, step the engine so the values are recomputed, and read the
 * result. Handlers called directly act at once, but the automatic shot also needs simulated time
 * to pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/HudControls.h"
#include "platform/ui/Ui.h"
#include "player/GamePlayFixture.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Input;
using engine::Vector2;

TEST(InputControlDeadzone, TheRadialDeadzoneCutsSmallDeflectionsAndRescalesTheRest) {
    struct Case {
        Vector2 stick;
        float length;
    };
    // Lengths above the zone are stretched back to 0..1 by (length - 0.2) / 0.8. So 0.6 gives 0.5,
    // and (0.3, 0.4) with length 0.5 gives 0.375.
    const Case cases[] = {{{0.19f, 0.0f}, 0.0f},
                          {{0.0f, 1.0f}, 1.0f},
                          {{0.6f, 0.0f}, 0.5f},
                          {{0.3f, 0.4f}, 0.375f},
                          {{0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) {
        const Vector2 out = InputControl::applyDeadzone(c.stick, 0.2f);
        EXPECT_NEAR(out.magnitude(), c.length, 1e-5f) << c.stick.x << ", " << c.stick.y;
        // A zero result has no direction, so the comparison is made just for sticks outside the
        // zone.
        if (c.length > 0.0f) {
            EXPECT_NEAR(Vector2::dot(out.normalized(), c.stick.normalized()), 1.0f, 1e-5f);
        }
    }
}

class InputControlTest : public GamePlayFixture {};

TEST_F(InputControlTest, ButtonsAndTheStickCombineIntoClampedMovement) {
    Input::setButton("Left", true);
    Input::setButton("Right", true);
    Input::setButton("Forward", true);
    Input::setAxis("Joystick Move Y", 1.0f);
    engine.step();
    EXPECT_EQ(input().moveXButton, 0.0f);  // both sideways buttons cancel out
    EXPECT_EQ(input().moveY, 1.0f);        // button plus stick stays at 1

    Input::setButton("Left", false);
    Input::setButton("Forward", false);
    Input::setAxis("Joystick Move Y", -0.6f);
    engine.step();
    EXPECT_EQ(input().moveX, 1.0f);
    // The stick passes the deadzone first: -(0.6 - 0.2) / 0.8 = -0.5.
    EXPECT_NEAR(input().moveY, -0.5f, 1e-5f);
}

TEST_F(InputControlTest, TheLookStickIsAcceleratedBeforeTheDeadzone) {
    // At 64 frames a second a full deflection gives 1 × 1 × (1/64) × 60 before the zone.
    Input::setAxis("Joystick Look X", 1.0f);
    engine.step();
    const float accelerated = 60.0f / 64.0f;
    // 60/64 is 0.9375, and (0.9375 - 0.2) / 0.8 is about 0.922, so at this frame rate even a full
    // deflection stays below 1.
    EXPECT_NEAR(input().lookInput.x, (accelerated - 0.2f) / 0.8f, 1e-4f);
    EXPECT_NEAR(input().lookX, input().lookInput.x, 1e-6f);
    // 0.4 is accelerated to 0.4 × 0.4 × 60/64 = 0.15, inside the zone.
    Input::setAxis("Joystick Look X", 0.4f);
    engine.step();
    EXPECT_EQ(input().lookInput.x, 0.0f);
}

TEST_F(InputControlTest, SprintBlocksFireFromTheButtonAndTheHandlerAndDropsAPendingAutomaticShot) {
    Input::setButton("Sprint", true);
    // Sprint gets a step of its own, so it is already held when fire is pressed.
    engine.step();
    Input::setButton("Fire", true);
    engine.step();
    EXPECT_FALSE(input().fireHold);
    input().FirepressDown();
    EXPECT_FALSE(input().fireHold);

    input().FirepressDownSniper();
    engine.runFor(2.2);
    EXPECT_FALSE(input().targetFound);  // the wait ended ...
    EXPECT_FALSE(input().fireHold);     // ... without a shot
    EXPECT_TRUE(input().targedMustLost);
}

TEST_F(InputControlTest, TheAutomaticShotFiresALittleOverTwoSecondsAfterTheSniperAimCheck) {
    // The player's own aim check would release fire at once: nothing living is in view.
    state().setEnabled(false);
    input().FirepressDownSniper();
    // The shot is still pending at 2.0 s and has fired by 2.1 s.
    engine.runFor(2.0);
    EXPECT_FALSE(input().fireHold);
    engine.runFor(0.1);
    EXPECT_TRUE(input().fireHold);
    EXPECT_TRUE(input().isManualShoot);
    input().FirepressDownSniper();  // blocked until the target is lost
    EXPECT_FALSE(input().targetFound);
}

TEST_F(InputControlTest, TheZoomToggleWorksOnlyWithASniperWeapon) {
    WeaponBehavior& weapon = *input().myPlayerWeapons->CurrentWeaponBehaviorComponent;
    ASSERT_FALSE(weapon.isWeaponSniper);
    input().ZoomInOutToggle();
    EXPECT_FALSE(input().zoomHold);
    weapon.isWeaponSniper = true;
    input().ZoomInOutToggle();
    EXPECT_TRUE(input().zoomHold);
    // The toggle changes zoomHold at once; the button's visibility is read after a step.
    engine.step();
    EXPECT_TRUE(input().SniperZoomButton->activeSelf());
}

TEST_F(InputControlTest, TheHudJoystickAndTrackPadDriveMovementAndLook) {
    ASSERT_TRUE(engine::Ui::pointerDown("HUD/Controls/RunBtn"));
    engine.step();
    EXPECT_TRUE(input().sprintHold);
    engine::Ui::pointerUp("HUD/Controls/RunBtn");

    auto* stick = engine::Ui::find<HudJoystick>("HUD/Controls/JoyStick");
    auto* pad = engine::Ui::find<HudTrackPad>("HUD/Controls/trackPad");
    ASSERT_TRUE(stick && pad);
    // The drag goes beyond the stick's travel, and moveY must still end at 1 and not above it.
    stick->drag({0.0f, 250.0f});  // past the rim: full forward
    pad->drag({100.0f, 0.0f});
    engine.step();
    EXPECT_NEAR(input().moveY, 1.0f, 1e-5f);
    EXPECT_GT(input().lookX, 0.0f);
    stick->release();
    engine.step();
    engine.step();
    EXPECT_EQ(input().moveY, 0.0f);
    EXPECT_EQ(input().lookX, 0.0f);  // no drag, no look
}
