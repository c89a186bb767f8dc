// The engine's frame phases and look-ups: which components each phase calls, the per-type index behind
// findObjectOfType, and the clock.

#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

// Points at the running fixture's list and is null otherwise, in which case note() drops the
// entry.
std::vector<std::string>* g_calls = nullptr;
void note(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() { g_calls = &calls; }
    // Runs before the members are destroyed, so nothing the engine calls during its teardown is
    // noted.
    ~EngineTest() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    // 1/64 is a power of two and exact in floating point, so halving it or adding frames up brings
    // no rounding error.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
};

// ---- frame hooks -----------------------------------------------------------------------------------

class Quiet : public Component {};
class PublicUpdate : public Component {
  public:
    void Update() override { note("PublicUpdate.Update"); }
};
// The overrides are private, yet the engine still reaches them: access is checked against the type
// the call is made through, not against the override.
class PrivateHooks : public Component {
  private:
    void LateUpdate() override { note("PrivateHooks.LateUpdate"); }
    void FixedUpdate() override { note("PrivateHooks.FixedUpdate"); }
};
// Overrides nothing itself; its base does.
class InheritsUpdate : public PublicUpdate {};

TEST_F(EngineTest, EachPhaseCallsTheComponentsWhoseTypeOverridesItsHook) {
    auto& go = engine.createObject("hooks");
    go.addComponent<Quiet>();
    go.addComponent<PublicUpdate>();
    go.addComponent<PrivateHooks>();
    go.addComponent<InheritsUpdate>();
    // With a fixed step equal to the frame time, FixedUpdate appears once; a step of 1/128 would
    // put it in the list twice.
    Time::setFixedDeltaTime(1.0f / 64.0f);  // one physics step per frame
    engine.step();
    // The two Update entries come from PublicUpdate and InheritsUpdate, which runs the inherited
    // body and so notes the same text. Quiet adds nothing. The phases run fixed, normal, late,
    // whatever the order the components were added in.
    EXPECT_EQ(calls, (std::vector<std::string>{"PrivateHooks.FixedUpdate", "PublicUpdate.Update",
                                               "PublicUpdate.Update", "PrivateHooks.LateUpdate"}));
}

// ---- look-ups by type ------------------------------------------------------------------------------

class Marker : public Component {
  public:
    int id = 0;
};
// A query for Marker finds this type too, but a query for SpecialMarker does not find a plain
// Marker.
class SpecialMarker : public Marker {};

TEST_F(EngineTest, FindObjectOfTypeFollowsObjectOrderThenAuthoringOrder) {
    auto& first = engine.createObject("first");
    auto& second = engine.createObject("second");
    auto& onSecond = second.addComponent<Marker>();
    onSecond.id = 2;
    // Added later, but to the older object: it comes first.
    auto& onFirst = first.addComponent<SpecialMarker>();
    onFirst.id = 1;
    EXPECT_EQ(engine.findObjectOfType<Marker>(), &onFirst);
    EXPECT_EQ(engine.findObjectOfType<SpecialMarker>(), &onFirst);
    const auto all = engine.findObjectsOfType<Marker>();
    // Fatal on purpose: the next lines index into the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, 1);
    EXPECT_EQ(all[1]->id, 2);

    first.setActive(false);
    EXPECT_EQ(engine.findObjectOfType<Marker>(), &onSecond) << "inactive objects are skipped";
    EXPECT_EQ(engine.findObjectOfType<Marker>(true), &onFirst) << "unless asked for";
    // The one SpecialMarker sits on the inactive object, and the active plain Marker does not
    // qualify.
    EXPECT_EQ(engine.findObjectOfType<SpecialMarker>(), nullptr);
}

TEST_F(EngineTest, FindObjectOfTypeSeesComponentsGoAndATypeComeBack) {
    auto& a = engine.createObject("a");
    auto& marker = a.addComponent<SpecialMarker>();
    EXPECT_EQ(engine.findObjectOfType<Marker>(), &marker);
    engine.destroy(marker);
    // The component is skipped as soon as it is marked, before the frame that removes it.
    EXPECT_EQ(engine.findObjectOfType<Marker>(), nullptr) << "a removed component is not found";
    engine.step();
    EXPECT_EQ(engine.findObjectOfType<Marker>(), nullptr);
    // The type's list is empty now; a new member must still be found through the cached query.
    auto& again = engine.createObject("b").addComponent<SpecialMarker>();
    EXPECT_EQ(engine.findObjectOfType<Marker>(), &again);
    // This time the whole object is destroyed, and the component must leave the index with it. The
    // check below includes inactive objects, so it would show one that was merely hidden.
    engine.destroy(again.gameObject());
    engine.step();
    EXPECT_TRUE(engine.findObjectsOfType<Marker>(true).empty());
}

TEST_F(EngineTest, ObjectsMarkedForDestructionAreFoundUntilTheFrameEndsOnlyWhenAskedFor) {
    auto& kept = engine.createObject("kept").addComponent<Marker>();
    auto& going = engine.createObject("going").addComponent<Marker>();
    engine.destroy(going.gameObject());
    EXPECT_EQ(engine.findObjectsOfType<Marker>(), std::vector<Marker*>{&kept});
    // The first argument still leaves inactive objects out; the second adds those marked but not
    // yet removed, in the usual object order.
    EXPECT_EQ(engine.findObjectsOfType<Marker>(false, MarkedForDestruction::Include),
              (std::vector<Marker*>{&kept, &going}));
    engine.step();
    // After the step the marked object is really gone, so even the inclusive query no longer lists
    // it.
    EXPECT_EQ(engine.findObjectsOfType<Marker>(false, MarkedForDestruction::Include),
              std::vector<Marker*>{&kept});
}

// ---- copies of live objects -----------------------------------------------------------------------

class Stats : public Component {
  public:
    int hitPoints = 100;
    std::string label;
    Ref<GameObject> target;
    // Tells a copied value from a fresh one: the original wakes to 1, the copy takes over that 1
    // and its own Awake makes it 2.
    int awakes = 0;
    void Awake() override {
        ++awakes;
        // The handler captures this, so each instance has to register its own. One carried over
        // from the original would take hit points from the original.
        answerMessage("Hit", [this](const MessageArg&) { --hitPoints; });
    }
};
// Holds something that cannot be copied: the copy goes without it.
class Unique : public Component {
  public:
    // A unique_ptr member removes the class's copy constructor, which is what makes the component
    // impossible to copy.
    std::unique_ptr<int> value = std::make_unique<int>(1);
};

TEST_F(EngineTest, InstantiatingALiveObjectCopiesItsTreeAndItsComponentsValues) {
    GameObject& body = engine.createObject("Body");
    body.setTag("Player");
    body.transform().setPosition({1.0f, 2.0f, 3.0f});
    GameObject& spine = engine.createObject("Spine", &body.transform());
    spine.setLayer(9);
    spine.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
    GameObject& hidden = engine.createObject("Hidden", &spine.transform());
    hidden.setActive(false);
    auto& stats = spine.addComponent<Stats>();
    stats.hitPoints = 42;
    stats.label = "spine";
    // Points at an object inside the tree being copied, to see whether the copy's handle moves to
    // the copied child. It does not.
    stats.target = Ref<GameObject>(&hidden);
    body.addComponent<Unique>();
    engine.step();

    LogCapture log;
    // The position given here replaces the root's (1, 2, 3); children keep their local offsets.
    GameObject* copy = engine.instantiate(body, {10.0f, 0.0f, 0.0f}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    // The component is left out with a warning that names both object and type, and the rest of
    // the copy goes ahead.
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "Copy of \"Body\": Unique cannot be copied; the copy goes without it"));
    EXPECT_EQ(copy->name(), "Body");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->getComponent<Unique>(), nullptr);
    EXPECT_EQ(copy->transform().position(), (Vector3{10.0f, 0.0f, 0.0f}));
    Transform* copiedSpine = copy->transform().find("Spine");
    ASSERT_NE(copiedSpine, nullptr);
    EXPECT_EQ(copiedSpine->gameObject().layer(), 9);
    // The new root (10, 0, 0) plus the local offset (0, 1.5, 0). The original spine stands at (1,
    // 3.5, 3).
    EXPECT_EQ(copiedSpine->position(), (Vector3{10.0f, 1.5f, 0.0f}));
    Transform* copiedHidden = copy->transform().find("Spine/Hidden");
    ASSERT_NE(copiedHidden, nullptr);
    // The object's own active flag is copied, so a hidden child stays hidden.
    EXPECT_FALSE(copiedHidden->gameObject().activeSelf());

    auto* copiedStats = copiedSpine->gameObject().getComponent<Stats>();
    ASSERT_NE(copiedStats, nullptr);
    ASSERT_NE(copiedStats, &stats);
    EXPECT_EQ(copiedStats->hitPoints, 42);
    EXPECT_EQ(copiedStats->label, "spine");
    EXPECT_EQ(copiedStats->target.get(), &hidden) << "handles keep naming what the original names";
    EXPECT_EQ(copiedStats->awakes, 2) << "the copy wakes as a fresh component, before instantiate returns";

    // The copy answers on its own: its Awake registered its names for itself.
    copiedSpine->gameObject().sendMessage("Hit");
    // One hit takes the copy from 42 to 41, and the original stays at 42.
    EXPECT_EQ(copiedStats->hitPoints, 41);
    EXPECT_EQ(stats.hitPoints, 42);
}

TEST_F(EngineTest, ACopyUnderItsOriginalDoesNotCopyItself) {
    GameObject& model = engine.createObject("Model");
    engine.createObject("Arm", &model.transform());
    // The copy becomes a child of the very object being copied, so the children to copy must be
    // those present before it was attached.
    GameObject* copy = engine.instantiate(model, &model.transform());
    ASSERT_NE(copy, nullptr);
    // The model now has Arm and the copy, while the copy has just its own Arm. Had it picked
    // itself up, it would have 2.
    EXPECT_EQ(model.transform().childCount(), 2);
    EXPECT_EQ(copy->transform().childCount(), 1);
    engine.destroy(model);
    LogCapture log;
    // No step has run since destroy(), so the model still exists; the mark alone makes the engine
    // return null and log one error.
    EXPECT_EQ(engine.instantiate(model), nullptr) << "an object marked for destruction is not copied";
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

// ---- the clock -------------------------------------------------------------------------------------

TEST_F(EngineTest, SmoothedFrameTimeFollowsATimeScaleChangeAtOnce) {
    // Thirty equal frames let the average settle on the real frame time before the scale changes.
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 1.0f / 64.0f);
    Time::setTimeScale(0.5f);
    engine.step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 128.0f);
    // An average over already scaled frames would still lie between 1/128 and 1/64 after a single
    // step. The exact 1/128 shows that the new scale applies to the whole smoothed value.
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 1.0f / 128.0f);
    Time::setTimeScale(0.0f);
    engine.step();
    // At scale 0 the smoothed time drops to zero in the same frame and does not fade out.
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.0f);
}

}  // namespace
}  // namespace engine
