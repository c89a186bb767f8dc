// The menu scene's data: the lists the hub and the shop index have the sizes the catalogue needs.

#include "MenuFixture.h"
#include "menu/DailyRewards.h"

using menu_test::MenuFixture;

namespace {

TEST_F(MenuFixture, TheMenuListsMatchTheCatalogue) {
    openMenu();
    MainMenuManager& h = hub();
    const std::size_t weapons = h.uiDataStorage->weaponDetails.size();
    EXPECT_EQ(weapons, 10u);
    EXPECT_EQ(shop().weaponButtonDetails.size(), weapons);
    EXPECT_EQ(shop().WeaponsModel.size(), weapons);
    EXPECT_EQ(shop().WeaponsPrice.size(), weapons);
    EXPECT_EQ(h.gunsname.size(), weapons);
    for (int price : shop().WeaponsPrice) EXPECT_GE(price, 0);
    ASSERT_EQ(h.Mode.size(), 1u);
    ASSERT_EQ(h.Mode[0].LevelsButtons.size(), 20u);
    for (const auto& button : h.Mode[0].LevelsButtons) EXPECT_EQ(button->transform().childCount(), 4);
    EXPECT_EQ(h.ShopButtons.size(), 2u);
    EXPECT_EQ(h.ShopsPanels.size(), 2u);
    MenuSoundController& sounds = *h.menuSoundController;
    for (int type = 0; type <= 14; ++type) {
        EXPECT_NE(sounds.clipFor(static_cast<MenuSoundController::SoundType>(type)), nullptr) << type;
    }
    EXPECT_FALSE(sounds.mainMenuSoundClip.empty());
    EXPECT_GT(h.secPerMin, 0.0f);
    EXPECT_GE(h.goldsCurrencyCounter->incrementValue, 1);
    EXPECT_EQ(h.GamePlaySceneNames, std::vector<std::string>{"GamePlay"});
}

TEST_F(MenuFixture, EveryButtonOfTheMenuIsBound) {
    openMenu();
    engine::GameObject* canvas = engine::Ui::find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (engine::Button* b : canvas->getComponentsInChildren<engine::Button>(true)) {
        EXPECT_FALSE(b->onClick.empty()) << engine::Ui::pathOf(b->gameObject());
    }
}

}  // namespace

// The header's Daily button brings the daily rewards window back after its close button and after a
// claim (which hides the window's object), and the brought-back window counts down again.
TEST_F(MenuFixture, TheDailyButtonShowsTheDailyRewardsWindowAgainUpToDate) {
    e.loadSceneNow("GameUI");
    auto* rewards = e.findObjectOfType<Mirelo::DailyRewards>(true);
    ASSERT_NE(rewards, nullptr);
    rewards->useWorldClockApi = false;  // the device's clock: no time service in this test
    e.runFor(0.5);
    const std::string window = "Canvas/DailyRewards/Window";
    ASSERT_TRUE(visible(window));

    ASSERT_TRUE(press(window + "/CloseWindowButton"));
    EXPECT_FALSE(visible(window));
    ASSERT_TRUE(press("Canvas/CommonUIButtons/DailyButton"));
    EXPECT_TRUE(visible(window + "/ClaimButton"));

    ASSERT_TRUE(press(window + "/ClaimButton"));
    EXPECT_EQ(gold(), 2100);
    e.runFor(3.5);
    EXPECT_FALSE(visible(window));
    ASSERT_TRUE(press("Canvas/CommonUIButtons/DailyButton"));
    EXPECT_TRUE(visible(window + "/CloseButton"));
    EXPECT_FALSE(visible(window + "/ClaimButton"));
    const std::string due = window + "/TimeDueText";
    const std::string first = textAt(due);
    EXPECT_EQ(first.rfind("Come back in 23:59:", 0), 0u) << first;
    e.runFor(2.0);
    EXPECT_NE(textAt(due), first);
}

// The wheel pays into the store and its own coin text; the header catches up when the wheel is closed.
TEST_F(MenuFixture, ClosingTheFortuneWheelShowsItsPayoutInTheHeader) {
    openMenu();
    engine::GameObject* wheel = engine::Ui::find("Canvas/LuckyWheelPanel");
    ASSERT_NE(wheel, nullptr);
    wheel->setActive(true);
    ASSERT_TRUE(press("Canvas/LuckyWheelPanel/TurnButton"));
    e.runFor(5.0);
    ASSERT_GT(gold(), 2000);
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GoldText"), "2000");
    ASSERT_TRUE(press("Canvas/LuckyWheelPanel/CloseButton"));
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GoldText"), std::to_string(gold()));
}
