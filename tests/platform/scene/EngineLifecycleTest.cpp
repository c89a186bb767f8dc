/*
 * Pins down the order in which the engine calls component hooks, from waking to destruction,
 * including scene loads, pause, quit and exceptions. Recorder components append each hook to the
 * fixture's event list through a global pointer, and the tests compare that list after creating
 * objects or stepping frames. Clearing the list between steps limits a comparison to what happened
 * since. Creation and activation wake components at once, while Start, updates and destruction
 * wait for step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

// Set while a LifecycleTest exists and null otherwise, so a hook that runs outside that time logs
// nothing.
std::vector<std::string>* g_events = nullptr;

// Records every hook it receives as "<tag>.<Hook>".
class Recorder : public Component {
  public:
    // A test can set the tag only after addComponent returns, so hooks that ran inside that call
    // are logged under "r".
    std::string tag = "r";
    void Awake() override { log("Awake"); }
    void OnEnable() override { log("OnEnable"); }
    void Start() override { log("Start"); }
    void Update() override { log("Update"); }
    void LateUpdate() override { log("LateUpdate"); }
    void OnDisable() override { log("OnDisable"); }
    void OnDestroy() override { log("OnDestroy"); }

  private:
    void log(const char* hook) {
        if (g_events) g_events->push_back(tag + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() { g_events = &events; }
    // The pointer is cleared before the members go, so hooks run by the engine's own teardown are
    // not recorded.
    ~LifecycleTest() override { g_events = nullptr; }
    std::vector<std::string> events;
    // The dot is part of the prefix, so asking for "a" does not also match events tagged "ab".
    // Order is kept.
    std::vector<std::string> only(const std::string& tag) const {
        std::vector<std::string> out;
        for (auto& e : events) {
            if (e.rfind(tag + ".", 0) == 0) out.push_back(e);
        }
        return out;
    }
    // Declared after the event list and therefore destroyed before it.
    Engine engine;
};

}  // namespace

TEST_F(LifecycleTest, WakeAndEnableRunInsideCreationStartBeforeFirstUpdate) {
    auto& go = engine.createObject("a");
    go.addComponent<Recorder>().tag = "a";  // tag is set after Awake/OnEnable ran with the default
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    events.clear();
    engine.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    events.clear();
    engine.step();
    // Start is missing from the second frame: it runs once.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateTreeWakesAfterBuilderAndBeforeAnyStart) {
    ObjectTemplate t{"Test/Tree", true, [](GameObject& root) {
                         // Unlike plain creation, the tag is in place before Awake, because waking
                         // waits for the builder to finish. That is why the events below read
                         // "root" and "child" and not "r".
                         root.addComponent<Recorder>().tag = "root";
                         auto& child = GameObject::create("child");
                         child.transform().setParent(&root.transform(), false);
                         child.addComponent<Recorder>().tag = "child";
                         EXPECT_TRUE(g_events->empty()) << "nothing wakes while the builder runs";
                     }};
    engine.instantiate(t, Vector3{1, 2, 3}, Quaternion::identity());
    // The parent finishes both Awake and OnEnable before the child begins.
    EXPECT_EQ(events,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    events.clear();
    engine.step();
    EXPECT_EQ(events[0], "root.Start");
    EXPECT_EQ(events[1], "child.Start");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentStartsWhenEnabled) {
    auto& go = engine.createObject("a");
    // The object must be inactive before the component is added; on an active one, Awake would
    // already run inside addComponent.
    go.setActive(false);
    auto& r = go.addComponent<Recorder>();
    r.tag = "a";
    engine.step();
    EXPECT_TRUE(events.empty());
    go.setActive(true);
    // Both hooks run inside setActive, without waiting for a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();

    // The component is awake but has not started yet, so its Start is still owed when it is
    // enabled again.
    r.setEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable"}));
    events.clear();
    engine.step();
    EXPECT_TRUE(events.empty()) << "a disabled component neither starts nor updates";
    r.setEnabled(true);
    engine.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmpty) {
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent.transform());
    auto& rc = child.addComponent<Recorder>();
    rc.tag = "child";
    // Handles test true while their object exists and false once it is gone, so they can be
    // checked after the references above have died.
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> compRef(rc);
    engine.step();
    events.clear();

    engine.destroy(parent);
    engine.destroy(parent);  // twice does nothing
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(parent.transform().childCount(), 1) << "stays in the hierarchy until the end of the frame";
    EXPECT_TRUE(events.empty());
    engine.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(compRef);
    // The component was never destroyed directly: it goes because its object's parent does. Update
    // and LateUpdate would show up here if marking did not stop them.
    EXPECT_EQ(only("child"), (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}))
        << "no further updates once marked, then disable and destroy";
    EXPECT_EQ(engine.findObject("child"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    auto& go = engine.createObject("a");
    Ref<GameObject> ref(go);
    engine.destroy(go, 0.5f);
    engine.runFor(0.45);
    EXPECT_TRUE(ref);
    // 0.45 s is short of the 0.5 s delay; together with this 0.1 s it is 0.55 s, which is past it.
    engine.runFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentDestroyedInItsCreationFrameNeverRuns) {
    auto& go = engine.createObject("a");
    auto& r = go.addComponent<Recorder>();
    r.tag = "x";
    engine.destroy(r);
    engine.step();
    // Awake and OnEnable did run inside addComponent, but under the default tag, so the filter
    // drops them. OnDisable and OnDestroy still come to match them, with no Start or update in
    // between.
    EXPECT_EQ(only("x"), (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_EQ(go.getComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    struct Late : Recorder {
        int executionOrder() const override { return 10; }
    };
    struct Early : Recorder {
        int executionOrder() const override { return -10; }
    };
    // Created in the reverse of the expected order, so creation order alone could not pass. A
    // lower executionOrder runs first, and the plain Recorder's default falls between -10 and 10.
    engine.createObject("a").addComponent<Late>().tag = "late";
    engine.createObject("b").addComponent<Recorder>().tag = "mid";
    engine.createObject("c").addComponent<Early>().tag = "early";
    engine.step();
    events.clear();
    engine.step();
    // A phase runs through all components before the next begins, so no LateUpdate comes ahead of
    // another component's Update.
    EXPECT_EQ(events, (std::vector<std::string>{"early.Update", "mid.Update", "late.Update",
                                                "early.LateUpdate", "mid.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndDestroysTheRest) {
    SceneManager::addScene("TestSceneA", [] { GameObject::create("fromA"); });
    SceneManager::addScene("TestSceneB", [] { GameObject::create("fromB"); });
    // This variant loads at once, so the scene's object can be looked up without a step.
    engine.loadSceneNow("TestSceneA");
    auto& kept = engine.createObject("kept");
    engine.dontDestroyOnLoad(kept);
    Ref<GameObject> fromA(engine.findObject("fromA"));
    ASSERT_TRUE(fromA);

    LogCapture capture;
    // An unknown name is reported in the log, and the active scene stays as it is.
    engine.loadScene("NoSuchScene");
    EXPECT_TRUE(capture.containsSubstring("unknown scene"));
    engine.loadScene("TestSceneB");
    EXPECT_EQ(engine.activeSceneName(), "TestSceneA") << "the load takes effect at the end of the frame";
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "TestSceneB");
    // The old scene's object is gone, while "kept" survives because it was marked before the load.
    EXPECT_FALSE(fromA);
    EXPECT_NE(engine.findObject("fromB"), nullptr);
    EXPECT_NE(engine.findObject("kept"), nullptr);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachEveryComponent) {
    struct AppListener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& kept = engine.createObject("kept");
    engine.dontDestroyOnLoad(kept);
    auto& l = kept.addComponent<AppListener>();
    engine.setApplicationPaused(true);
    engine.setApplicationPaused(false);
    engine.quit();
    // No step is run: pause, resume and quit reach the component inside the calls themselves.
    EXPECT_EQ(l.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder and of equal priority, so it updates first; an exception that
    // escaped the hook would cut the recorder's update off.
    engine.createObject("t").addComponent<Thrower>();
    auto& r = engine.createObject("r").addComponent<Recorder>();
    r.tag = "after";
    LogCapture capture;
    engine.step();
    EXPECT_TRUE(capture.containsSubstring("boom"));
    EXPECT_EQ(only("after").size(), 3u);  // Start, Update, LateUpdate still ran
}

TEST_F(LifecycleTest, AComponentDestroyedThenItsObjectInTheSameFrameIsDestroyedOnce) {
    // The component's OnDestroy destroys its own object: the object goes in the same pass, and the
    // component hears OnDestroy only once.
    struct TakesObjectAlong : Recorder {
        void OnDestroy() override {
            // Logs first, so a second OnDestroy would show up as an extra event.
            Recorder::OnDestroy();
            engine::destroy(gameObject());
        }
    };
    auto& go = engine.createObject("a");
    auto& c = go.addComponent<TakesObjectAlong>();
    c.tag = "c";
    Ref<GameObject> ref(go);
    engine.step();
    events.clear();
    engine.destroy(c);
    engine.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(only("c"), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}
