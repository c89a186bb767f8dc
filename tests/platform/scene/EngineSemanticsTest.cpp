#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

void record(const std::string& tag, const char* hook) {
    if (g_events) g_events->push_back(tag + "." + hook);
}

// Logs its hooks and keeps a routine that logs one line per frame.
class Ticker : public Component {
  public:
    std::string tag = "t";
    void Start() override { record(tag, "Start"); }
    void OnDisable() override { record(tag, "OnDisable"); }
    void OnDestroy() override { record(tag, "OnDestroy"); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            record(tag, "tick");
        }
    }
};

class EngineSemanticsTest : public ::testing::Test {
  protected:
    EngineSemanticsTest() { g_events = &events; }
    ~EngineSemanticsTest() override { g_events = nullptr; }
    std::vector<std::string> only(const std::string& tag) const {
        std::vector<std::string> out;
        for (auto& e : events) {
            if (e.rfind(tag + ".", 0) == 0) out.push_back(e);
        }
        return out;
    }
    std::vector<std::string> events;
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
};

}  // namespace

// A child picked up elsewhere after its parent was destroyed (an arrow pulled out of a dying dinosaur)
// still goes with the parent: it hears its disable and destroy, its routine ends, and it does not linger
// in its new parent's child list.
TEST_F(EngineSemanticsTest, ChildMovedOutOfADestroyedParentStillGoesCleanly) {
    auto& dino = engine.createObject("dino");
    auto& arrow = engine.createObject("arrow", &dino.transform());
    auto& quiver = engine.createObject("quiver");
    auto& t = arrow.addComponent<Ticker>();
    t.tag = "arrow";
    auto tick = t.startRoutine(t.Tick());
    Ref<GameObject> arrowRef(arrow);
    engine.step();
    events.clear();

    engine.destroy(dino);
    arrow.transform().setParent(&quiver.transform());
    engine.step();

    EXPECT_FALSE(arrowRef);
    EXPECT_FALSE(tick.running()) << "the routine ends with its host";
    EXPECT_EQ(quiver.transform().childCount(), 0);
    // Its routine still has this frame, as for any object destroyed with its parent.
    EXPECT_EQ(only("arrow"), (std::vector<std::string>{"arrow.tick", "arrow.OnDisable", "arrow.OnDestroy"}));
    engine.runFrames(3);  // nothing may resume on the freed host
    EXPECT_EQ(only("arrow").size(), 3u);
}

// Something a dying object's hooks put under it (a last spark parented to the body) goes with it
// instead of outliving its parent.
TEST_F(EngineSemanticsTest, ObjectCreatedUnderADyingObjectByItsHooksGoesWithIt) {
    struct Sparks : Component {
        bool inDisable = false;
        Ref<GameObject> spark;
        void spawn() {
            spark = Ref<GameObject>(
                &engine::GameObject::create("spark", Vector3{}, Quaternion::identity(), &transform()));
        }
        void OnDisable() override {
            if (inDisable) spawn();
        }
        void OnDestroy() override {
            if (!inDisable) spawn();
        }
    };
    for (bool inDisable : {true, false}) {
        SCOPED_TRACE(inDisable ? "spawned in OnDisable" : "spawned in OnDestroy");
        auto& body = engine.createObject("body");
        auto& s = body.addComponent<Sparks>();
        s.inDisable = inDisable;
        Ref<Sparks> sparks(s);
        engine.step();
        engine.destroy(body);
        engine.step();
        ASSERT_FALSE(sparks);
        EXPECT_EQ(engine.findObject("spark"), nullptr);
        EXPECT_TRUE(engine.allObjects().empty());
    }
}

// Whatever the old scene's destroy hooks spawn (loot dropped by an enemy) belongs to the old scene and
// is gone with it; only kept objects and the new scene's own remain.
TEST_F(EngineSemanticsTest, ObjectsSpawnedWhileTheOldSceneUnloadsDoNotReachTheNewScene) {
    struct DropsLoot : Ticker {
        void OnDestroy() override {
            Ticker::OnDestroy();
            engine::GameObject::create("loot").addComponent<Ticker>().tag = "loot";
        }
    };
    SceneManager::addScene("SemanticsArena",
                           [] { engine::GameObject::create("enemy").addComponent<DropsLoot>(); });
    SceneManager::addScene("SemanticsMenu", [] { engine::GameObject::create("menu"); });
    engine.loadSceneNow("SemanticsArena");
    engine.step();
    SceneManager::loadScene("SemanticsMenu");
    engine.step();
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "SemanticsMenu");
    EXPECT_EQ(engine.findObject("loot"), nullptr);
    EXPECT_NE(engine.findObject("menu"), nullptr);
    EXPECT_EQ(only("loot"), (std::vector<std::string>{"loot.OnDisable", "loot.OnDestroy"}))
        << "the loot goes with the old scene and never starts in the new one";
}

// Starts form a phase like any other: per-type priority first, creation order among equals.
TEST_F(EngineSemanticsTest, StartsFollowTypePriorityThenCreationOrder) {
    struct Early : Ticker {
        int executionOrder() const override { return -10; }
    };
    struct Late : Ticker {
        int executionOrder() const override { return 10; }
    };
    auto& go = engine.createObject("rig");
    go.addComponent<Late>().tag = "late";
    go.addComponent<Ticker>().tag = "mid1";
    engine.createObject("other").addComponent<Early>().tag = "early";
    go.addComponent<Ticker>().tag = "mid2";
    engine.step();
    EXPECT_EQ(events, (std::vector<std::string>{"early.Start", "mid1.Start", "mid2.Start", "late.Start"}));
}
