/*
 * Works the player's state component directly: tests set its fields, call its damage, heal and
 * bullet-time methods or raise input flags, then read hit points, sounds, HUD and clock. Frames
 * last 1/64 s. Hit points and one-shot sounds change within the call, but the health readout,
 * crosshair and key presses are dealt with in a frame, so those checks come after a step. The time
 * scale and the carried health bonus are static values, so tests set them on purpose.
 */
#include <gtest/gtest.h>

#include "foundation/ValuesSaver.h"
#include "missions/HealthText.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "player/GamePlayFixture.h"
#include "weapons/WeaponPivot.h"

using engine::AudioAction;
using engine::AudioMixer;

class FPSPlayerTest : public GamePlayFixture {
  protected:
    // Counts the one-shot plays of a clip so far, so a test with several cases has to compare it
    // before and after.
    int played(const char* clip) { return engine.module<AudioMixer>().count(AudioAction::PlayOneShot, clip); }
    // Reads the text on the HUD and not the state's field, so it shows what the player would see.
    std::string healthText() { return engine::Ui::text("HUD/Readouts/HealthText"); }
};

TEST_F(FPSPlayerTest, ThePainSoundFollowsTheDamageAndTheHitPointsLeft) {
    // Either a heavy hit or low health brings the big sound. 100 - 35 leaves 65, so there it is
    // the damage that decides; 60 - 10 leaves 50 after a light hit and gets the little one.
    struct Case {
        float hitPoints;
        float damage;
        const char* clip;
    };
    // The hit points after the hit decide: 10 at 45 leaves 35, below 40, so the big one plays.
    const Case cases[] = {{100, 35, "pl/pain_big"},
                          {100, 10, "pl/pain_little"},
                          {39, 10, "pl/pain_big"},
                          {45, 10, "pl/pain_big"},
                          {60, 10, "pl/pain_little"}};
    for (const Case& c : cases) {
        state().hitPoints = c.hitPoints;
        // Forgets the previous case's hit. Otherwise the half-second pause between pain sounds
        // would silence this one.
        state().gotHitTimer = -1.0f;
        const int before = played(c.clip);
        state().ApplyDamage(c.damage);
        EXPECT_EQ(played(c.clip), before + 1) << c.hitPoints << " - " << c.damage;
    }
}

TEST_F(FPSPlayerTest, TwoHitsWithinHalfASecondPlayOnePainSoundAndEachFlashes) {
    state().ApplyDamage(5.0f);
    // Still inside the half second, so the second hit makes no sound.
    engine.runFor(0.3);
    state().ApplyDamage(5.0f);
    EXPECT_EQ(played("pl/pain_little"), 1);
    EXPECT_TRUE(state().painFadeObj->activeSelf());
    engine.step();
    // Both hits count in full, 100 - 5 - 5 = 90: only the sound is limited.
    EXPECT_EQ(healthText(), "90");
}

TEST_F(FPSPlayerTest, AHitBelowOneHitPointSendsDieOnceAndLaterHitsLeaveTheReadout) {
    engine::LogCapture log;
    state().hitPoints = 5.0f;
    state().ApplyDamage(8.0f);
    // 5 - 8 = -3: the value is not stopped at zero while showHpUnderZero is on.
    EXPECT_EQ(state().hitPoints, -3.0f);
    engine.step();
    EXPECT_EQ(healthText(), "-3");
    EXPECT_EQ(played("pl/die"), 1);
    state().ApplyDamage(8.0f);
    // The player is already dead, so another hit takes nothing off and plays nothing.
    EXPECT_EQ(state().hitPoints, -3.0f);
    EXPECT_EQ(played("pl/die"), 1);
    state().showHpUnderZero = false;
    state().ApplyDamage(8.0f);
    // With the flag off, a hit on the dead player brings the value up to 0 and not further down.
    EXPECT_EQ(state().hitPoints, 0.0f);
}

TEST_F(FPSPlayerTest, HealingCapsAtTheMaximumThenAddsTheMenuBonusAndColoursTheBar) {
    state().hitPoints = 80.0f;
    state().HealPlayer(50.0f);
    // 80 + 50 would be 130; the maximum cuts it to 100.
    EXPECT_EQ(state().hitPoints, 100.0f);
    ValuesSaver::HealthValue = 20;
    state().hitPoints = 80.0f;
    state().HealPlayer(50.0f, false, true);
    // The cap comes first and the bonus after it: 100 + 20 = 120. Added before the cap, the bonus
    // would be lost.
    EXPECT_EQ(state().hitPoints, 120.0f);
    EXPECT_TRUE(state().HealthEffect->activeSelf());
    // The effect hides itself by game time and must be gone after 3.1 s.
    engine.runFor(3.1);
    EXPECT_FALSE(state().HealthEffect->activeSelf());

    struct Case {
        float hitPoints;
        engine::Color bar;
    };
    // Taken from the readout, because above the warning levels the bar uses the text's own colour.
    const engine::Color textColour = state().HealthText->textColor;
    // Red at 25, yellow at 30 and the normal colour at 41.
    const Case cases[] = {{25, {1, 0, 0, 1}}, {30, {1, 0.921569f, 0.0156863f, 1}}, {41, textColour}};
    // With the bonus back at zero, healing by 0 leaves the hit points as set and only refreshes
    // the bar.
    ValuesSaver::HealthValue = 0;
    for (const Case& c : cases) {
        state().hitPoints = c.hitPoints;
        state().HealPlayer(0.0f);
        EXPECT_EQ(state().healthUiImage->color(), c.bar) << c.hitPoints;
    }
}

TEST_F(FPSPlayerTest, RegenerationClimbsAtItsRateWithoutTheMenuBonus) {
    // Set on purpose: if regeneration went through the bonus, each step would add another 20 and
    // overshoot the expected value.
    ValuesSaver::HealthValue = 20;
    state().regenerateHealth = true;
    state().hitPoints = 50.0f;
    // Counts as a hit just now, so the delay before regeneration starts here.
    state().timeLastDamaged = engine::Time::time();
    engine.runFor(7.0);
    EXPECT_EQ(state().hitPoints, 50.0f);  // still within the delay
    engine.runFor(1.0);
    // After 8 s in all, one second of healing has passed: 50 + 25 = 75.
    EXPECT_NEAR(state().hitPoints, 75.0f, 1.0f);  // 25 a second, no bonus on each step
}

TEST_F(FPSPlayerTest, BulletTimeEasesTheTimeScaleDownAndBackAndIgnoresASecondStart) {
    state().startRoutine(state().ActivateBulletTime(1.0f));
    // Already set before a frame has run: the routine does its first part as soon as it is
    // started.
    ASSERT_TRUE(state().bulletTimeActive);
    engine.step();
    const float afterOneFrame = engine::Time::timeScale();
    // The scale falls by 3 a second, so one frame takes off 3/64, about 0.047.
    EXPECT_NEAR(afterOneFrame, 1.0f - 3.0f / 64.0f, 1e-4f);
    // Had this second start been accepted, its 30 s would outlast the test and bullet time would
    // still be active at the end.
    state().startRoutine(state().ActivateBulletTime(30.0f));  // changes nothing
    engine.runFor(1.0);
    EXPECT_NEAR(engine::Time::timeScale(), 0.35f, 1e-4f);
    // The physics step shrinks with the time scale, 0.02 x 0.35 = 0.007, so physics is stepped as
    // often per real second as before.
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f * engine::Time::timeScale(), 0.002f);
    engine.runFor(4.0);
    EXPECT_FALSE(state().bulletTimeActive);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(played("pl/bullet_time_in"), 1);
    EXPECT_EQ(played("pl/bullet_time_out"), 1);
}

TEST_F(FPSPlayerTest, StartingDissolvesTheRigRootAndAddsTheCarriedHealth) {
    // The rig's root object is gone by now and the player stands at the top of the scene.
    EXPECT_EQ(player->parent(), nullptr);
    EXPECT_EQ(engine.findObject("PlayerRig"), nullptr);
    EXPECT_EQ(state().hitPoints, 100.0f);
    EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(11, 12));
    EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(8, 10));
    // Layer 10 is ignored by layer 8 but not by 11, so the pairs are set one by one and not for a
    // whole layer.
    EXPECT_FALSE(engine::Physics::getIgnoreLayerCollision(11, 10));
}

TEST_F(FPSPlayerTest, TheCrosshairAlphaFollowsTheViewsDeadZoneModes) {
    engine.runFor(0.5);
    engine::Image& image = *state().crosshairUiImage;
    WeaponPivot& pivot = *state().WeaponPivotComponent;
    // The crosshair's own alpha is read from the state, so the expected values follow the scene's
    // setting.
    const float initial = state().initialReticleColor.a;
    struct Case {
        bool zooming, looking, leading, zoomed;
        float alpha;
    };
    const Case cases[] = {
        {false, false, false, false, initial},  // neither mode: the crosshair's own alpha
        {false, true, false, false, 1.0f},      // dead-zone looking shows it fully
        {true, false, false, true, 1.0f},       // dead-zone zooming: full while aiming,
        {true, false, false, false, 0.0f},      // hidden otherwise,
        {true, false, true, false, initial},    // unless the sway leads the crosshair
    };
    for (const Case& c : cases) {
        // All four switches are set in each case, so nothing is left over from the one before.
        pivot.deadzoneZooming = c.zooming;
        pivot.deadzoneLooking = c.looking;
        pivot.swayLeadingMode = c.leading;
        state().zoomed = c.zoomed;
        engine.step();
        EXPECT_NEAR(image.color().a, c.alpha, 1e-4f) << c.zooming << c.looking << c.leading << c.zoomed;
    }
    // Switching the crosshair off wins over the modes: the last case would otherwise keep its own
    // alpha.
    state().crosshairEnabled = false;
    engine.step();
    EXPECT_EQ(image.color().a, 0.0f);
}

TEST_F(FPSPlayerTest, ThePauseKeyStopsAndRestoresTheClockAndTheBulletTimeKeyToggles) {
    engine.runFor(0.5);
    // The flag stays up for two steps and is acted on in each: the first pauses, the second
    // resumes. It must be lowered afterwards, or the next step would pause again. The second step
    // also shows that input is read while the time scale is 0.
    input().pausePress = true;
    engine.step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(state().paused);
    engine.step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(state().paused);
    input().pausePress = false;

    input().bulletTimePress = true;
    engine.step();
    // Up for a single frame, so the key counts as one press.
    input().bulletTimePress = false;
    EXPECT_TRUE(state().bulletTimeActive);
    // The walker's speed is doubled to make up for part of the slowed clock.
    EXPECT_EQ(walker().moveSpeedMult, 2.0f);
    engine.runFor(1.0);
    EXPECT_NEAR(engine::Time::timeScale(), 0.35f, 1e-4f);
}
