// Gift boxes: the boxes' timers on the device clock, the widget with its override, the random reward and
// its crediting, and the popup with its alternating bursts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/GiftBox.h"
#include "menu/GiftBoxManager.h"
#include "menu/GiftBoxUI.h"
#include "menu/RewardPopupUI.h"
#include "menu/RewardSystem.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Culture.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Ui.h"

using engine::LogLevel;

namespace {

engine::DateTime utc(int y, int mo, int d, int h, int mi, int s) {
    return *engine::DateTime::fromFields(engine::DateFields{y, mo, d, h, mi, s, 0, {}}, 0);
}

// Draw values of the reward: 50, 75 or 100 coins, or 3 gems.
constexpr float kCoins50 = 0.1f, kCoins75 = 0.3f, kCoins100 = 0.6f, kGems3 = 0.9f;

class GiftBoxTest : public ::testing::Test {
  protected:
    GiftBoxTest() {
        engine::Log::setConsoleEnabled(false);
        clock->follow([this] { return e.clock().unscaledTime; });
    }
    ~GiftBoxTest() override { engine::Random::clearScript(); }

    // The menu's "GiftBoxes" object with two boxes, and the popup's pieces.
    void makeServices(float unlockTime = 0.0f, float cooldownTime = 86400.0f) {
        engine::Engine::BuildScope scope(e);
        engine::GameObject& root = engine::Ui::createObject("GiftBoxes");
        manager = &root.addComponent<GiftBoxManager>();
        for (const char* id : {"Box1", "Box2"}) {
            GiftBox b;
            b.boxID = id;
            b.unlockTime = unlockTime;
            b.cooldownTime = cooldownTime;
            manager->boxes.push_back(b);
        }
        root.addComponent<RewardSystem>();
        popup = &root.addComponent<RewardPopupUI>();
        auto child = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& o = engine::Ui::createObject(name, &root.transform());
            o.setActive(false);
            return o;
        };
        popup->popupPanel = child("Popup");
        popup->rewardIcon = child("Icon").addComponent<engine::Image>();
        popup->rewardText = child("Text").addComponent<engine::Text>();
        engine::GameObject& ok = engine::Ui::createObject("OK", &popup->popupPanel->transform());
        popup->okButton = ok.addComponent<engine::Button>();
        popup->Coinspwaner1 = child("Coins1");
        popup->gemspwanner1 = child("Gems1");
        popup->Coinspwaner2 = child("Coins2");
        popup->gemspwanner2 = child("Gems2");
        popup->coinIcon = &coin;
        popup->gemIcon = &gem;
    }

    GiftBoxUI& makeWidget(const char* name = "Box1", bool withText = true) {
        engine::Engine::BuildScope scope(e);
        engine::GameObject& o = engine::Ui::createObject(name);
        auto& w = o.addComponent<GiftBoxUI>();
        w.claimButton = engine::Ui::createObject("Claim", &o.transform()).addComponent<engine::Button>();
        if (withText)
            w.timerText = engine::Ui::createObject("Timer", &o.transform()).addComponent<engine::Text>();
        return w;
    }

    int gold() { return e.store().getInt("Gold", 0); }
    int gems() { return e.store().getInt("GemCount", 0); }

    engine::Engine e{engine::EngineOptions::atFrameTime(0.25)};
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(utc(2026, 12, 18, 10, 0, 0), 60);
    engine::ScopedDeviceClock deviceClock{clock};
    engine::Sprite& coin = engine::Sprite::create("ui/coin", 64, 64);
    engine::Sprite& gem = engine::Sprite::create("ui/gem", 64, 64);
    GiftBoxManager* manager = nullptr;
    RewardPopupUI* popup = nullptr;
};

}  // namespace

TEST_F(GiftBoxTest, DefaultWidgetIsReadyAtOnceThenCountsDownItsFourMinutes) {
    makeServices();
    GiftBoxUI& w = makeWidget();
    e.step();
    EXPECT_EQ(w.timerText->text(), "Ready to Claim!");
    EXPECT_TRUE(w.claimButton->interactable);
    EXPECT_TRUE(e.store().hasKey("Box1_NextTime"));  // the override saved the first time

    engine::Random::script({kCoins75});
    w.claimButton->click();
    EXPECT_EQ(gold(), 75);
    EXPECT_EQ(w.timerText->text(), "00:04:00");
    EXPECT_FALSE(w.claimButton->interactable);
    EXPECT_EQ(e.store().getString("Box1_NextTime"), "12/18/2026 11:04:00");
    e.runFor(1.0);
    EXPECT_EQ(w.timerText->text(), "00:03:59");

    engine::LogCapture log;
    manager->ClaimBox("Box1");  // not ready: nothing credited
    EXPECT_TRUE(log.contains(LogLevel::Info, "Box not ready yet!"));
    manager->ClaimBox("NoSuchBox");
    EXPECT_EQ(gold(), 75);
    e.runFor(238.75);
    EXPECT_FALSE(manager->findBox("Box1")->IsReady());
    e.runFor(0.5);
    EXPECT_TRUE(manager->findBox("Box1")->IsReady());
    e.runFor(1.0);
    EXPECT_EQ(w.timerText->text(), "Ready to Claim!");
}

TEST_F(GiftBoxTest, OverrideLimitsAndTheBoxOwnTimings) {
    struct Case {
        const char* id;
        bool override;
        float firstMinutes;
        float cooldownMinutes;
        double firstWait;
        double cooldown;
    };
    const Case cases[] = {{"Box1", true, -5.0f, 0.0f, 0.0, 6.0},
                          {"Box2", true, 2.0f, -1.0f, 120.0, 6.0},
                          {"Box3", true, 0.0f, 10.0f, 0.0, 600.0},
                          {"Box4", false, 2.0f, 10.0f, 30.0, 86400.0}};
    makeServices(30.0f);
    manager->boxes.resize(4);
    for (int i = 0; i < 4; ++i) {
        manager->boxes[i].boxID = cases[i].id;
        manager->boxes[i].unlockTime = 30.0f;
        manager->boxes[i].cooldownTime = 86400.0f;
    }
    manager->LoadBoxes();
    for (const Case& c : cases) {
        GiftBoxUI& w = makeWidget(c.id);
        w.overrideBoxTimer = c.override;
        w.firstUnlockDelayMinutes = c.firstMinutes;
        w.rewardCooldownMinutes = c.cooldownMinutes;
    }
    e.step();
    for (const Case& c : cases) {
        const GiftBox& box = *manager->findBox(c.id);
        EXPECT_NEAR((box.nextAvailableTime - engine::DeviceClock::now()).totalSeconds(), c.firstWait, 0.3)
            << c.id;
    }
    clock->advance(121.0);
    for (const Case& c : cases) {
        const GiftBox& box = *manager->findBox(c.id);
        manager->ClaimBox(c.id);
        EXPECT_NEAR((box.nextAvailableTime - engine::DeviceClock::now()).totalSeconds(), c.cooldown, 0.01)
            << c.id;
    }
}

TEST_F(GiftBoxTest, CountdownShowsTheHoursComponentOnly) {
    GiftBox b;
    b.nextAvailableTime = engine::DeviceClock::now() + engine::TimeSpan::fromHours(25);
    EXPECT_EQ(b.GetTimeRemaining(), "01:00:00");
    b.nextAvailableTime = engine::DeviceClock::now() + engine::TimeSpan::fromSeconds(3 * 3600 + 125);
    EXPECT_EQ(b.GetTimeRemaining(), "03:02:05");
    b.nextAvailableTime = engine::DeviceClock::now() - engine::TimeSpan::fromSeconds(1);
    EXPECT_EQ(b.GetTimeRemaining(), "Ready!");
}

TEST_F(GiftBoxTest, StoredTimesSurviveTheOverrideAndAnUnreadableOneOpensAsNew) {
    e.store().setString("Box1_NextTime", "12/18/2026 13:00:00");  // two hours ahead
    e.store().setString("Box2_NextTime", "18.12.2026 13:00:00");  // written in another culture
    engine::LogCapture log;
    makeServices(30.0f);
    GiftBoxUI& w = makeWidget();
    e.step();
    EXPECT_EQ(w.timerText->text(), "01:59:59");  // the widget starts a frame after the store was written
    const GiftBox& second = *manager->findBox("Box2");
    EXPECT_NEAR((second.nextAvailableTime - engine::DeviceClock::now()).totalSeconds(), 30.0, 0.3);
    EXPECT_TRUE(log.containsSubstring("\"18.12.2026 13:00:00\" cannot be read in culture invariant"));
    e.setApplicationPaused(true);  // pausing saves every box in the current culture's form
    EXPECT_EQ(e.store().getString("Box2_NextTime"), "12/18/2026 11:00:30");

    engine::ScopedCulture german(engine::Culture::commaDecimal());
    manager->boxes[1].LoadBoxData();
    EXPECT_NEAR((manager->boxes[1].nextAvailableTime - engine::DeviceClock::now()).totalSeconds(), 30.0, 0.3);
    manager->SaveAllBoxes();
    EXPECT_EQ(e.store().getString("Box2_NextTime"), "18.12.2026 11:00:30");
}

TEST_F(GiftBoxTest, PopupNamesTheRewardAndAlternatesTheBurstPairs) {
    makeServices(0.0f, 10.0f);
    e.step();
    struct Draw {
        float value;
        const char* text;
        engine::GameObject* burst;
    };
    const Draw draws[] = {{kCoins50, "You received <b>50</b> Coins!", popup->Coinspwaner1.get()},
                          {kGems3, "You received <b>3</b> Gems!", popup->gemspwanner2.get()},
                          {kCoins100, "You received <b>100</b> Coins!", popup->Coinspwaner1.get()},
                          {kGems3, "You received <b>3</b> Gems!", popup->gemspwanner2.get()}};
    int expectedGold = 0;
    int expectedGems = 0;
    for (const Draw& d : draws) {
        engine::Random::script({d.value});
        engine::LogCapture log;
        manager->ClaimBox("Box1");
        EXPECT_EQ(log.count(LogLevel::Info), 1);
        EXPECT_TRUE(log.containsSubstring("✅ Reward Granted: "));
        if (d.value == kGems3) {
            expectedGems += 3;
        } else {
            expectedGold += d.value == kCoins50 ? 50 : 100;
        }
        EXPECT_EQ(gold(), expectedGold);
        EXPECT_EQ(gems(), expectedGems);
        e.runFor(1.25);
        EXPECT_FALSE(popup->popupPanel->activeSelf());
        e.runFor(0.5);
        ASSERT_TRUE(popup->popupPanel->activeSelf());
        EXPECT_EQ(popup->rewardText->text(), d.text);
        EXPECT_EQ(popup->rewardIcon->sprite(), d.value == kGems3 ? &gem : &coin);
        popup->okButton->click();
        EXPECT_TRUE(d.burst->activeSelf());
        EXPECT_FALSE(popup->okButton->interactable);
        e.runFor(3.5);
        EXPECT_FALSE(d.burst->activeSelf());
        EXPECT_FALSE(popup->popupPanel->activeSelf());
        clock->advance(10.0);
    }
    EXPECT_EQ(e.store().getInt("Box1 Opened", -1), 0);
}

TEST_F(GiftBoxTest, WidgetWithoutItsLabelStaysInactiveAndASecondManagerGoes) {
    makeServices();
    engine::LogCapture log;
    GiftBoxUI& w = makeWidget("Box2", false);
    e.step();
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "GiftBoxUI on Box2 is missing claimButton or timerText reference."));
    EXPECT_FALSE(w.isInvoking("UpdateUI"));

    engine::Ref<engine::GameObject> copy = e.createObject("GiftBoxes (copy)");
    copy->addComponent<GiftBoxManager>();
    e.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(GiftBoxManager::Instance.get(), manager);

    GiftBoxUI& unknown = makeWidget("Box9");
    e.step();
    EXPECT_EQ(unknown.box(), nullptr);
    EXPECT_EQ(unknown.timerText->text(), "");  // a box that is not found stays blank
}
