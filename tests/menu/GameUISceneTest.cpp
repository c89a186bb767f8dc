// The menu scene's data: the lists the hub and the shop index have the sizes the catalogue needs.

#include "MenuFixture.h"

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
