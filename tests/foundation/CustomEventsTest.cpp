/*
 * Checks which event lists the component fires, in what order and after how much scaled time. Each
 * list gets a callback that appends its name to one shared vector, and the tests compare that
 * vector with the expected sequence. The callbacks have to be attached before the object wakes, or
 * the first events would be lost. The timed tests stop one frame before a limit, check that
 * nothing has happened, and then take the single frame that reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CustomEvents.h"
#include "foundation/FoundationResets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

// Binary-exact frames, so scaled seconds compare exactly.
constexpr double kFrame = 1.0 / 64.0;

class CustomEventsTest : public ::testing::Test {
  protected:
    CustomEventsTest() { registerFoundationResets(); }

    // An active object with the component; `configure` runs before it wakes.
    template <class F>
    CustomEvents& make(F configure) {
        // The object wakes when this scope ends, after configure and record have run. Outside such
        // a scope, Wake and Enabled would fire before anyone listens.
        engine::Engine::BuildScope scope(engine);
        engine::GameObject& go = engine.createObject("Events");
        CustomEvents& c = go.addComponent<CustomEvents>();
        configure(c);
        record(c);
        object = &go;
        return c;
    }

    void record(CustomEvents& c) {
        // The callback keeps the plain pointer and not a copy of the text, so the names passed in
        // must outlive the object; string literals do.
        auto add = [this](engine::CallList<>& list, const char* what) {
            list.add([this, what] { fired.push_back(what); });
        };
        add(c.WakeEvent, "Wake");
        add(c.StartedEvent, "Started");
        add(c.EnabledEvent, "Enabled");
        add(c.DisabledEvent, "Disabled");
        add(c.DestroyedEvent, "Destroyed");
        add(c.TriggerEnteredEvent, "TriggerEntered");
        add(c.EventAfterTime, "AfterTime");
        add(c.TriggerExitedEvent, "TriggerExited");
        add(c.AnimationEndEvent, "AnimationEnd");
    }

    // Steps until the scaled clock has advanced by `seconds` from now.
    void runScaled(double seconds) {
        // The tiny slack below keeps a rounding error from costing an extra frame. The scaled
        // clock must be running: at time scale 0 the target is never reached and the loop does not
        // end.
        const double target = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < target) engine.step();
    }

    // Declared before the engine: its teardown still fires the disable and destroy events.
    std::vector<std::string> fired;
    engine::Engine engine{engine::EngineOptions::atFrameTime(kFrame)};
    engine::GameObject* object = nullptr;
};

}  // namespace

TEST_F(CustomEventsTest, LifeMomentsFireInOrder) {
    make([](CustomEvents&) {});
    EXPECT_EQ(fired, (std::vector<std::string>{"Wake", "Enabled"}));
    // The first frame brings Started, and the 5 s count from there.
    engine.step();
    EXPECT_EQ(fired.back(), "Started");

    fired.clear();
    // 5 s are 320 frames of 1/64 s. This runs 319 of them, so the next single step must fire the
    // event.
    runScaled(5.0 - kFrame);
    EXPECT_TRUE(fired.empty()) << "EventAfterTime waits its 5 s";
    engine.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"AfterTime"}));
    EXPECT_TRUE(object->activeSelf()) << "DisableOrNot is off by default";

    fired.clear();
    engine.destroy(*object);
    // Destruction is carried out during the frame, and an object that is still active is disabled
    // first.
    engine.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"Disabled", "Destroyed"}));
}

TEST_F(CustomEventsTest, DisableOrNotSwitchesTheObjectOffAfterTimeToDisable) {
    make([](CustomEvents& c) {
        c.DisableOrNot = true;
        c.TimeToDisable = 3.0f;
    });
    // TimeToDisable counts from this starting frame, so 3 s, or 192 frames, follow it.
    engine.step();  // starts
    runScaled(3.0 - kFrame);
    EXPECT_TRUE(object->activeSelf());
    engine.step();
    EXPECT_FALSE(object->activeSelf());

    // Switched off before its 5 s, the object never fires EventAfterTime, even once re-enabled.
    fired.clear();
    // Ten seconds would be enough for both the 3 s and the 5 s wait. Seeing only Enabled proves
    // that neither is started again by enabling, and that Started fires once in the object's life.
    object->setActive(true);
    runScaled(10.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"Enabled"}));
}

// With the defaults the object goes off 2 s after each enabling; re-enabling restarts the countdown, and
// a frozen time scale holds it.
TEST_F(CustomEventsTest, DisableAfterEnableRestartsWithEachEnabling) {
    make([](CustomEvents& c) { c.DisableAfterEnable = true; });
    engine.step();
    // This countdown begins with the enabling at creation, before the first step. That step is
    // therefore frame 1, these are 126 more, and the next one is frame 128, which is 2 s.
    runScaled(2.0 - 2 * kFrame);
    EXPECT_TRUE(object->activeSelf());
    engine.step();
    EXPECT_FALSE(object->activeSelf()) << "2 s after the enabling at creation";

    // The second while switched off must not count: the new countdown begins at setActive and
    // needs its full 2 s, here 1 s before the freeze and 1 s after it.
    runScaled(1.0);
    object->setActive(true);
    runScaled(1.0);
    engine::Time::setTimeScale(0.0f);
    // Ten seconds' worth of frames, stepped directly because runScaled would never return while
    // the clock stands still.
    for (int i = 0; i < 640; ++i) engine.step();
    EXPECT_TRUE(object->activeSelf()) << "the countdown holds at time scale 0";
    engine::Time::setTimeScale(1.0f);
    runScaled(1.0 - kFrame);
    EXPECT_TRUE(object->activeSelf());
    engine.step();
    EXPECT_FALSE(object->activeSelf());
}

// A kinematic visitor walks into the trigger box and out again; only the exact tag counts.
TEST_F(CustomEventsTest, TriggerEventsFireOnlyForTheExactTag) {
    make([](CustomEvents&) {});
    // The visitor brings the moving body; the object itself needs only the trigger collider.
    object->addComponent<engine::BoxCollider>().setIsTrigger(true);
    struct Case {
        const char* tag;
        bool fires;
    };
    // The second row differs from the first only in the case of one letter, so the comparison has
    // to be case-sensitive.
    for (const Case& c : {Case{"Player", true}, Case{"player", false}, Case{"Enemy", false}}) {
        engine::GameObject& visitor = engine.createObject("Visitor");
        visitor.setTag(c.tag);
        visitor.transform().setPosition(engine::Vector3{5.0f, 0.0f, 0.0f});
        visitor.addComponent<engine::SphereCollider>();
        visitor.addComponent<engine::Rigidbody>().setIsKinematic(true);
        engine.runFor(0.1);
        // Drops the events of waking and starting, so that only those of the visit are compared.
        // All three visits together take about 1 s, well before the 5 s event could slip into the
        // list.
        fired.clear();

        visitor.transform().setPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
        engine.runFor(0.1);
        visitor.transform().setPosition(engine::Vector3{5.0f, 0.0f, 0.0f});
        engine.runFor(0.1);
        const std::vector<std::string> expected =
            c.fires ? std::vector<std::string>{"TriggerEntered", "TriggerExited"}
                    : std::vector<std::string>{};
        EXPECT_EQ(fired, expected) << "tag " << c.tag;
        // The visitor is removed before the next one comes, so that each case has only one body
        // near the trigger.
        engine.destroy(visitor);
        engine.step();
    }
}
