/*
 * Runs the same tests over the five Zorvek singleton bases, split by how long an instance lives.
 * With the run-long bases, the first instance to wake survives scene loads and a later one removes
 * its own object. With the per-scene bases, the first one claims the static reference, a second is
 * left alone, and the claim ends with the scene. A minimal component type stands in for each base,
 * and typed tests repeat the bodies for it.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationResets.h"
#include "foundation/ZorvekSingleton.h"
#include "foundation/ZorvekSingletonInternal.h"
#include "foundation/ZorvekSingletonPro.h"
#include "foundation/ZorvekSingletonScene.h"
#include "foundation/ZorvekSingletonScenePro.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace zorvek_test {

// One component type per base; the expected object name is written out, not derived.
class RunLongPlain : public Zorvek::Singleton<RunLongPlain> {
  public:
    static constexpr const char* kName = "RunLongPlain";
};
class RunLongPro : public Zorvek::SingletonPro<RunLongPro> {
  public:
    static constexpr const char* kName = "RunLongPro";
};
class PerScenePlain : public Zorvek::SingletonScene<PerScenePlain> {};
class PerScenePro : public Zorvek::SingletonScenePro<PerScenePro> {};
class PerSceneInternal : public Zorvek::SingletonInternal<PerSceneInternal> {};

}  // namespace zorvek_test

namespace {

const char* kSceneA = "Test/ZorvekA";
const char* kSceneB = "Test/ZorvekB";

template <class T>
class ZorvekTest : public ::testing::Test {
  protected:
    // Both scenes are registered with empty builders, so the objects found after a load are those
    // the test created or those that were kept.
    ZorvekTest() {
        registerFoundationResets();
        engine::SceneManager::addScene(kSceneA, [] {});
        engine::SceneManager::addScene(kSceneB, [] {});
    }
    engine::Engine engine;
};

// Both groups share one fixture, but a typed suite is registered under its fixture's name. The
// alias gives each group a name and a type list of its own.
template <class T>
using RunLongBase = ZorvekTest<T>;
using RunLongTypes = ::testing::Types<zorvek_test::RunLongPlain, zorvek_test::RunLongPro>;
TYPED_TEST_SUITE(RunLongBase, RunLongTypes);

template <class T>
using PerSceneBase = ZorvekTest<T>;
using PerSceneTypes =
    ::testing::Types<zorvek_test::PerScenePlain, zorvek_test::PerScenePro, zorvek_test::PerSceneInternal>;
TYPED_TEST_SUITE(PerSceneBase, PerSceneTypes);

}  // namespace

TYPED_TEST(RunLongBase, FirstToWakeIsKeptAndALaterOneRemovesItself) {
    // The fixture depends on the type parameter, so its members must be reached through this->.
    engine::Engine& e = this->engine;
    e.loadSceneNow(kSceneA);
    engine::GameObject& a = e.createObject("a");
    TypeParam& first = a.addComponent<TypeParam>();
    engine::GameObject& b = e.createObject("b");
    b.addComponent<TypeParam>();
    // The later instance gives way at wake, but its object is gone only once a frame has
    // completed. The whole object "b" disappears, not just its component.
    e.step();

    EXPECT_EQ(e.findObject("b"), nullptr);
    EXPECT_EQ(TypeParam::Instance(), &first);
    e.loadSceneNow(kSceneB);
    e.step();
    EXPECT_EQ(TypeParam::Instance(), &first) << "survives the scene load";
}

TYPED_TEST(RunLongBase, AccessorCreatesAnObjectNamedAfterTheTypeWithoutNamespace) {
    TypeParam* created = TypeParam::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), TypeParam::kName);
    EXPECT_TRUE(created->gameObject().isPersistent()) << "kept by its own wake rule";
    EXPECT_EQ(TypeParam::Instance(), created);
}

TYPED_TEST(PerSceneBase, ASecondNeitherReplacesNorRemovesItselfAndTheNextSceneClaimsAfresh) {
    engine::Engine& e = this->engine;
    e.loadSceneNow(kSceneA);
    TypeParam& first = e.createObject("first").addComponent<TypeParam>();
    e.createObject("second").addComponent<TypeParam>();
    e.step();
    // Reading the static reference directly shows who holds the claim without going through the
    // accessor.
    EXPECT_EQ(TypeParam::instance.get(), &first);
    EXPECT_NE(e.findObject("second"), nullptr);
    EXPECT_FALSE(first.gameObject().isPersistent());

    e.loadSceneNow(kSceneB);
    e.step();
    EXPECT_EQ(TypeParam::instance.get(), nullptr) << "gone with its scene";
    TypeParam& next = e.createObject("next").addComponent<TypeParam>();
    // No frame runs between adding the component and this check, so the claim is made as soon as
    // the component is added.
    EXPECT_EQ(TypeParam::instance.get(), &next);
}
