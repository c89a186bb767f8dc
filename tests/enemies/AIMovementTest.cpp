// The shooting-gallery moves (side-steps and jumps after the player's hits), and the free-play rules of the
// brain: the home marker and the gallery settings.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyArena.h"
#include "enemies/LocationDamage.h"
#include "foundation/DataBaseStrings.h"
#include "missions/StartPosRainy.h"
#include "missions/StartPosition.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"

using engine::Vector3;

namespace {

// Spawns raptors and other dinosaurs from the content templates in the small arena world, then
// writes the brain's fields directly to bring about one behaviour at a time. The tests step the
// virtual clock and read the outcome from the brain's flags, the transform and the animator's
// trigger counts and parameter log. Fields are usually set right after the spawn, before the clock
// runs, and baselines such as positions and trigger counts are taken just before the event under
// test. The helpers find a body part, fire a player's hit at it and wait for a condition with a
// time limit.
constexpr float kFacingPlayerFromEast = 270.0f;  // yaw that looks along -x

// A name that matches no part throws, so a misspelt part fails the test with its name instead of
// returning a bad reference.
LocationDamage& part(AI& ai, const std::string& name) {
    for (LocationDamage* p : ai.gameObject().getComponentsInChildren<LocationDamage>(true)) {
        if (p->gameObject().name() == name) return *p;
    }
    throw std::runtime_error("no body part " + name);
}

// A player's rifle hit on the body.
void shootBody(AI& ai, float damage = 1.0f) {
    // The two flags at the end mark the hit as the player's and as no blast. The player flag
    // matters, because the gallery moves answer the player's hits.
    part(ai, "Body").ApplyDamage(damage, Vector3(1.0f, 0.0f, 0.0f), Vector3::zero(), nullptr, true, false);
}

engine::Animator& animatorOf(AI& ai) {
    return *ai.objectWithAnims->getComponent<engine::Animator>();
}

// The values the "AnimState" integer took, in order, without repeats.
std::string animStates(engine::Animator& anim) {
    std::string out;
    // -1 is a start value unlike the states tested here, so a first state of 0 is still written.
    // States join without a separator: logged values 0, 0, 2, 4, 4 give "024". Searching the text
    // for one digit therefore works only while states stay below 10.
    int last = -1;
    for (const auto& change : anim.parameterLog()) {
        if (change.name != "AnimState") continue;
        const int v = static_cast<int>(change.value);
        if (v != last) out += std::to_string(v);
        last = v;
    }
    return out;
}

// Runs the clock until the condition holds or the seconds run out; true when it held.
template <class F>
bool runUntil(engine::Engine& e, double seconds, F&& done) {
    // The condition is tested before each step, so one that already holds costs no time. The
    // increment equals the arena's frame time of 1/60 s, which keeps t in line with the virtual
    // clock. The call after the loop catches a condition that came true on the last step.
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
        if (done()) return true;
        e.step();
    }
    return done();
}

}  // namespace

TEST_F(EnemyArena, AGalleryRaptorHitAfterItsFirstAttackSideStepsRightThenLeftAfterEachAttack) {
    // 8 m east of the player, looking at it: its local z axis runs across the line to the player.
    AI& ai = spawn("NPCS/RaptorGallery", {8.0f, 0.0f, 0.0f}, kFacingPlayerFromEast);
    ai.standWatch = true;
    ai.shootRange = 15.0f;
    ai.attackRange = ai.attackRangeAmt = 30.0f;
    // Enough hit points that the 1-point hits below can neither kill the raptor nor bring it near
    // a low-health reaction.
    hp(ai).hitPoints = 1000.0f;
    engine::Animator& anim = animatorOf(ai);

    // A hit before its first attack does not start the gallery moves.
    run(0.5);
    shootBody(ai);
    EXPECT_FALSE(ai.shootHit);

    ASSERT_TRUE(runUntil(engine, 6.0, [&] { return ai.isShooting; })) << "it attacks from where it stands";
    const float homeZ = ai.transform().position().z;
    shootBody(ai);
    EXPECT_TRUE(ai.shootHit);

    // After its next attack it steps toward +z from the point it attacked from ...
    ASSERT_TRUE(runUntil(engine, 4.0, [&] { return ai.movingPlayer; }));
    // isLeftMovement names the side of the next step, not of the current one, so it is already
    // true while the raptor is still moving right.
    EXPECT_TRUE(ai.isLeftMovement) << "the next step goes left";
    // The goal is measured from currentPos, the point of the latest attack, and not from homeZ,
    // which was read at an earlier attack.
    EXPECT_FLOAT_EQ(ai.targetNewPos.z, ai.currentPos.z + ai.EnemyZRightMovement);
    ASSERT_TRUE(runUntil(engine, 3.0, [&] { return ai.transform().position().z > homeZ + 0.8f; }));
    EXPECT_GE(anim.triggerCount("Right"), 1);
    EXPECT_NE(animStates(anim).find('4'), std::string::npos) << animStates(anim);

    // ... and after the attack that follows, back toward -z. Steps keep alternating with the attacks.
    ASSERT_TRUE(runUntil(engine, 4.0, [&] { return ai.movingPlayer && !ai.isLeftMovement; }));
    EXPECT_FLOAT_EQ(ai.targetNewPos.z, ai.currentPos.z - ai.EnemyZLeftMovement);
    const float turnedAt = ai.transform().position().z;
    ASSERT_TRUE(runUntil(engine, 3.0, [&] { return ai.transform().position().z < turnedAt - 0.8f; }));
    EXPECT_NEAR(ai.transform().position().x, 8.0f, 0.5f) << "it dodges across, it does not come closer";
}

TEST_F(EnemyArena, ASideStepGlidesAtItsBlendRateAndAttacksOnceWithinSevenMetresOfItsPoint) {
    // This spot is about 39 m from the player (30 east, 25 south), far outside the 5 m attack
    // range set below, so a new "Attack" trigger can be put down to the step.
    AI& ai = spawn("NPCS/RaptorGallery", {30.0f, 0.0f, -25.0f}, kFacingPlayerFromEast);
    ai.standWatch = true;
    ai.attackRange = ai.attackRangeAmt = 5.0f;  // nobody in reach: only the step itself attacks
    run(1.2);
    engine::Animator& anim = animatorOf(ai);
    const int attacks = anim.triggerCount("Attack");
    const Vector3 from = ai.transform().localPosition();
    // Setting the goal and movingPlayer by hand starts a step without the hit and the attack that
    // lead to one in the previous test.
    ai.targetNewPos = from + Vector3(0.0f, 0.0f, 8.0f);
    ai.movingPlayer = true;
    run(1.0);
    // Each physics step closes MovePlayerLeftRightTime x step of the gap: 8 x (1 - 0.998^50) = 0.76 m.
    EXPECT_NEAR(ai.transform().localPosition().z - from.z, 0.76f, 0.08f);
    // About 7.24 m of the 8 m gap is left here, still more than seven, so the step must be running
    // and must not have attacked yet.
    EXPECT_TRUE(ai.movingPlayer);
    EXPECT_EQ(anim.triggerCount("Attack"), attacks);
    // The gap falls below 7 m after about 67 physics steps (8 x 0.998^67 = 6.996), some 17 steps
    // or 0.34 s from here, well inside the limit of one second.
    ASSERT_TRUE(runUntil(engine, 1.0, [&] { return !ai.movingPlayer; }));
    EXPECT_LT(Vector3::distance(ai.transform().localPosition(), ai.targetNewPos), 7.0f);
    // Near the end one physics step closes only about 0.014 m, so a raptor that stops on time is
    // still just under 7 m away. The lower bound catches one that glides on.
    EXPECT_GT(Vector3::distance(ai.transform().localPosition(), ai.targetNewPos), 6.9f);
    EXPECT_EQ(anim.triggerCount("Attack"), attacks + 1) << "it attacks on arrival";
}

TEST_F(EnemyArena, TheSideStepAnimationNamesItsSideAndPlaysAtMostOnceInTwoSeconds) {
    AI& ai = spawn("NPCS/RaptorGallery", {30.0f, 0.0f, -25.0f}, kFacingPlayerFromEast);
    ai.standWatch = true;
    ai.attackRange = ai.attackRangeAmt = 5.0f;
    run(1.2);
    engine::Animator& anim = animatorOf(ai);
    ai.shootHit = true;
    const Vector3 at = ai.transform().position();
    // The flag tells the side of the following step, so true goes with a move toward +z and false
    // with one toward -z. Both goals are measured from the position saved in "at", wherever the
    // raptor has got to since.
    auto step = [&](bool goingLeftNext, float dz) {
        ai.isLeftMovement = goingLeftNext;
        ai.speedAmt = ai.walkSpeed;
        ai.TravelToPoint(at + Vector3(0.0f, 0.0f, dz));
    };
    step(true, 10.0f);  // a step toward +z: the next goes left
    EXPECT_EQ(anim.getInteger("AnimState"), 4);
    EXPECT_EQ(anim.triggerCount("Right"), 1);
    EXPECT_TRUE(ai.isDoingSomeThing);
    run(1.0);
    step(false, -10.0f);
    EXPECT_EQ(anim.triggerCount("Left"), 0) << "within 2 s of the last one";
    // The second try came 1.0 s after the first animation and was held back. This brings the total
    // to 2.1 s, just past the two-second limit, so the same call now plays "Left".
    run(1.1);
    EXPECT_FALSE(ai.isDoingSomeThing);
    step(false, -10.0f);
    EXPECT_EQ(anim.getInteger("AnimState"), 5);
    EXPECT_EQ(anim.triggerCount("Left"), 1);
}

TEST_F(EnemyArena, ARaptorThatJumpsWhenShotJumpsEachTimeItStopsAndCrouchesUnderAHitMidJump) {
    AI& jumper = raptor({0.0f, 0.0f, 4.0f});
    jumper.jumpPlayer = true;
    jumper.shootRange = 5.0f;
    hp(jumper).hitPoints = 1000.0f;
    // The comparison raptor gets the same range, hit points and hit, but not jumpPlayer, so a
    // difference in shootHit or in jumps comes from that setting.
    AI& plain = raptor({3.0f, 0.0f, 4.0f});
    plain.shootRange = 5.0f;
    hp(plain).hitPoints = 1000.0f;
    engine::Animator& anim = animatorOf(jumper);

    ASSERT_TRUE(runUntil(engine, 6.0, [&] { return jumper.isShooting && plain.isShooting; }));
    EXPECT_EQ(anim.triggerCount("Jump"), 0) << "no jump before it was hit";
    shootBody(jumper);
    shootBody(plain);
    EXPECT_TRUE(jumper.shootHit);
    EXPECT_FALSE(plain.shootHit) << "only gallery raptors note the hit";

    ASSERT_TRUE(runUntil(engine, 3.0, [&] { return jumper.isJumping; })) << "it jumps at its next stop";
    EXPECT_GE(anim.triggerCount("Jump"), 1);
    EXPECT_NE(animStates(anim).find('6'), std::string::npos) << animStates(anim);
    const float jumpedAt = engine::Time::time();
    run(0.6);  // past the half second of the first hit's reaction
    // 0.6 s is also well inside the 1.5 s jump, so this hit lands while isJumping is still set.
    shootBody(jumper);
    EXPECT_EQ(anim.triggerCount("CrouchHit"), 1) << "a hit while jumping";

    ASSERT_TRUE(runUntil(engine, 2.0, [&] { return !jumper.isJumping; }));
    // The time is counted from the start of the jump, so this also shows that the hit 0.6 s into
    // it did not restart or lengthen the jump.
    EXPECT_NEAR(engine::Time::time() - jumpedAt, 1.5f, 0.1f) << "a jump lasts 1.5 s";
    EXPECT_EQ(animatorOf(plain).triggerCount("Jump"), 0);
}

TEST_F(EnemyArena, InFreePlayTheHomePointIsTheStartMarkerOfTheMode) {
    engine.store().setInt(DataBaseStrings::SelectedLevel, 20);
    engine::GameObject& start = engine.createObject("StartPosition");
    start.addComponent<StartPosition>();
    start.transform().setPosition({6.0f, 0.0f, -3.0f});
    engine::GameObject& rainy = engine.createObject("StartPosRainy");
    rainy.addComponent<StartPosRainy>();
    rainy.transform().setPosition({-6.0f, 0.0f, 9.0f});

    struct Case {
        int mode;
        Vector3 home;
    };
    for (const Case& c : {Case{0, {6.0f, 0.0f, -3.0f}}, Case{3, {-6.0f, 0.0f, 9.0f}}}) {
        // The mode must be stored before the raptor is spawned and SpawnNPC() runs, because the
        // home point is checked right after that call, with no clock step between. Both markers
        // exist in both cases, so the mode alone decides.
        engine.store().setInt(DataBaseStrings::Mode, c.mode);
        AI& ai = raptor({0.0f, 0.0f, 20.0f});
        ai.standWatch = true;
        ai.attackRange = ai.attackRangeAmt = 1.0f;  // it should walk home, not hunt
        ai.SpawnNPC();
        EXPECT_EQ(ai.startPosition, c.home) << "mode " << c.mode;
        // The longer walk is from z 20 to the marker at (6, -3), about 23.8 m. 14 s is enough at
        // an average of 1.7 m/s.
        run(14.0);
        EXPECT_LT(Vector3::distance(ai.transform().position(), c.home), ai.pickNextDestDist + 0.5f)
            << "mode " << c.mode << ": it walked to the marker";
        // The first raptor has to be gone before the second appears at the same spot.
        engine::destroy(ai.gameObject());
        run(0.1);
    }
}

TEST_F(EnemyArena, InFreePlayWithoutAMarkerTheHomePointStaysAndOneErrorIsLogged) {
    engine.store().setInt(DataBaseStrings::SelectedLevel, 20);
    // The capture starts before the spawn, so an error logged while the raptor is being set up is
    // counted too.
    engine::LogCapture log;
    AI& ai = raptor({0.0f, 0.0f, 20.0f});
    ai.standWatch = true;
    run(2.0);
    EXPECT_LT(Vector3::distance(ai.startPosition, {0.0f, 0.0f, 20.0f}), 0.01f);
    int lines = 0;
    for (const engine::LogLine& line : log.lines())
        lines += line.text.find("no StartPosition marker") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << "one line, not one per travel";
}

TEST_F(EnemyArena, InFreePlayAGalleryRaptorGetsTheGallerySettingsAndOthersKeepTheirs) {
    engine.store().setInt(DataBaseStrings::SelectedLevel, 20);
    engine.createObject("StartPosition").addComponent<StartPosition>();
    AI& gallery = spawn("NPCS/RaptorGallery", {0.0f, 0.0f, 20.0f});
    // No clock step runs between the spawn and these checks, so the settings must be in place as
    // soon as the template is instantiated.
    EXPECT_FLOAT_EQ(gallery.shootRange, 15.0f);
    EXPECT_FLOAT_EQ(gallery.attackRange, 15.0f);
    EXPECT_FLOAT_EQ(gallery.runSpeed, 2.0f);
    EXPECT_FLOAT_EQ(gallery.walkSpeed, 1.0f);
    EXPECT_EQ(gallery.enemyBehaviour, EnemyBehaviour::Brave);

    AI& plain = raptor({5.0f, 0.0f, 20.0f});
    EXPECT_FLOAT_EQ(plain.runSpeed, 8.0f) << "not a gallery raptor";
}

TEST_F(EnemyArena, ARunningRaptorShowsTheRunStateWithFootstepsAndFallsSilentWhenItStops) {
    AI& ai = raptor({0.0f, 0.0f, 25.0f});
    // From 25 m away, two seconds at the plain raptor's run speed of 8 cover at most 16 m. It is
    // then still 9 m off, outside this range, and has no reason to stop during the checks.
    ai.shootRange = 3.0f;
    ai.huntPlayer = true;
    ai.SpawnNPC();
    engine::Animator& anim = animatorOf(ai);
    run(1.0);
    EXPECT_EQ(anim.getInteger("AnimState"), 2) << animStates(anim);
    EXPECT_FLOAT_EQ(ai.stepInterval, ai.runStepTime);
    const auto& mixer = engine.module<engine::AudioMixer>();
    const int steps = mixer.count(engine::AudioAction::PlayOneShot);
    run(1.0);
    EXPECT_GT(mixer.count(engine::AudioAction::PlayOneShot), steps) << "footsteps while running";

    // Told to stand (speed 0), it idles and its steps stop.
    ai.huntPlayer = false;
    ai.standWatch = true;
    ai.SpawnNPC();
    ai.stopRoutine("RotateTowards");
    // The check follows without a clock step, so SetSpeed() itself has to set the interval to -1,
    // the value that stands for no footsteps.
    ai.SetSpeed(0.0f);
    EXPECT_FLOAT_EQ(ai.stepInterval, -1.0f);
}

TEST_F(EnemyArena, OnlyACowardlySimpleDinosaurAtFiftyOrLessFleesAndDeathCancelsItsRecovery) {
    struct Case {
        const char* path;
        EnemyBehaviour behaviour;
        float hitPointsLeft;
        bool flees;
    };
    // The first two rows fix the limit: exactly 50 flees and 50.5 does not. The other two are low
    // enough to flee but fail on behaviour or on kind.
    const Case cases[] = {{"NPCS/Raptor", EnemyBehaviour::Coward, 50.0f, true},
                          {"NPCS/Raptor", EnemyBehaviour::Coward, 50.5f, false},
                          {"NPCS/Raptor", EnemyBehaviour::Brave, 30.0f, false},
                          {"NPCS/Horned", EnemyBehaviour::Coward, 30.0f, false}};
    float x = -30.0f;
    for (const Case& c : cases) {
        AI& ai = spawn(c.path, {x, 0.0f, 30.0f});
        x += 15.0f;
        ai.standWatch = true;
        ai.enemyBehaviour = c.behaviour;  // a template that is not simple is made brave when enabled
        run(0.1);
        // Writing the hit points without a hit shows that the brain finds the low value by itself
        // while the clock runs.
        hp(ai).hitPoints = c.hitPointsLeft;
        run(0.1);
        EXPECT_EQ(ai.RunningForLife, c.flees) << c.path << " at " << c.hitPointsLeft;
    }

    // A fleeing raptor killed before its 10 s recovery ends stays dead.
    AI& runner = spawn("NPCS/Raptor", {30.0f, 0.0f, 30.0f});
    runner.standWatch = true;
    runner.enemyBehaviour = EnemyBehaviour::Coward;
    run(0.1);
    hp(runner).hitPoints = 40.0f;
    run(5.0);
    ASSERT_TRUE(runner.RunningForLife);
    // The raptor dies 5 s into its flight and is read again 6 s later, at 11 s, when the recovery
    // would be over. With a raptor's usual stay of 4 s the body would be gone by then, and these
    // reads would touch a destroyed object.
    hp(runner).bodyStayTime = 30.0f;  // the body stays past the recovery's end
    hp(runner).ApplyDamage(100.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    run(6.0);
    EXPECT_LE(hp(runner).hitPoints, 0.0f);
    EXPECT_FALSE(runner.gotLifeBackOnce);
}

TEST_F(EnemyArena, ATurnTowardAPointOnTheDinosaursOwnLineEndsAtOnceAnyOtherTurnsIt) {
    AI& ai = raptor({10.0f, 0.0f, 10.0f}, 0.0f);
    ai.standWatch = true;
    ai.attackRange = ai.attackRangeAmt = 1.0f;
    run(1.2);
    const float yaw = ai.transform().rotation().eulerAngles().y;
    // The point lies straight behind the raptor, which looks along +z from z 10, and still no turn
    // is expected, because the x values are equal.
    ai.startRoutine("RotateTowards", ai.RotateTowards({10.0f, 0.0f, -20.0f}, 10.0f, 2.0f, false));
    run(0.1);
    EXPECT_FALSE(ai.turning) << "same x: the turn ends at once";
    EXPECT_NEAR(ai.transform().rotation().eulerAngles().y, yaw, 0.01f);

    // This point is 30 m west and 1 m south, a turn of about 92 degrees, so a raptor that stayed
    // put would clearly miss the 5 degree limit below.
    ai.startRoutine("RotateTowards", ai.RotateTowards({-20.0f, 0.0f, 9.0f}, 10.0f, 2.0f, false));
    run(0.1);
    EXPECT_TRUE(ai.turning);
    run(2.0);
    EXPECT_FALSE(ai.turning) << "the turn lasts its 2 s";
    Vector3 to = Vector3(-20.0f, 0.0f, 9.0f) - ai.transform().position();
    // Height is dropped so that the angle compares headings only.
    to.y = 0.0f;
    EXPECT_LT(Vector3::angle(ai.transform().forward(), to), 5.0f) << "now facing the point";
}
