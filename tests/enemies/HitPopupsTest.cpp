// The pooled hit popups: reuse, exhaustion and their animations.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/enemies/EnemyContent.h"
#include "missions/HeadShotUIImage.h"
#include "missions/ObjectPoolManager.h"
#include "missions/UIDamageText.h"
#include "missions/UIKillGoldText.h"
#include "missions/UITextController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using engine::Vector3;

namespace {

// Builds a HUD with a canvas and adds the popups to it. The tests ask the controller for popups
// and then look into the pools directly, where slot 0 is the first item handed out.
class HitPopups : public ::testing::Test {
  protected:
    void SetUp() override {
        ContentRegistry::registerAll();
        canvas = &hud.addComponent<engine::Canvas>();
        addHitPopups(hud, canvas);
        engine.step();
        controller = hud.getComponent<UITextController>();
        pools = hud.getComponent<ObjectPoolManager>();
    }
    // Counts clips through the objects that play them. Objects already marked as destroyed may
    // still be listed, so they are left out.
    int soundObjects() {
        int n = 0;
        for (engine::GameObject* go : engine.allObjects())
            n += (go->name() == "GameSound" && !go->isDestroyed()) ? 1 : 0;
        return n;
    }

    // The engine must stay declared above the HUD, because the HUD is created from it while the
    // members are being initialised.
    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 60.0)};
    engine::GameObject& hud = engine.createObject("HUD");
    engine::Canvas* canvas = nullptr;
    UITextController* controller = nullptr;
    ObjectPoolManager* pools = nullptr;
};

}  // namespace

TEST_F(HitPopups, PoolsHoldTheirSizesAndADamageNumberDriftsUpRightThenReturns) {
    EXPECT_EQ(pools->uiDamageTextPoolObject.size(), 12u);
    EXPECT_EQ(pools->uiKillTextPoolObject.size(), 6u);
    EXPECT_EQ(pools->uiHeadshotImagePoolObject.size(), 4u);
    EXPECT_EQ(pools->uiBodyshotImagePoolObject.size(), 4u);
    controller->GenrateUiDamageText("-20");
    engine::GameObject* item = pools->uiDamageTextPoolObject[0].get();
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->transform().parent(), &hud.transform());
    EXPECT_EQ(item->getComponentInChildren<engine::Text>()->text(), "-20");
    engine.runFor(0.25);
    // Checked about halfway through its life, while the number is still showing and drifting.
    EXPECT_GT(item->transform().localPosition().x, 10.0f);
    engine.runFor(0.3);
    EXPECT_FALSE(item->activeSelf()) << "back in its pool";
    // Position and scale are read after the item has gone inactive, so these are the values it
    // rests with in the pool.
    EXPECT_NEAR(item->transform().localPosition().y, 120.0f, 1e-3f);
    EXPECT_NEAR(item->transform().localScale().x, 0.7f, 1e-3f);
}

TEST_F(HitPopups, WithEveryNumberInUseAFurtherHitShowsNoNumber) {
    // No time passes between the calls, so no number can return. The first 12 take the whole pool
    // and the thirteenth gets null from it and is dropped.
    for (int i = 0; i < 13; ++i) controller->GenrateUiDamageText("-" + std::to_string(i));
    int active = 0;
    for (auto& item : pools->uiDamageTextPoolObject) active += item->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 12);
    EXPECT_EQ(pools->getuiDamageTextPoolObject(), nullptr);
}

TEST_F(HitPopups, AKillPopupRisesTheSameOnEveryUseAndKeepsItsScaleUnderACanvasFactor) {
    canvas->setScaleFactor(2.0f);
    for (int use = 0; use < 3; ++use) {
        // Six popups empty the pool each round, so slot 0 is sure to be used in all three. Scale
        // or height carried over from one use to the next would show up here, as a scale of 4
        // instead of 2 or a height of 240 instead of 120.
        for (int k = 0; k < 6; ++k) controller->GenrateUiKillText("+20");
        engine::GameObject* item = pools->uiKillTextPoolObject[0].get();
        EXPECT_NEAR(item->transform().localScale().x, 2.0f, 1e-4f) << "use " << use;
        engine.runFor(0.6);
        EXPECT_FALSE(item->activeSelf());
        EXPECT_NEAR(item->transform().localPosition().y, 120.0f, 1.0f) << "use " << use;
    }
}

TEST_F(HitPopups, AHeadShotBadgePlaysItsClipOnlyWhenABadgeIsFree) {
    for (int i = 0; i < 4; ++i) controller->GenrateUiHeadshotImage();
    EXPECT_EQ(soundObjects(), 4);
    // The fifth request finds all four badges in use. The clip depends on getting a badge, so the
    // count stays at 4.
    controller->GenrateUiHeadshotImage();
    EXPECT_EQ(soundObjects(), 4) << "no badge, no clip";
    engine::GameObject* badge = pools->uiHeadshotImagePoolObject[0].get();
    EXPECT_NEAR(badge->transform().localPosition().y, 300.0f, 1e-3f);
    engine.runFor(0.6);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(soundObjects(), 0) << "the sound objects go after the clip";
}
