/*
 * Drives an Animator through a real Engine whose frames last exactly 1/64 s, so expected times
 * come out as exact fractions. The fixture puts a Bob component and an Animator on one "Weapon"
 * object; tests hand the animator a controller, set parameters, run frames and then read back the
 * state, Bob's fields or Bob's call log. Parameters set between frames lead to a transition in the
 * next step. The later tests map child objects as bones and check how the animator restores poses,
 * how a copied object starts, and what disabling the object resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

// Stands in for the weapon's bob: fields a clip writes, and a method an event calls.
class Bob : public Component {
  public:
    Vector3 bobPosition;
    float bobAngle = 0.0f;
    // Grows in call order, so tests can check both which handlers ran and in what sequence.
    std::vector<std::string> calls;
    // Clip events find their targets by text, so each handler is registered under the exact name
    // the clips use.
    void Awake() override {
        exposeMethod("Footstep", [this] { calls.push_back("Footstep"); });
        // An event without an argument is logged as -1. The argument has to be an int, because
        // std::any_cast throws on another type.
        answerMessage("Shell", [this](const MessageArg& a) {
            calls.push_back("Shell " + std::to_string(a.has_value() ? std::any_cast<int>(a) : -1));
        });
        exposeRoutine("Eject", [this] { return Eject(); });
    }
    // Logs once before and once after the wait, so the two entries land in consecutive frames and
    // show that the routine was really resumed.
    Routine Eject() {
        calls.push_back("Eject begins");
        co_await NextFrame{};
        calls.push_back("Eject ends");
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    // Declared first because the members below are created through it, and members are initialised
    // in declaration order. 1/64 is a power of two, so adding up frames brings no rounding error.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& weapon = engine.createObject("Weapon");
    Bob& bob = weapon.addComponent<Bob>();
    Animator& animator = weapon.addComponent<Animator>();

    // Idle (1 s, looping) -> Fire (0.5 s) on the "Fire" trigger; Fire -> Idle at its end.
    AnimatorController& fireController() {
        auto& c = AnimatorController::create("Gun");
        c.addTrigger("Fire").addBool("Sprint").addInt("Mode", 0).addFloat("Speed", 0.0f);
        c.addState("Idle", 1.0f, true);
        c.addState("Fire", 0.5f);
        c.addState("Run", 1.0f, true);
        c.addTransition("Idle", "Fire", {{AnimatorConditionMode::If, "Fire", 0.0f}});
        // Has no condition, so the end of the clip is the one thing that starts it.
        c.addTransition("Fire", "Idle").hasExitTime = true;
        // Both conditions must hold in the same step: with Sprint on and Speed at 0 the state
        // stays Idle.
        c.addTransition(
            "Idle", "Run",
            {{AnimatorConditionMode::If, "Sprint", 0.0f}, {AnimatorConditionMode::Greater, "Speed", 0.5f}});
        c.addTransition("Run", "Idle", {{AnimatorConditionMode::IfNot, "Sprint", 0.0f}});
        return c;
    }
};

}  // namespace

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndNormalisedTimeRunsWithTheClock) {
    animator.setController(&fireController());
    EXPECT_TRUE(animator.isInitialized());
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));

    engine.runFrames(16);  // a quarter second
    EXPECT_FLOAT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    animator.setTrigger("Fire");
    // The step that takes the transition enters Fire at time 0; the new state first advances in
    // the step after.
    engine.step();
    auto info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("Fire"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(animator.isTriggerSet("Fire"));  // consumed
    EXPECT_EQ(animator.triggerCount("Fire"), 1);

    // 16 frames are 0.25 s, half of Fire's 0.5 s length, hence 0.5.
    engine.runFrames(16);
    EXPECT_FLOAT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.speed = 2.0f;
    engine.runFrames(8);  // 0.125 s at double speed: the clip ends and the exit-time transition runs
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));

    // At time scale 0 the animator stands still.
    Time::setTimeScale(0.0f);
    // Read after the switch back to Idle, so the check compares with whatever time Idle has
    // reached instead of assuming 0.
    const float frozen = animator.getCurrentAnimatorStateInfo(0).normalizedTime;
    engine.runFrames(10);
    EXPECT_FLOAT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, frozen);
}

TEST_F(AnimatorTest, TransitionsNeedEveryConditionAndPlayRestartsAState) {
    animator.setController(&fireController());
    animator.setBool("Sprint", true);
    engine.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));  // Speed not above 0.5 yet
    // The damped form moves the value part of the way on each call, here with damping time 0.1 and
    // a step of 1/64 s. 120 calls make 1.875 s without running a frame, long enough to come within
    // 0.001 of the target.
    for (int i = 0; i < 120; ++i) animator.setFloat("Speed", 1.0f, 0.1f, 1.0f / 64.0f);
    EXPECT_NEAR(animator.getFloat("Speed"), 1.0f, 1e-3f);
    // Sprint was set before the first step and, unlike a trigger, still holds, so the raised Speed
    // completes the pair.
    engine.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Run"));
    animator.setBool("Sprint", false);
    engine.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));

    // Idle was entered at 0 in the step above; 32 frames are 0.5 s of its 1 s length.
    engine.runFrames(32);
    animator.play("Idle");  // already current, no time given: keeps its time
    EXPECT_FLOAT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // An explicit start time restarts the state even though it is already current.
    animator.play("Idle", -1, 0.0f);
    EXPECT_FLOAT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Created only here, so the warning count covers just the three calls that follow.
    LogCapture log;
    animator.play("Reload");
    animator.setInteger("Undeclared", 3);
    animator.setInteger("Undeclared", 4);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);  // unknown state, and the unknown parameter once
    // The undeclared parameter is still stored, with the latest value, although its warning came
    // once.
    EXPECT_EQ(animator.getInteger("Undeclared"), 4);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));

    // A float read as an integer drops its fraction and stops at the ends of the range.
    for (const auto& [value, whole] :
         {std::pair{2.75f, 2}, {-2.75f, -2}, {1e30f, INT_MAX}, {-1e30f, INT_MIN}}) {
        // The fraction is cut towards zero, so -2.75 gives -2 and not -3. The two huge values need
        // the clamp because a plain C++ cast of an out-of-range float to int is undefined.
        animator.setFloat("Speed", value);
        EXPECT_EQ(animator.getInteger("Speed"), whole) << value;
    }
}

TEST_F(AnimatorTest, ClipEventsCallTheNamedMethodOncePerPass) {
    // At 0.5 s a pass takes 32 frames, so the event at 0 is due on frames 0, 32 and so on, and the
    // one at 0.25 on frame 16 of each pass.
    auto& walk = AnimationClip::create("Walk", 0.5f, WrapMode::Loop);
    walk.addEvent(0.0f, "Footstep");
    walk.addEvent(0.25f, "Shell", 7);
    auto& c = AnimatorController::create("Walker");
    c.addState("Walk", &walk);
    animator.setController(&c);

    engine.step();  // the event at 0 fires in the state's first frame
    EXPECT_EQ(bob.calls, (std::vector<std::string>{"Footstep"}));
    // 15 frames in all make 0.234375 s, just short of the second event.
    engine.runFrames(14);
    EXPECT_EQ(bob.calls.size(), 1u);
    engine.step();  // reaches 0.25
    EXPECT_EQ(bob.calls.back(), "Shell 7");
    engine.runFrames(16);  // wraps to the next pass: 0.5 is the next pass's 0
    EXPECT_EQ(bob.calls, (std::vector<std::string>{"Footstep", "Shell 7", "Footstep"}));

    // An event naming a routine starts it, under its name.
    walk.addEvent(0.4f, "Eject");
    engine.runFrames(27);  // the second pass reaches 0.4 (0.9 s) in frame 26; the routine ends in frame 27
    EXPECT_EQ(bob.calls.back(), "Eject ends");
    EXPECT_NE(std::find(bob.calls.begin(), bob.calls.end(), "Eject begins"), bob.calls.end());

    // An event nobody answers is reported, not fatal.
    walk.addEvent(0.3f, "Nobody");
    LogCapture log;
    // 32 frames are one whole pass, so the new event is crossed once wherever in the clip the run
    // starts.
    engine.runFrames(32);
    EXPECT_TRUE(log.containsSubstring("'Nobody'"));
}

TEST_F(AnimatorTest, ClipCurvesWriteComponentFieldsBlendedByLayerWeight) {
    auto& bobClip = AnimationClip::create("Bob", 1.0f, WrapMode::Loop);
    // The empty path means the animator's own object, where Bob sits. y runs from 0 to 1 over the
    // clip, so half a second gives 0.5.
    bobClip.setFieldCurve<Bob>("", "bobPosition", &Bob::bobPosition,
                               Vector3Curve{{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 1.0f, 0.0f}}});
    auto& tiltClip = AnimationClip::create("Tilt", 1.0f, WrapMode::Loop);
    // Holding 10 throughout makes the result depend on the layer weight alone: 0.5 * 10 = 5.
    tiltClip.setFieldCurve<Bob>("", "bobAngle", &Bob::bobAngle, AnimationCurve{{0.0f, 10.0f}, {1.0f, 10.0f}});
    auto& c = AnimatorController::create("Bobbing");
    c.addState("Bob", &bobClip);
    // The returned index is what addState and setLayerWeight need to address this layer; it starts
    // with weight 0 and so leaves bobAngle alone.
    const int upper = c.addLayer("Tilt", 0.0f);
    c.addState("Tilt", &tiltClip, upper);
    animator.setController(&c);
    // A binding reads as path, colon, field name; with the empty path the colon comes first.
    EXPECT_EQ(bobClip.bindings(), (std::vector<std::string>{":bobPosition"}));

    engine.runFrames(32);
    EXPECT_FLOAT_EQ(bob.bobPosition.y, 0.5f);
    EXPECT_FLOAT_EQ(bob.bobAngle, 0.0f);  // layer weight 0
    animator.setLayerWeight(upper, 0.5f);
    engine.step();
    EXPECT_FLOAT_EQ(bob.bobAngle, 5.0f);
    animator.setLayerWeight(0, 0.0f);  // the base layer always counts fully
    EXPECT_FLOAT_EQ(animator.getLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, HumanoidBonesMapToChildrenAndReadEmptyWhenMissing) {
    GameObject& spine = engine.createObject("Spine", &weapon.transform());
    // Head hangs under Spine, so its bone path has to name both steps from the weapon down.
    GameObject& head = engine.createObject("Head", &spine.transform());
    animator.setBonePath(HumanBodyBones::Spine, "Spine");
    animator.setBonePath(HumanBodyBones::Head, "Spine/Head");
    // No such child exists. Setting the path is accepted, and the lookup below gives null.
    animator.setBonePath(HumanBodyBones::RightHand, "Spine/Arm/Hand");
    EXPECT_EQ(animator.getBoneTransform(HumanBodyBones::Head), nullptr);  // not humanoid yet
    animator.setHuman(true);
    EXPECT_EQ(animator.getBoneTransform(HumanBodyBones::Spine), &spine.transform());
    EXPECT_EQ(animator.getBoneTransform(HumanBodyBones::Head), &head.transform());
    EXPECT_EQ(animator.getBoneTransform(HumanBodyBones::RightHand), nullptr);
    // Chest was never given a path, which reads the same as a path that leads nowhere.
    EXPECT_EQ(animator.getBoneTransform(HumanBodyBones::Chest), nullptr);
}

// Aims the spine on top of each frame's animation, as a look-at does.
class SpineAim : public Component {
  public:
    Animator* animator = nullptr;
    // Needs animator set and a spine bone mapped before the first call. It adds to the current
    // pose, so the result stays constant only if the animator resets the bone earlier in each
    // frame.
    void LateUpdate() override {
        Transform* spine = animator->getBoneTransform(HumanBodyBones::Spine);
        spine->setLocalRotation(spine->localRotation() * Quaternion::euler(0.0f, 10.0f, 0.0f));
        spine->setLocalPosition(spine->localPosition() + Vector3{0.0f, 0.1f, 0.0f});
    }
};

TEST_F(AnimatorTest, OffsetsAddedOnTopOfTheAnimationLastOneFrameAndDoNotPileUp) {
    GameObject& spine = engine.createObject("Spine", &weapon.transform());
    // Gives the bone a resting height other than zero, so the check can tell a restored pose from
    // a zeroed one.
    spine.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    animator.setBonePath(HumanBodyBones::Spine, "Spine");
    animator.setHuman(true);
    animator.setController(&fireController());
    weapon.addComponent<SpineAim>().animator = &animator;
    // If the offsets piled up, five frames would give 50 degrees and a height of 1.5; one offset
    // on the resting pose gives 10 and 1.1.
    engine.runFrames(5);
    EXPECT_NEAR(spine.transform().localEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(spine.transform().localPosition().y, 1.1f, 1e-5f);
}

TEST_F(AnimatorTest, ABoneLeftInItsPoseIsNotWrittenAgain) {
    GameObject& spine = engine.createObject("Spine", &weapon.transform());
    // The hand is not a mapped bone. Its world version stands in for writes to its parent: moving
    // or rewriting the spine would change it.
    GameObject& hand = engine.createObject("Hand", &spine.transform());
    animator.setBonePath(HumanBodyBones::Spine, "Spine");
    animator.setHuman(true);
    animator.setController(&fireController());
    // Lets the first frames settle the pose before the version is taken as the reference.
    engine.runFrames(2);
    const unsigned long long version = hand.transform().worldVersion();
    engine.runFrames(3);
    EXPECT_EQ(hand.transform().worldVersion(), version);
    // A bone moved since is put back.
    spine.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    engine.step();
    EXPECT_EQ(spine.transform().localPosition(), Vector3::zero());
}

TEST_F(AnimatorTest, ACopyOfTheObjectAnimatesOnItsOwnFromTheDefaults) {
    GameObject& spine = engine.createObject("Spine", &weapon.transform());
    animator.setBonePath(HumanBodyBones::Spine, "Spine");
    animator.setHuman(true);
    animator.setController(&fireController());
    animator.speed = 2.0f;
    animator.setTrigger("Fire");
    engine.step();
    ASSERT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Fire"));

    // Taken while the original is in Fire at time 0, so a copied play state would show up at once.
    GameObject* copy = engine.instantiate(weapon);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->runtimeAnimatorController(), animator.runtimeAnimatorController());
    EXPECT_FLOAT_EQ(copied->speed, 2.0f);
    EXPECT_TRUE(copied->getCurrentAnimatorStateInfo(0).isName("Idle")) << "the copy starts from the defaults";
    Transform* copiedSpine = copied->getBoneTransform(HumanBodyBones::Spine);
    ASSERT_NE(copiedSpine, nullptr);
    EXPECT_NE(copiedSpine, &spine.transform()) << "bones map into the copy";
    copied->setTrigger("Fire");
    // The original advances 2/64 s at double speed, which is 0.0625 of Fire's 0.5 s, while the
    // copy only enters Fire at 0. That is the difference subtracted below.
    engine.step();
    EXPECT_TRUE(copied->getCurrentAnimatorStateInfo(0).isName("Fire"));
    EXPECT_FLOAT_EQ(copied->getCurrentAnimatorStateInfo(0).normalizedTime,
                    animator.getCurrentAnimatorStateInfo(0).normalizedTime - 2.0f / 64.0f / 0.5f);
}

TEST_F(AnimatorTest, SwitchingTheObjectOffAndOnStartsAgainFromTheDefaults) {
    animator.setController(&fireController());
    animator.setTrigger("Fire");
    // One frame enters Fire and three advance it by 3/64 s, well before its exit time.
    engine.runFrames(4);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Fire"));
    animator.setBool("Sprint", true);
    weapon.setActive(false);
    engine.runFrames(4);
    weapon.setActive(true);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));
    EXPECT_FALSE(animator.getBool("Sprint"));

    // With this set, the parameter survives the same off and on switch that cleared it above.
    animator.keepStateOnDisable = true;
    animator.setBool("Sprint", true);
    weapon.setActive(false);
    weapon.setActive(true);
    EXPECT_TRUE(animator.getBool("Sprint"));
}
