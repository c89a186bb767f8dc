/*
 * Checks where the menu shows adverts when the remote switches are on, and a few helpers of the
 * header, the daily panel and the rating buttons. PlacementsOnTest sets the switches first, then
 * starts the services and opens the menu last, since the banner is expected right at the menu's
 * start. The helper test uses the plain fixture without adverts.
 */
#include "MenuFixture.h"

using menu_test::MenuFixture;

namespace {

class PlacementsOnTest : public MenuFixture {
  protected:
    void SetUp() override {
        for (const char* key :
             {"Banner_Ad_Active", "BigBanner_Ad_Active", "Play_Btn_Interstitial",
              "mode_selection_Interstitial", "free_play_mode_Interstitial", "level_selection_Interstitial"}) {
            remote().setServerValue(key, "true");
        }
        withAds();
        // Stops here if the switches did not arrive; the placement checks below would otherwise
        // fail for a misleading reason.
        ASSERT_TRUE(FbAnalytics::Instance->GetBool("Banner_Ad_Active"));
        openMenu();
    }
};

TEST_F(PlacementsOnTest, WithTheSwitchesOnTheMenuPlacesBannerMediumRectangleAndInterstitials) {
    EXPECT_GE(shows("banner"), 1);  // at the menu's start
    const int interstitials = shows("interstitial");
    ASSERT_TRUE(press("Canvas/MainPanel/PlayButton"));  // the play button's and the mode screen's
    e.runFor(3.0);
    // Only an increase is asked for, since more than one placement can fire on this way.
    EXPECT_GT(shows("interstitial"), interstitials);
    const int mrecs = shows("MREC");
    hub().ShowSomeAdHere(true);
    EXPECT_EQ(shows("MREC"), mrecs + 1);
    // False must add no further rectangle, so the count stays one above the start.
    hub().ShowSomeAdHere(false);
    EXPECT_EQ(shows("MREC"), mrecs + 1);
    ASSERT_TRUE(press("Canvas/ModeSelectPanel/BackButton"));
    ASSERT_TRUE(press("Canvas/MainPanel/FreePlayButton"));
    EXPECT_EQ(analytics().count("skin_selectionmenu_opened"), 1);
}

TEST_F(MenuFixture, HeaderDailyPanelAndRatingHelpers) {
    openMenu();
    // Four values animate only the coins; the gem text stays.
    hub().UpdateGoldAndDiamonds(100, 600, 5, 9);
    EXPECT_EQ(hub().goldsCurrencyCounter->endValue, 600);
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GemsText"), "0");
    // The daily panel goes 5 s of scaled time after the call.
    hub().dailyrewardpanel->setActive(true);
    hub().dailrewardoff();
    // Checked at 4.9 s and 5.1 s, on either side of the limit.
    e.runFor(4.9);
    EXPECT_TRUE(hub().dailyrewardpanel->activeSelf());
    e.runFor(0.2);
    EXPECT_FALSE(hub().dailyrewardpanel->activeSelf());
    // Rating opens the store page and remembers it.
    ASSERT_TRUE(press("Canvas/MainPanel/RateButton"));
    EXPECT_EQ(store().getInt(DataBaseStrings::RateUs), 1);
    ASSERT_FALSE(device().openedUrls().empty());
    EXPECT_EQ(device().openedUrls().back(), AddIds::StorePageLink());
    AddIds::MakerStorePage = "https://store.example.com/developer?id=Maker";
    ASSERT_TRUE(press("Canvas/MainPanel/MoreButton"));
    EXPECT_EQ(device().openedUrls().back(), AddIds::MakerStorePage);
}

}  // namespace
