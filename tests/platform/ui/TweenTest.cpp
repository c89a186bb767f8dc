/*
 * Runs tweens inside an engine that advances 1/64 s a frame, then compares transforms, alphas and
 * callback counts at chosen moments. The fixture supplies one UI object; a test starts tweens on
 * it, lets frames pass with runFor and reads the result. Tweens are reached through static calls
 * and returned handles, so activeCount and isTweening show whether one has been left behind. The
 * last test needs no engine: it evaluates the ease curves directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

using namespace engine;

namespace {

// Has no behaviour of its own: it serves as the owner that a completion or a value tween is bound
// to.
class Popup : public Component {};

// Starts a popup tween from its own Start, as game code does.
class PopupStarter : public Component {
  public:
    // -1 means not reached yet, so a Start or a completion that never ran cannot pass for a real
    // frame number.
    long long startFrame = -1;
    long long doneFrame = -1;
    void Start() override {
        startFrame = Time::frameCount();
        Tween::moveLocal(transform(), {1.0f, 0.0f, 0.0f}, 0.25f).onComplete(*this, [this] {
            doneFrame = Time::frameCount();
        });
    }
};

class TweenTest : public ::testing::Test {
  protected:
    // 1/64 is exact in binary, so frame times add up without rounding: 0.25 s is 16 whole frames.
    // Members are built in this order, so the engine exists before the object is created.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& item = Ui::createObject("DamageText");
    Transform& t = item.transform();
};

}  // namespace

TEST_F(TweenTest, MoveEndsExactlyOnTargetAfterItsDurationAndCompletesOnce) {
    int completions = 0;
    Tween::moveLocal(t, {120.0f, 120.0f, 0.0f}, 0.5f).onComplete([&] { ++completions; });
    Tween::scale(t, {0.7f, 0.7f, 0.0f}, 0.5f);
    engine.runFor(0.25);
    // Half the duration gives half the way: 120 x 0.5 = 60, and from scale 1 to 0.7 it gives 0.85.
    EXPECT_FLOAT_EQ(t.localPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.85f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Tween::isTweening(item));
    engine.runFor(0.25);
    // Compared exactly, not within a tolerance: the last step has to land on the target itself,
    // whatever rounding the steps before it had.
    EXPECT_EQ(t.localPosition(), (Vector3{120.0f, 120.0f, 0.0f}));
    EXPECT_EQ(t.localScale(), (Vector3{0.7f, 0.7f, 0.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::activeCount(), 0);
    // Runs on past the end, so a tween that completed a second time would be counted.
    engine.runFor(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenStartedDuringAFrameEndsItsDurationAfterThatFrame) {
    auto& starter = item.addComponent<PopupStarter>();
    engine.runFor(1.0);
    // Start runs in frame 1, and that frame does not count towards the duration: the 16 frames are
    // 2 to 17.
    ASSERT_EQ(starter.startFrame, 1);
    EXPECT_EQ(starter.doneFrame, 1 + 16);  // 0.25 s of 1/64 s frames
}

TEST_F(TweenTest, TweenWhoseTargetIsDestroyedIsDroppedSilently) {
    bool completed = false;
    TweenHandle h = Tween::moveLocal(t, {10.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] { completed = true; });
    engine.runFor(0.125);
    // The capture begins before the destruction, so a message from destroy itself would be counted
    // as well as one from the later frames.
    LogCapture log;
    engine.destroy(item);
    engine.runFor(1.0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, CompletionBoundToAGoneOwnerIsSkippedWithAWarning) {
    auto& owner = engine.createObject("Controller").addComponent<Popup>();
    bool completed = false;
    Tween::moveLocal(t, {10.0f, 0.0f, 0.0f}, 0.25f).onComplete(owner, [&] { completed = true; });
    // Only the callback's owner goes. The tween's target is another object, which is why the
    // movement still reaches 10.
    engine.destroy(owner.gameObject());
    LogCapture log;
    engine.runFor(0.5);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10.0f);  // the tween itself still ran
    EXPECT_TRUE(log.containsSubstring("Tween completion skipped"));
}

TEST_F(TweenTest, DelayAndTimeScale) {
    Tween::moveLocal(t, {64.0f, 0.0f, 0.0f}, 1.0f).setDelay(0.5f);
    GameObject& other = Ui::createObject("RealTime");
    Tween::moveLocal(other.transform(), {64.0f, 0.0f, 0.0f}, 1.0f).setIgnoreTimeScale();

    engine.runFor(0.25);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);  // still waiting
    t.setLocalPosition({32.0f, 0.0f, 0.0f});     // the start is read when the delay ends
    // At 0.75 s the delayed tween has run 0.25 s from its new start: 32 + (64 - 32) x 0.25 = 40.
    // The other began at once: 64 x 0.75 = 48.
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 48.0f);

    Time::setTimeScale(0.0f);
    engine.runFor(0.25);
    EXPECT_FLOAT_EQ(t.localPosition().x, 40.0f);                  // scaled: frozen
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 64.0f);  // real time: done
}

TEST_F(TweenTest, FadesAndCancelling) {
    auto& text = item.addComponent<Text>();
    auto& group = item.addComponent<CanvasGroup>();
    Tween::fade(text, 0.3f, 0.5f);
    TweenHandle groupFade = Tween::fade(group, 0.0f, 1.0f);
    engine.runFor(0.25);
    // The text starts opaque: half way from 1 to 0.3 is 0.65.
    EXPECT_NEAR(text.color().a, 0.65f, 1e-5f);
    groupFade.cancel();
    EXPECT_FALSE(groupFade.active());
    // Read after the cancel, so the later comparison shows that the fade stopped where it was,
    // neither jumping to its end nor going back.
    const float groupAlpha = group.alpha();
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(text.color().a, 0.3f);
    EXPECT_FLOAT_EQ(group.alpha(), groupAlpha);

    // Cancelling an object's tweens, finishing them first on request.
    int completions = 0;
    Tween::moveAnchored(*item.getComponent<RectTransform>(), {5.0f, 5.0f}, 1.0f).onComplete([&] {
        ++completions;
    });
    Tween::rotateLocal(t, {0.0f, 0.0f, 90.0f}, 1.0f);
    // Two, the move and the rotation: the text fade has already ended and the group fade was
    // cancelled. Only the move has a callback, hence one completion.
    EXPECT_EQ(Tween::cancel(item, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(item.getComponent<RectTransform>()->anchoredPosition().x, 5.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(Tween::isTweening(item));
}

TEST_F(TweenTest, ValueTweenFollowsItsEase) {
    auto& owner = item.addComponent<Popup>();
    std::vector<float> seen;
    Tween::value(owner, 0.0f, 10.0f, 0.5f, [&](float v) { seen.push_back(v); }).setEase(Ease::InQuad);
    engine.runFor(0.5);
    // One call a frame: 0.5 s x 64 = 32, with no extra call for the starting value. Index 15 is
    // therefore the 16th frame, at 0.25 s: 10 x 0.5 x 0.5 = 2.5.
    ASSERT_EQ(seen.size(), 32u);
    EXPECT_FLOAT_EQ(seen[15], 2.5f);  // half way, eased in: a quarter
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
}

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The list is kept by hand: a new ease is tested only once it is added here.
    const Ease all[] = {Ease::Linear,   Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic, Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                        Ease::InBack,   Ease::OutBack,    Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};
    for (Ease e : all) {
        EXPECT_FLOAT_EQ(evaluateEase(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(evaluateEase(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Just before the end the curve must already be close to 1, which catches an ease that
        // reaches its end value only by a jump.
        EXPECT_NEAR(evaluateEase(e, 0.999f), 1.0f, 0.05f) << static_cast<int>(e);
    }
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_FLOAT_EQ(evaluateEase(Ease::InOutQuad, 0.5f), 0.5f);
}
