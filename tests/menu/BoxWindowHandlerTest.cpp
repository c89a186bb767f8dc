// The reward-card window: the deal, the turns and their credits, the flight and the close.
#include "menu/BoxWindowHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/MenuSoundController.h"
#include "menu/CardMovement.h"
#include "menu/MainMenuManager.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

// Random values that draw 5 cards, and a card kind: defence (0), coins (1) or a grenade (10).
constexpr float kFiveCards = 0.0f;
// Returns the middle of slot r when 0 .. 1 is divided into eleven equal parts. For r = 4 this is
// 4.5 / 11 = 0.409, and multiplying by 11 and cutting off the fraction gives 4 again. Aiming at
// the middle keeps rounding from slipping into a neighbouring slot.
float kind(int r) {
    return (static_cast<float>(r) + 0.5f) / 11.0f;
}

// Builds the window and what it refers to by hand: the menu with its gold header, the sound
// service, the reward data and eleven cards. The window starts inactive, and a test opens it with
// setActive(true) after scripting the random values, because opening is what deals the cards.
class BoxWindowHandlerTest : public ::testing::Test {
  protected:
    BoxWindowHandlerTest() {
        engine::Log::setConsoleEnabled(false);
        // The scope lasts to the end of the constructor, so components do not wake before the
        // references between them are set.
        engine::Engine::BuildScope scope(e);
        engine::GameObject& menu = e.createObject("MainMenu");
        hub = &menu.addComponent<MainMenuManager>();
        hub->setEnabled(false);
        goldText = &engine::Ui::createObject("GoldText").addComponent<engine::Text>();
        hub->GoldText = goldText;
        engine::GameObject& sound = e.createObject("Sound");
        sound.addComponent<engine::AudioSource>();
        hub->menuSoundController = sound.addComponent<MenuSoundController>();
        storage = &menu.addComponent<UIDataStorage>();
        // The last two numbers bound the coin amount with the upper one excluded, so a turned coin
        // card is worth 50 to 200.
        storage->Gold = {"Coins", &coin, 1, 50, 201};
        storage->defenceItemsStorage = {{"Armor", &armor, nullptr, nullptr, nullptr, 50, 1, 4, 0.0f},
                                        {"Medkit", &armor, nullptr, nullptr, nullptr, 30, 1, 3, 0.0f}};
        storage->grenadesprite = &grenade;
        auto& shop = menu.addComponent<WeaponMenuHandler>();
        shop.setEnabled(false);

        window = &engine::Ui::createObject("BoxWindow");
        window->setActive(false);
        box = &window->addComponent<BoxWindowHandler>();
        window->addComponent<engine::Image>();
        box->mainMenuManager = hub;
        box->uiDataStorage = storage;
        box->weaponMenuHandler = shop;
        box->goldLocation = engine::Vector3(0.0f, 400.0f, 0.0f);
        box->defenceLocation = engine::Vector3(100.0f, 400.0f, 0.0f);
        box->GrenadesLocation = engine::Vector3(200.0f, 400.0f, 0.0f);
        // Eleven is the largest deal, so there is a card object for every possible count.
        for (int i = 0; i < 11; ++i) {
            engine::GameObject& card =
                engine::Ui::createObject("Card" + std::to_string(i), &window->transform());
            card.addComponent<engine::Image>();
            card.addComponent<CardMovement>();
            // The order in which the children are created matters because they are found by index:
            // the picture is 0, the frame 1, the amount 2 and the cover 3. The helpers amount()
            // and covered() depend on the last two.
            engine::Ui::createObject("Picture", &card.transform()).addComponent<engine::Image>();
            engine::Ui::createObject("Frame", &card.transform());
            engine::Ui::createObject("Amount", &card.transform()).addComponent<engine::Text>();
            engine::Ui::createObject("Cover", &card.transform()).addComponent<engine::Image>();
            box->RewardButtonsArray.emplace_back(&card);
        }
    }
    // The random script is shared static state, so values left unused would otherwise feed the
    // next test's draws.
    ~BoxWindowHandlerTest() override { engine::Random::clearScript(); }

    engine::GameObject& card(int i) { return *box->RewardButtonsArray[static_cast<std::size_t>(i)]; }
    std::string amount(int i) {
        return card(i).transform().child(2)->gameObject().getComponent<engine::Text>()->text();
    }
    bool covered(int i) { return card(i).transform().child(3)->gameObject().activeSelf(); }
    int gold() { return e.store().getInt("Gold", 0); }

    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::Sprite& coin = engine::Sprite::create("ui/coin", 64, 64);
    engine::Sprite& armor = engine::Sprite::create("ui/defence/armor", 80, 80);
    engine::Sprite& grenade = engine::Sprite::create("ui/grenade", 64, 64);
    MainMenuManager* hub = nullptr;
    UIDataStorage* storage = nullptr;
    engine::Text* goldText = nullptr;
    engine::GameObject* window = nullptr;
    BoxWindowHandler* box = nullptr;
};

}  // namespace

TEST_F(BoxWindowHandlerTest, KindsAreDrawnFourSixAndOneInElevenAndEachTurnCreditsAtOnce) {
    // Five cards: coins, a defence item, a grenade, coins, coins; coin amounts 50 .. 200.
    engine::Random::script({kFiveCards, kind(1), kind(4), kind(10), kind(9), kind(2)});
    // Opening consumes the script in order: the first value sets the number of cards, and the next
    // five set the kinds of cards 0 to 4.
    window->setActive(true);
    ASSERT_EQ(box->randomNO, 5);
    EXPECT_EQ(box->buttonType[0].buttonType, "Gold");
    EXPECT_EQ(box->buttonType[1].buttonType, "Defence Items");
    EXPECT_EQ(box->buttonType[2].buttonType, "Gorenade");
    EXPECT_TRUE(card(4).activeSelf());
    // Cards beyond the number dealt stay hidden.
    EXPECT_FALSE(card(5).activeSelf());
    EXPECT_TRUE(covered(0));
    // The flight target depends on the kind of the card, so the defence card is sent to
    // defenceLocation.
    EXPECT_EQ(card(1).getComponent<CardMovement>()->targetLocation, box->defenceLocation);

    engine::Random::script({0.0f});  // the lowest coin amount
    box->RewardShowEventForButton_Click(0);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(amount(0), "50");
    EXPECT_FALSE(covered(0));
    EXPECT_EQ(goldText->text(), "");         // the header waits for the close
    box->RewardShowEventForButton_Click(0);  // a turned card again: nothing
    EXPECT_EQ(gold(), 50);
    // The counter did not move for the repeated click. Counting a turned card twice would make the
    // window believe too early that the last card had been turned.
    EXPECT_EQ(box->ClickAddition, 1);

    engine::Random::script({0.9f, 0.99f});  // Medkit (r 90 of 80 .. 99), amount 2
    box->RewardShowEventForButton_Click(1);
    // Medkit's amount lies between 1 and 3 with the upper bound excluded, so a draw of 0.99 gives
    // 2. The same draw for Armor, with a bound of 4, would give 3, so this text also shows which
    // item was chosen.
    EXPECT_EQ(amount(1), "2");
    EXPECT_EQ(gold(), 50);  // defence items credit nothing
    box->RewardShowEventForButton_Click(2);
    EXPECT_EQ(amount(2), "Grenades");
    EXPECT_EQ(e.store().getInt("GrenadeCount"), 1);
    // Three of the five cards are turned, so the closing has not been set off yet.
    EXPECT_FALSE(box->closesound);
}

TEST_F(BoxWindowHandlerTest, AfterTheFirstWinOfModeZeroTheFirstCardIsADefenceItemAndTheRestCoins) {
    // A stored 1 under this key marks the win that leads to the fixed deal. It must be set before
    // the window opens, because the kinds are decided at that moment.
    e.store().setInt("lockform10", 1);
    // A single value is enough because only the number of cards is drawn; the kinds are fixed in
    // this case.
    engine::Random::script({0.99f});  // eleven cards
    window->setActive(true);
    ASSERT_EQ(box->randomNO, 11);
    EXPECT_EQ(box->buttonType[0].buttonType, "Defence Items");
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(box->buttonType[static_cast<std::size_t>(i)].buttonType, "Gold") << i;
}

TEST_F(BoxWindowHandlerTest, TheWindowClosesFiveToSixSecondsAfterTheLastTurnWithTheHeaderRefreshed) {
    // With coins on all five cards, each turn changes the balance, and the total can be checked
    // against the header at the close.
    engine::Random::script({kFiveCards, kind(1), kind(1), kind(1), kind(1), kind(1)});
    window->setActive(true);
    e.runFor(0.5);
    // Five draws of 0 give the lowest amount of 50 five times, which is the 250 expected below.
    engine::Random::script({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) box->RewardShowEventForButton_Click(i);
    EXPECT_EQ(gold(), 250);
    EXPECT_TRUE(box->closesound);
    e.runFor(2.6);  // the check noticed it and the cards fly
    // An alpha below 1 shows that the background has begun to fade while the window itself is
    // still open.
    EXPECT_LT(box->background->color().a, 1.0f);
    EXPECT_TRUE(window->activeSelf());
    // The two runs add up to 2.6 + 2.4 = 5.0 seconds, at which point the window must still be open
    // and the header not yet updated.
    e.runFor(2.4);  // 5 s after the last turn
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(goldText->text(), "");
    // The total is now 6.1 seconds. The test does not fix the exact frame of the close, only that
    // it falls between the two checks.
    e.runFor(1.1);  // 6.1 s after it
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(goldText->text(), "250");
    EXPECT_FLOAT_EQ(box->background->color().a, 1.0f);  // the colour is back for the next opening
    EXPECT_FALSE(card(0).activeSelf());
}

TEST(CardMovement, FliesStraightWithoutOvershootingThenHidesAndResets) {
    engine::Engine e(engine::EngineOptions::atFrameTime(0.25));
    engine::GameObject& c = engine::Ui::createObject("Card");
    c.transform().setLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto& flight = c.addComponent<CardMovement>();
    // At 100 units per second, a frame of 0.25 s covers 25 units. The first frame therefore ends
    // halfway, at x = 15 and y = 20, and the second covers the remaining 25.
    flight.SetTarget(engine::Vector3(30.0f, 40.0f, 0.0f));  // 50 away: two frames at 100 per second
    flight.StartMovement();
    e.step();
    EXPECT_NEAR(c.transform().position().x, 15.0f, 0.01f);
    e.step();
    // By the third frame the card must have arrived, hidden itself and cleared startMovement, so
    // that it does not go on moving.
    e.step();
    EXPECT_FALSE(c.activeSelf());
    EXPECT_FALSE(flight.startMovement);
    // The reset puts the card back where it was before the flight, so that it can be dealt again
    // from its place.
    flight.ResetPosition();
    EXPECT_EQ(c.transform().localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}
