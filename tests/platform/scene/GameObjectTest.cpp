#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

using namespace engine;

TEST(GameObjectTest, LookupsAndMessages) {
    Engine engine;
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

    mid.setActive(false);
    EXPECT_EQ(engine.findObject("leaf"), nullptr) << "look-ups see active objects only";
}
