/*
 * Builds small object hierarchies in an engine and checks how look-ups, messages and transforms
 * behave along parent links. The first test walks one chain both ways and sends messages by name.
 * The second compares world version numbers before and after moves, because a transform's version
 * has to change when its world pose does, whether or not anyone read the pose in between.
 */
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

using namespace engine;

TEST(GameObjectTest, LookupsAndMessages) {
    Engine engine;
    // Counts its calls through a handler that ignores the argument, so one handler serves messages
    // sent with and without a value.
    struct Usable : Component {
        int picked = 0;
        Usable() {
            answerMessage("PickUpItem", [this](const MessageArg&) { ++picked; });
        }
    };
    auto& root = engine.createObject("root");
    auto& mid = engine.createObject("mid", &root.transform());
    auto& leaf = engine.createObject("leaf", &mid.transform());
    auto& u = root.addComponent<Usable>();
    leaf.setTag("Player");
    // The path starts below the transform it is called on, so root's own name is not part of it.
    EXPECT_EQ(root.transform().find("mid/leaf"), &leaf.transform());
    EXPECT_EQ(leaf.getComponentInParent<Usable>(), &u);
    EXPECT_EQ(root.getComponentInChildren<Usable>(), &u);
    EXPECT_EQ(engine.findObjectWithTag("Player"), &leaf);
    EXPECT_EQ(engine.findObjectOfType<Usable>(), &u);

    leaf.sendMessage("PickUpItem");
    EXPECT_EQ(u.picked, 0) << "plain messages reach only the object itself";
    leaf.sendMessageUpwards("PickUpItem", 5);
    EXPECT_EQ(u.picked, 1) << "upwards reaches ancestors; a parameterless handler takes an argument";
    leaf.sendMessage("Unanswered");  // no receiver is fine

    // leaf itself is never switched off; its inactive ancestor is enough to hide it.
    mid.setActive(false);
    EXPECT_EQ(engine.findObject("leaf"), nullptr) << "look-ups see active objects only";
}

TEST(GameObjectTest, WorldVersionsFollowEveryChangeAboveAndNoneBelow) {
    // root > arm > hand: a change anywhere above a transform gives it a new version (also a second change
    // while its world pose is still stale), a change below leaves it alone, and world poses stay right.
    Engine e;
    GameObject& root = e.createObject("root");
    GameObject& arm = e.createObject("arm", &root.transform());
    GameObject& hand = e.createObject("hand", &arm.transform());
    arm.transform().setLocalPosition({0, 1, 0});
    hand.transform().setLocalPosition({0, 0, 1});
    EXPECT_EQ(hand.transform().position(), Vector3(0, 1, 1));
    Transform& t = hand.transform();
    auto version = t.worldVersion();
    const auto rootVersion = root.transform().worldVersion();
    t.setLocalPosition({0, 0, 2});
    EXPECT_NE(t.worldVersion(), version);
    EXPECT_EQ(root.transform().worldVersion(), rootVersion);
    version = t.worldVersion();
    root.transform().setPosition({5, 0, 0});
    EXPECT_NE(t.worldVersion(), version);
    version = t.worldVersion();
    root.transform().setPosition({6, 0, 0});  // the hand's pose was never read in between
    EXPECT_NE(t.worldVersion(), version);
    // Summed down the chain: (6,0,0) + (0,1,0) + (0,0,2).
    EXPECT_EQ(t.position(), Vector3(6, 1, 2));
    version = t.worldVersion();
    EXPECT_EQ(t.worldVersion(), version);  // reading changes nothing
    // Passing true keeps the world pose, so the local position becomes (6,1,2) - (6,0,0) =
    // (0,1,2), and moving root to x = 7 then gives (7,1,2).
    t.setParent(&root.transform(), true);
    EXPECT_NE(t.worldVersion(), version);
    EXPECT_EQ(t.position(), Vector3(6, 1, 2));
    root.transform().setPosition({7, 0, 0});
    EXPECT_EQ(t.position(), Vector3(7, 1, 2));
}
