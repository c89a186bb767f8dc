/*
 * Drives coroutine routines on an engine with a fixed frame time and checks when each kind of wait
 * resumes. A host component's routines append words to a log as they pass their waits, and the
 * tests compare that log after stepping the engine. They also cover how routines end, through
 * handles, names, deactivation or an exception, and the delayed calls that sit beside them on the
 * same component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

// Each routine logs around its waits, so the order and number of entries show exactly how far it
// got.
class Host : public Component {
  public:
    std::vector<std::string> log;
    Routine Scaled(float s) {
        log.push_back("begin");
        co_await WaitForSeconds(s);
        log.push_back("scaled");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            log.push_back("frame");
        }
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await WaitForSeconds(0.1f);
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        // Awaiting another routine suspends this one until the child has finished; the child's
        // first part runs at once, inside the same start call.
        co_await Child();
        log.push_back("parent-end");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

// The host is created from the engine, so the engine member has to stay declared before it.
class RoutineTest : public ::testing::Test {
  protected:
    // Binary-exact frames keep the time arithmetic exact.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    Host& host = engine.createObject("host").addComponent<Host>();
};

}  // namespace

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndScaledWaitResumesOnTime) {
    host.startRoutine(host.Scaled(0.5f));
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    engine.runFrames(31);  // 31/64 s < 0.5 s
    EXPECT_EQ(host.log.size(), 1u);
    engine.step();  // 32/64 = 0.5 s
    EXPECT_EQ(host.log.back(), "scaled");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealAndFrameWaitsRunOn) {
    Time::setTimeScale(0.0f);
    host.startRoutine(host.Scaled(0.25f));
    host.startRoutine(host.Real(0.25f));
    host.startRoutine(host.Frames(2));
    engine.runFor(1.0);
    // Scaled time stands still, so "scaled" is missing after a full second; the frame waits end on
    // frames 1 and 2, and the real wait after 0.25 * 64 = 16 frames.
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin", "frame", "frame", "real"}));
    Time::setTimeScale(1.0f);
    engine.runFor(0.25);
    EXPECT_EQ(host.log.back(), "scaled");
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrameEvenAtTimeScaleZero) {
    Time::setTimeScale(0.0f);
    host.startRoutine(host.Scaled(0.0f));
    // A wait of zero seconds still suspends, so nothing more is logged inside startRoutine.
    EXPECT_EQ(host.log.size(), 1u);
    engine.step();
    EXPECT_EQ(host.log.back(), "scaled");
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
    host.startRoutine(host.Parent());
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // The child's 0.1 s is no multiple of 1/64 s: 6 frames give about 0.094 s, so it resumes on
    // the 7th at about 0.109 s, well within this run.
    engine.runFor(0.2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, RoutinesEndForGoodWhenTheirObjectIsDeactivatedNotWhenTheComponentIsDisabled) {
    auto h = host.startRoutine(host.Frames(100));
    host.setEnabled(false);
    engine.step();
    EXPECT_EQ(host.log.size(), 1u) << "disabling only the host component does not stop it";
    EXPECT_TRUE(h.running());
    host.gameObject().setActive(false);
    // The routine is gone as soon as setActive(false) returns, without a frame in between.
    EXPECT_FALSE(h.running());
    host.gameObject().setActive(true);
    engine.runFrames(5);
    EXPECT_EQ(host.log.size(), 1u) << "no resumption on reactivation";
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    auto a = host.startRoutine("A", host.Frames(100));
    // Two routines may share a name, and stopping by that name ends both, which takes the count
    // from 3 to 1.
    host.startRoutine("B", host.Frames(100));
    host.startRoutine("B", host.Frames(100));
    EXPECT_EQ(host.runningRoutineCount(), 3);
    host.stopRoutine("B");
    EXPECT_EQ(host.runningRoutineCount(), 1);
    EXPECT_TRUE(a);
    host.stopRoutine(a);
    EXPECT_FALSE(a) << "a handle reads empty once its routine was stopped";
    host.startRoutine(host.Frames(100));
    host.stopAllRoutines();
    EXPECT_EQ(host.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    host.gameObject().setActive(false);
    // Capturing starts after the deactivation, so the one warning counted comes from the refused
    // start.
    LogCapture capture;
    auto h = host.startRoutine(host.Frames(1));
    EXPECT_FALSE(h);
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
    LogCapture capture;
    auto h = host.startRoutine("T", host.Throws());
    engine.step();
    EXPECT_FALSE(h);
    EXPECT_TRUE(capture.containsSubstring("routine failed"));
}

TEST_F(RoutineTest, DelayedCallsOnceRepeatingAndCancelled) {
    int once = 0, rep = 0;
    host.invoke("Once", 0.0f, [&] { ++once; });
    EXPECT_EQ(once, 0) << "a delay of 0 runs next frame";
    engine.step();
    EXPECT_EQ(once, 1);
    // First delay and interval are both 0.25 s, so one second holds calls at 0.25, 0.5, 0.75 and
    // 1.0.
    host.invokeRepeating("Rep", 0.25f, 0.25f, [&] { ++rep; });
    EXPECT_TRUE(host.isInvoking("Rep"));
    engine.runFor(1.0);
    EXPECT_EQ(rep, 4);
    host.cancelInvoke("Rep");
    engine.runFor(1.0);
    EXPECT_EQ(rep, 4);
    EXPECT_FALSE(host.isInvoking("Rep"));
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string>& log = host.log;
    struct Late : Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    engine.createObject("late").addComponent<Late>().log = &log;
    // The captures live in the lambda object and not in the coroutine, so the lambda must outlive
    // the routine; calling a temporary lambda here would leave the references dangling.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        log.push_back("until");
        co_await WaitForEndOfFrame{};
        log.push_back("eof");
    };
    host.startRoutine(waiter());
    engine.runFrames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "until"), 0);
    log.clear();
    flag = true;
    engine.step();
    // Within one frame the condition is polled before LateUpdate, and the end-of-frame wait
    // resumes after it.
    EXPECT_EQ(log, (std::vector<std::string>{"until", "late", "eof"}));
}

TEST_F(RoutineTest, AMessageNamingARoutineStartsItUnderThatName) {
    // The callback builds a new routine for each message, since a finished or stopped one cannot
    // run again.
    host.exposeRoutine("Reload", [this] { return host.Scaled(0.25f); });
    host.gameObject().sendMessage("Reload");
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(host.runningRoutineCount(), 1);
    host.stopRoutine("Reload");  // started under the name it was sent by
    EXPECT_EQ(host.runningRoutineCount(), 0);
    host.gameObject().sendMessage("Reload");
    engine.runFrames(16);
    // The first run was stopped during its wait and left only "begin"; the second got its 16
    // frames, 16/64 = 0.25 s, and finished.
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin", "begin", "scaled"}));
}
