/*
 * Checks that onEnableScript hides the object set as coinsImage while its own object is enabled
 * and shows it again when disabled, and that an unset image leads to one logged error.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationResets.h"
#include "foundation/onEnableScript.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

TEST(onEnableScriptTest, TheCoinImageIsHiddenWhileTheObjectIsEnabled) {
    registerFoundationResets();
    engine::Engine engine;
    engine::GameObject& coins = engine.createObject("CoinsImage");
    engine::GameObject* created = nullptr;
    {
        // The scope holds back the wake of the new component until it closes, so coinsImage is
        // already set when the enable step first runs.
        engine::Engine::BuildScope scope(engine);
        created = &engine.createObject("Panel");
        created->addComponent<onEnableScript>().coinsImage = &coins;
    }
    engine::GameObject& panel = *created;
    EXPECT_FALSE(coins.activeSelf());
    panel.setActive(false);
    EXPECT_TRUE(coins.activeSelf());
    panel.setActive(true);
    EXPECT_FALSE(coins.activeSelf());
}

TEST(onEnableScriptTest, AMissingCoinImageIsReportedOnceAndSkipped) {
    registerFoundationResets();
    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject& panel = engine.createObject("Panel");
    panel.addComponent<onEnableScript>();
    panel.setActive(false);
    panel.setActive(true);
    // Adding the component, disabling it and enabling it again all run into the missing image, yet
    // only one error is logged.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("onEnableScript: coinsImage is not set on Panel"));
}
