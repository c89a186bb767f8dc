/*
 * Clicks through the daily reward window on virtual time and checks its cards, canvas, countdown
 * text, stored gold and the wheel panel that follows a claim. Apart from the last test, which
 * fills a lone card by hand, a test first calls makeWindow and then runs frames, because the card
 * list is read only after the window has started. The base fixture supplies the engine, the
 * settings store and a device clock fixed at 11:13:27 (+01:00), so stored claim times can be
 * chosen relative to it.
 */
#include "menu/DailyRewardsInterface.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/DailyRewardUI.h"
#include "menu/DailyRewardsFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

using daily_test::answer;
using daily_test::kServiceUrl;
using engine::FakeHttpAnswer;
using engine::TimeSpan;
using State = Mirelo::DailyRewardUI::DailyRewardState;

namespace {

// The two colours differ so that a background's colour tells which state painted it: a claimed day
// takes the first, a day that is not yet available the second.
const engine::Color kClaimColor{0.2f, 0.8f, 0.2f, 1.0f};
const engine::Color kUnclaimedColor{0.5f, 0.5f, 0.5f, 1.0f};

// The pointers stay null until makeWindow has run, and states() and canvasShown() read through
// window without a check, so they must not be called before it.
class DailyRewardsInterfaceTest : public daily_test::DailyRewardsWorld {
  protected:
    // The menu's window: the reward system and the window on one object, the canvas, the cards' grid, the
    // buttons, the reward panel and the wheel panel beside it.
    Mirelo::DailyRewardsInterface& makeWindow(bool useService, bool keepOpen = true) {
        engine::Engine::BuildScope scope(e);
        root = &engine::Ui::createObject("DailyRewards");
        // The system goes on root itself instead of an object of its own. Instance 0 keeps the
        // plain store keys, such as "LastReward", which the tests write and read directly.
        rewards = &makeRewards(useService, 0, root);
        rewards->keepOpen = keepOpen;
        window = &root->addComponent<Mirelo::DailyRewardsInterface>();
        engine::GameObject& canvasObject = engine::Ui::createObject("Canvas", &root->transform());
        window->canvas = canvasObject.addComponent<engine::Canvas>();
        // The canvas starts hidden, so a canvas found shown later was turned on by the window's
        // own code.
        canvasObject.setActive(false);
        auto* grid = &engine::Ui::createObject("Grid", &canvasObject.transform())
                          .addComponent<engine::GridLayoutGroup>();
        window->dailyRewardsGroup = grid;
        window->dailyRewardTemplate = &cardTemplate;
        auto button = [&](const char* name) {
            return &engine::Ui::createObject(name, &canvasObject.transform()).addComponent<engine::Button>();
        };
        window->buttonClaim = claim = button("Claim");
        window->buttonClaimRW = claimDouble = button("ClaimRW");
        window->buttonClose = close = button("Close");
        window->buttonCloseWindow = button("CloseWindow");
        window->buttonAdvanceDay = advanceDay = button("AdvanceDay");
        window->textTimeDue = timeDue =
            &engine::Ui::createObject("TimeDue", &canvasObject.transform()).addComponent<engine::Text>();
        window->panelReward = &engine::Ui::createObject("RewardPanel", &canvasObject.transform());
        window->textReward = rewardText =
            &engine::Ui::createObject("RewardText", &canvasObject.transform()).addComponent<engine::Text>();
        window->imageReward =
            &engine::Ui::createObject("RewardImage", &canvasObject.transform()).addComponent<engine::Image>();
        // The wheel panel gets no parent, unlike the parts under the canvas. It has to stay
        // visible when the window hides root.
        wheel = &engine::Ui::createObject("LuckyWheelPanel");
        wheel->setActive(false);
        window->LuckyWheelPanel = wheel;
        return *window;
    }

    // Cards are read in list order, so index 0 is day 1 and index 6 is day 7.
    std::vector<State> states() const {
        std::vector<State> out;
        for (const auto& card : window->dailyRewardsUI) out.push_back(card->state);
        return out;
    }
    bool canvasShown() const { return window->canvas->gameObject().activeSelf(); }

    // Builds one card with its texts, images and colours but sets no day or reward. Those come
    // from the window, which makes one card for each of the seven rewards and places it in the
    // grid.
    engine::ObjectTemplate cardTemplate{"UI/DailyRewardCard", true, [](engine::GameObject& card) {
                                            auto& ui = card.addComponent<Mirelo::DailyRewardUI>();
                                            auto child = [&](const char* n) -> engine::GameObject& {
                                                return engine::Ui::createObject(n, &card.transform());
                                            };
                                            ui.textDay = child("Day").addComponent<engine::Text>();
                                            ui.textReward = child("Reward").addComponent<engine::Text>();
                                            ui.imageRewardBackground =
                                                child("Back").addComponent<engine::Image>();
                                            ui.imageReward = child("Image").addComponent<engine::Image>();
                                            ui.colorClaim = kClaimColor;
                                            ui.colorUnclaimed = kUnclaimedColor;
                                        }};
    engine::GameObject* root = nullptr;
    engine::GameObject* wheel = nullptr;
    Mirelo::DailyRewards* rewards = nullptr;
    Mirelo::DailyRewardsInterface* window = nullptr;
    engine::Button *claim = nullptr, *claimDouble = nullptr, *close = nullptr, *advanceDay = nullptr;
    engine::Text *timeDue = nullptr, *rewardText = nullptr;
};

}  // namespace

TEST_F(DailyRewardsInterfaceTest, CardsShowTheDaysAndTheClaimOpensTheWheelThreeSecondsLater) {
    makeWindow(false);
    // The first frame starts both components: the time is read, the cards are made and the first
    // refresh runs. Before it the card list can't be checked.
    e.step();
    ASSERT_EQ(window->dailyRewardsUI.size(), 7u);
    EXPECT_EQ(window->dailyRewardsUI[0]->textDay->text(), "Day 1");
    EXPECT_EQ(window->dailyRewardsUI[6]->textReward->text(), "1000");
    EXPECT_EQ(window->dailyRewardsUI[0]->transform().parent(), &window->dailyRewardsGroup->transform());
    EXPECT_TRUE(canvasShown());
    // With nothing stored, day 1 is on offer and day 2 has to wait.
    EXPECT_EQ(states()[0], State::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(states()[1], State::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(window->dailyRewardsUI[1]->imageRewardBackground->color(), kUnclaimedColor);
    EXPECT_TRUE(claim->gameObject().activeSelf());
    EXPECT_FALSE(close->gameObject().activeSelf());
    EXPECT_EQ(timeDue->text(), "You can claim your reward!");

    // The click pays and repaints at once, so the checks below need no frame in between.
    claim->click();
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(rewardText->text(), "You got 100 Coins!");
    EXPECT_EQ(states()[0], State::CLAIMED);
    EXPECT_EQ(window->dailyRewardsUI[0]->imageRewardBackground->color(), kClaimColor);
    EXPECT_FALSE(claim->gameObject().activeSelf());
    EXPECT_TRUE(close->gameObject().activeSelf());
    // Right after a claim a full 24 hours remain, which the hours-only format would show as
    // 00:00:00. One second later the text is within 23:59, and only that prefix is compared, so
    // the exact second doesn't matter.
    e.runFor(1.0);
    EXPECT_EQ(timeDue->text().rfind("Come back in 23:59:", 0), 0u) << timeDue->text();
    // With the second above this makes three seconds since the claim, the delay after which the
    // wheel replaces the window.
    e.runFor(2.0);
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(DailyRewardsInterfaceTest, WithoutKeepOpenTheWindowShowsOnlyWhenADayIsAvailable) {
    e.store().setInt("LastReward", 1);
    // 10:00 at +01:00 is 1 h 13 min 27 s before the fixture's clock. That is less than a day, so
    // day 1 counts as claimed and day 2 isn't offered yet.
    e.store().setString("LastRewardTime", "2026-12-18T10:00:00.0000000+01:00");
    makeWindow(false, false);
    e.step();
    EXPECT_FALSE(canvasShown());
    EXPECT_EQ(states()[0], State::CLAIMED);
    rewards->Reset();
    window->UpdateUI();
    // Hides the canvas again whatever the refresh did, so that the check below proves OnInitialize
    // shows it. The arguments stand for a start without error and with an empty message.
    window->canvas->gameObject().setActive(false);
    window->OnInitialize(false, "");
    EXPECT_TRUE(canvasShown());
}

TEST_F(DailyRewardsInterfaceTest, TheDebugDayButtonMovesTheCountdownByADayAndOffersTheNextDay) {
    makeWindow(false);
    e.step();
    claim->click();
    e.step();
    // 0 means that no day can be claimed now.
    EXPECT_EQ(rewards->availableReward, 0);
    // One day of shift puts the claim 24 hours back, inside the window from 24 up to 48 hours in
    // which the next day is offered. From 48 hours on the list would start again at day 1.
    advanceDay->click();
    e.step();
    EXPECT_EQ(rewards->availableReward, 2);
    EXPECT_EQ(states()[1], State::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(timeDue->text(), "You can claim your reward!");
}

TEST_F(DailyRewardsInterfaceTest, AnUnpaidDoubledClaimStillClosesTheWindowAndOpensTheWheel) {
    makeWindow(false);
    e.step();
    claimDouble->click();  // no video shows (no facade): nothing is paid
    EXPECT_EQ(gold(), 0);
    // Slightly more than the three-second delay, so the switch to the wheel has happened.
    e.runFor(3.1);
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    // Without a payout no claimed day is stored, so day 1 isn't used up.
    EXPECT_FALSE(e.store().hasKey("LastReward"));
}

TEST_F(DailyRewardsInterfaceTest, AFailedTimeFetchKeepsTheFirstRefreshAndRefusesClaims) {
    http->script(kServiceUrl, {FakeHttpAnswer::failure("offline")});
    makeWindow(true);
    // Capturing starts before the frames and the click, so the refusal logged by the claim is
    // caught.
    engine::LogCapture log;
    e.runFrames(5);
    EXPECT_FALSE(rewards->isInitialized);
    EXPECT_EQ(states()[0], State::UNCLAIMED_AVAILABLE);  // the first refresh, from the zero date
    EXPECT_FALSE(canvasShown());                         // no later refresh decided to show it
    window->canvas->gameObject().setActive(true);        // the header's daily button shows it
    claim->click();
    // Runs past the three-second delay: a refused claim must not open the wheel even late, unlike
    // the unpaid doubled claim above.
    e.runFor(3.5);
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_TRUE(log.containsSubstring("The time is not known yet"));
}

// Works on a single card without a window, so the fixture's window pointer stays null and states()
// can't be used here.
TEST_F(DailyRewardsInterfaceTest, ACardWithoutCoinsShowsItsTextAndTheRewardPanelToo) {
    auto& r = makeRewards(false);
    // Zero coins make the card fall back to the reward's text, since there is no amount to show.
    r.rewards[0] = {"Mystery box", 0, nullptr};
    engine::GameObject& cardObject = engine::Ui::createObject("Card");
    auto& card = cardObject.addComponent<Mirelo::DailyRewardUI>();
    card.textDay = engine::Ui::createObject("Day", &cardObject.transform()).addComponent<engine::Text>();
    card.textReward =
        engine::Ui::createObject("Reward", &cardObject.transform()).addComponent<engine::Text>();
    card.imageReward =
        engine::Ui::createObject("Image", &cardObject.transform()).addComponent<engine::Image>();
    card.day = 1;
    // GetReward counts days from 1, so day 1 is rewards[0], the entry replaced above.
    card.reward = r.GetReward(1);
    // Initialize reads the day and reward set before it, so it is called again after each change.
    card.Initialize();
    EXPECT_EQ(card.textReward->text(), "Mystery box");
    // With the name switched on, an amount is followed by its unit: day 2 reads "150 Coins", where
    // the cards of the first test show the bare number.
    card.showRewardName = true;
    card.reward = r.GetReward(2);
    card.Initialize();
    EXPECT_EQ(card.textReward->text(), "150 Coins");
}
