/*
 * Drives the talent panel through real button presses and reads the result back from its texts,
 * the store and ValuesSaver. Each fixture test starts with the panel open, sets the gold it needs
 * and then presses. The last test calls the text formatter directly and needs no menu.
 */
#include "MenuFixture.h"
#include "foundation/ValuesSaver.h"
#include "menu/TalentMenuhandler.h"

using menu_test::MenuFixture;

namespace {

class TalentTest : public MenuFixture {
  protected:
    void SetUp() override {
        openMenu();
        ASSERT_TRUE(press("Canvas/MainPanel/TalentsButton"));
    }
    std::string talent(const std::string& name) { return textAt("Canvas/TalentPanel/Text" + name); }
    std::string price(const std::string& name) { return textAt("Canvas/TalentPanel/Text" + name + "Price"); }
};

TEST_F(TalentTest, ANewPlayerSeesTwentyFivePercentForTwentyFiveCoinsOnEveryTalent) {
    for (const char* name : {"HP", "Crit", "Clip", "Power", "Gold"}) {
        EXPECT_EQ(talent(name), "+25%") << name;
        EXPECT_EQ(price(name), "25") << name;
    }
    EXPECT_EQ(engine::Ui::find("Canvas/TalentPanel/DodgeButton"), nullptr);
}

TEST_F(TalentTest, APurchaseNeedsThePriceAndRaisesValueAndPriceByTheirSteps) {
    store().setInt(DataBaseStrings::Gold, 24);
    ASSERT_TRUE(press("Canvas/TalentPanel/HPButton"));
    EXPECT_EQ(gold(), 24);
    // The refused press writes nothing, so the shown 25% comes without a stored value.
    EXPECT_FALSE(store().hasKey(DataBaseStrings::TalentHP));
    store().setInt(DataBaseStrings::Gold, 25);
    ASSERT_TRUE(press("Canvas/TalentPanel/HPButton"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(talent("HP"), "+30%");
    EXPECT_EQ(price("HP"), "50");
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GoldText"), "0");
}

TEST_F(TalentTest, TheNthPurchaseCostsTwentyFiveTimesNAndTheMissionGetsTheBoughtValues) {
    store().setInt(DataBaseStrings::Gold, 10000);
    int spent = 0;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(press("Canvas/TalentPanel/PowerButton"));
        ASSERT_TRUE(press("Canvas/TalentPanel/ClipButton"));
        ASSERT_TRUE(press("Canvas/TalentPanel/HPButton"));
        // Three talents are bought per round at the same price: 75, 150 and 225 coins, 450 in all,
        // which leaves 9550.
        spent += 3 * 25 * n;
        EXPECT_EQ(gold(), 10000 - spent);
    }
    EXPECT_EQ(talent("Power"), "+100%");
    EXPECT_EQ(talent("Clip"), "+31%");
    EXPECT_EQ(talent("HP"), "+40%");
    hub().PlayGame();
    // PlayGame hands over scaled values: Power 100 gives 20 + 100 / 5 = 40, Clip 31 gives 15 by
    // integer division, and HP 40 goes over unscaled.
    EXPECT_EQ(ValuesSaver::DamageValue, 20 + (25 + 25 * 3) / 5);
    EXPECT_EQ(ValuesSaver::ClipValue, (25 + 2 * 3) / 2);
    EXPECT_EQ(ValuesSaver::HealthValue, 25 + 5 * 3);
}

TEST(TalentValueTextTest, ShowsTheShortestForm) {
    EXPECT_EQ(TalentMenuhandler::valueText(25.0f), "+25%");
    // The float sum is not exactly 25.05; the text must not show the rounding noise.
    EXPECT_EQ(TalentMenuhandler::valueText(25.0f + 0.025f + 0.025f), "+25.05%");
}

}  // namespace
