/*
 * Runs the weapon shop by pressing its buttons and checks the gold, the stored weapon values and
 * what the panel shows. A weapon button works in two steps, a first press that shows a price and a
 * second that pays it, so the tests depend on the order of presses. Buying gives a weapon upgrade
 * points, and upgrading spends those points on levels. The carousel index in the hub decides which
 * weapon the separate buy button acts on.
 */
#include "MenuFixture.h"
#include "menu/MenuStoreKeys.h"

using menu_test::MenuFixture;

namespace {

// A key prefix: the weapon's name is appended to form the key of one weapon, as in kPoints +
// "Pistol" below.
const std::string kPurchased = DataBaseStrings::ISweaponPurchased;
const std::string kPoints = DataBaseStrings::WeaponUpdate;

class WeaponShopTest : public MenuFixture {
  protected:
    void SetUp() override {
        openMenu();
        ASSERT_TRUE(press("Canvas/MainPanel/WeaponsButton"));
        e.step();
    }
    bool pressWeapon(int i) { return press(weaponButton(i)); }
    std::string upgradePrice(int i) { return textAt(weaponButton(i) + "/UpdateGoldPanel/UpdateGoldText"); }
};

TEST_F(WeaponShopTest, ANewPlayerOwnsAndSelectsOnlyThePistol) {
    EXPECT_EQ(weaponInt(kPurchased, "Pistol"), 1);
    EXPECT_EQ(store().getInt(DataBaseStrings::WeaponSelected, -1), 0);
    // The pistol is index 0, so the other nine buttons must show their lock.
    for (int i = 1; i < 10; ++i) {
        EXPECT_TRUE(visible(weaponButton(i) + "/LockImage")) << i;
    }
    EXPECT_EQ(textAt("Canvas/WeaponsPanel/GunName"), "Pistol");
    EXPECT_TRUE(visible(weaponButton(0) + "/Highlight"));
    EXPECT_EQ(hub().CurrentWeeapon, 0);
}

TEST_F(WeaponShopTest, BuyingTakesTwoPressesOfTheSameWeaponAndThenOffersItsUpgrade) {
    ASSERT_TRUE(pressWeapon(1));  // the Revolver, 1500
    EXPECT_TRUE(visible(weaponButton(1) + "/BuyPanel"));
    EXPECT_EQ(textAt("Canvas/WeaponsPanel/GunPriceText"), "1500");
    // The first press only shows the price; no coins move yet.
    EXPECT_EQ(gold(), 2000);
    // Another weapon in between: the next press of the Revolver is a first press again.
    ASSERT_TRUE(pressWeapon(2));
    ASSERT_TRUE(pressWeapon(1));
    EXPECT_EQ(gold(), 2000);
    ASSERT_TRUE(pressWeapon(1));
    // 2000 - 1500 leaves 500. Had the press before the SMG still counted, the coins would have
    // gone one press earlier.
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GoldText"), "500");
    EXPECT_EQ(weaponInt(kPurchased, "Revolver"), 1);
    EXPECT_EQ(weaponInt(kPoints, "Revolver"), 20);
    EXPECT_EQ(store().getInt(DataBaseStrings::WeaponSelected), 1);
    EXPECT_FALSE(visible(weaponButton(1) + "/LockImage"));
    // The completing press already shows the upgrade: 20 points at 50 coins.
    EXPECT_TRUE(visible(weaponButton(1) + "/UpdateGoldPanel"));
    EXPECT_EQ(upgradePrice(1), "1000");
    EXPECT_EQ(hub().CurrentWeeapon, 0);  // the carousel starts over after a purchase
    hub().NextWeapon();
    EXPECT_EQ(textAt("Canvas/WeaponsPanel/GunName"), "Revolver");
}

TEST_F(WeaponShopTest, APurchaseTheCoinsDoNotCoverIsRefusedAndRelocked) {
    // 10000 is far above the 2000 coins in hand, so the second press reaches the payment and fails
    // there.
    ASSERT_TRUE(pressWeapon(9));  // the SniperRifle, 10000
    ASSERT_TRUE(pressWeapon(9));
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(weaponInt(kPurchased, "SniperRifle"), 0);
    EXPECT_TRUE(visible(weaponButton(9) + "/LockImage"));
    EXPECT_FALSE(visible(weaponButton(9) + "/BuyPanel"));
    // The next press counts as a first press: it shows the price again.
    ASSERT_TRUE(pressWeapon(9));
    EXPECT_TRUE(visible(weaponButton(9) + "/BuyPanel"));
    EXPECT_EQ(store().getInt(DataBaseStrings::WeaponSelected), 0);
}

TEST_F(WeaponShopTest, UpgradesAddPointsTowardsLevelsAndStopWhenNoPointsAreLeft) {
    // Sets up 20 points still to buy and 25 already collected, so that a single upgrade crosses a
    // level border.
    store().setInt(kPoints + "Pistol", 20);
    store().setInt(DataBaseStrings::WeaponUpdateTotalValue + "Pistol", 25);
    // The store was changed behind the shop's back, so the shop has to read it again before the
    // press.
    shop().RefreshAllWeapons();
    ASSERT_TRUE(pressWeapon(0));
    EXPECT_EQ(upgradePrice(0), "1000");
    EXPECT_EQ(gold(), 2000);
    ASSERT_TRUE(pressWeapon(0));
    EXPECT_EQ(gold(), 1000);
    // 25 + 20 = 45 points: one level takes 30 of them and 15 stay as progress towards the next.
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponLevel, "Pistol"), 1);
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponUpdateTotalValue, "Pistol"), 15);
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponBarLevel, "Pistol"), 7);
    EXPECT_EQ(weaponInt(kPoints, "Pistol"), 0);
    // Everything bought: more presses show and charge nothing.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pressWeapon(0));
    EXPECT_EQ(gold(), 1000);
    EXPECT_FALSE(visible(weaponButton(0) + "/UpdateGoldPanel"));
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponLevel, "Pistol"), 1);
}

TEST_F(WeaponShopTest, AnUpgradeTheCoinsDoNotCoverTakesNothing) {
    store().setInt(kPoints + "Pistol", 20);
    // One coin below the price of 20 * 50 = 1000, the closest amount that must still be refused.
    store().setInt(DataBaseStrings::Gold, 999);
    shop().RefreshAllWeapons();
    ASSERT_TRUE(pressWeapon(0));
    ASSERT_TRUE(pressWeapon(0));
    EXPECT_EQ(gold(), 999);
    EXPECT_EQ(weaponInt(kPoints, "Pistol"), 20);
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponUpdateTotalValue, "Pistol"), 0);
}

TEST_F(WeaponShopTest, TheBuyButtonBuysTheWeaponOnDisplayOnceAndShowsANoticeWhenCoinsAreShort) {
    // This press puts the rifle on display, which is what the buy button then tries to buy,
    // without a second press on the weapon.
    ASSERT_TRUE(pressWeapon(9));
    ASSERT_TRUE(press("Canvas/WeaponsPanel/BuyGunWithCoins"));
    EXPECT_EQ(gold(), 2000);
    ASSERT_NE(engine::Ui::find("Canvas/Evaporation"), nullptr);
    // The notice has to remove itself; just over two seconds later its object is gone from the
    // canvas.
    e.runFor(2.1);
    EXPECT_EQ(engine::Ui::find("Canvas/Evaporation"), nullptr);

    ASSERT_TRUE(pressWeapon(2));  // the SMG, 2000: shown, so the buy button buys it
    ASSERT_TRUE(press("Canvas/WeaponsPanel/BuyGunWithCoins"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(weaponInt(kPurchased, "SMG"), 1);
    EXPECT_EQ(weaponInt(kPoints, "SMG"), 20);
    EXPECT_EQ(store().getInt(DataBaseStrings::WeaponSelected), 2);
    // An owned weapon is never charged again and keeps its points.
    store().setInt(DataBaseStrings::Gold, 5000);
    store().setInt(kPoints + "SMG", 7);
    // Points the carousel at the SMG by hand, so that the direct call below aims at a weapon that
    // is already owned.
    hub().CurrentWeeapon = 2;
    shop().BuyWeaponWithCoins();
    EXPECT_EQ(gold(), 5000);
    // A fresh purchase would have put the points back to 20; the 7 shows that the call changed
    // nothing.
    EXPECT_EQ(weaponInt(kPoints, "SMG"), 7);
}

TEST_F(WeaponShopTest, EachButtonShowsAndUpgradesItsOwnWeaponWhenOwnershipIsNotAPrefix) {
    // Owned weapons are now 0 and 5, with a gap between them. Code that took a button's number for
    // a position among the owned weapons would pick the wrong gun here.
    store().setInt(kPurchased + "BurstRifle", 1);  // a reward gun: owned without the weapons before it
    store().setInt(kPoints + "BurstRifle", 20);
    shop().RefreshAllWeapons();
    EXPECT_EQ(textAt(weaponButton(5) + "/NameText"), "BurstRifle");
    EXPECT_EQ(textAt(weaponButton(1) + "/NameText"), "Revolver");
    EXPECT_FALSE(visible(weaponButton(5) + "/LockImage"));
    ASSERT_TRUE(pressWeapon(5));
    ASSERT_TRUE(pressWeapon(5));
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(weaponInt(kPoints, "BurstRifle"), 0);
    // 20 points stay below the 30 a level takes, so they all remain as progress, and none may land
    // on the Revolver.
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponUpdateTotalValue, "BurstRifle"), 20);
    EXPECT_EQ(weaponInt(DataBaseStrings::WeaponUpdateTotalValue, "Revolver"), 0);
    EXPECT_EQ(store().getInt(DataBaseStrings::WeaponSelected), 5);
}

TEST_F(WeaponShopTest, TheCarouselWrapsAtBothEnds) {
    // One step back from index 0 must give 9, the last of the ten weapons, and not -1.
    hub().PreviousWeapon();
    EXPECT_EQ(hub().CurrentWeeapon, 9);
    EXPECT_EQ(textAt("Canvas/WeaponsPanel/GunName"), "SniperRifle");
    EXPECT_TRUE(log.contains("CurrentWeaponNumber : 9"));
    hub().NextWeapon();
    EXPECT_EQ(hub().CurrentWeeapon, 0);
    // The picture is checked next to the index, because the sprite has to follow the same number
    // as the name.
    EXPECT_EQ(hub().gunImageName->sprite(), hub().gunsname[0]);
    hub().NextWeapon();
    EXPECT_EQ(textAt("Canvas/WeaponsPanel/GunName"), "Revolver");
    EXPECT_EQ(hub().gunImageName->sprite(), hub().gunsname[1]);
}

TEST_F(WeaponShopTest, PreviewBarsRiseAtMostAFifthAndFullStatsFillThem) {
    // Repeated calls show that each preview starts from the same base. If the rises added up,
    // twenty of them would soon leave the range.
    for (int i = 0; i < 20; ++i) {
        shop().setFakeStats();
        const float damage = shop().DemageBarImage->fillAmount();
        EXPECT_GE(damage, 0.20f);
        // A base of 0.20 raised by a fifth gives 0.24; the small addition allows for float
        // rounding. The fire rate's limit of 0.36 is 0.30 raised in the same way.
        EXPECT_LE(damage, 0.24f + 1e-6f);
        EXPECT_LE(shop().FireRateBarImage->fillAmount(), 0.36f + 1e-6f);
    }
    shop().setFullStats();
    EXPECT_FLOAT_EQ(shop().AccuracyBarImage->fillAmount(), 1.0f);
}

// Uses plain worlds instead of the fixture, because the store must be filled before the menu
// opens, and the fixture's SetUp has opened it by the time a test body runs.
TEST(WeaponShopStartTest, TheLevelRewardIsGivenOnceAndTheStartBonusReplacesTheFirstWeaponsPoints) {
    {
        // The inner block ends this world before the second one is built, so the two never exist
        // side by side.
        menu_test::MenuWorld world;
        world.store().setInt(DataBaseStrings::LevelLockForm, 3);  // the Revolver's reward mission
        world.openMenu();
        EXPECT_EQ(world.weaponInt(DataBaseStrings::Weapon, "Revolver"), 1);
        EXPECT_EQ(world.weaponInt(kPoints, "Revolver"), 20);
        // A value other than 20 makes a repeated reward visible: the refresh must leave the 4
        // alone.
        world.store().setInt(kPoints + "Revolver", 4);
        world.shop().RefreshAllWeapons();
        EXPECT_EQ(world.weaponInt(kPoints, "Revolver"), 4);
    }

    menu_test::MenuWorld later;
    later.store().setInt(DataBaseStrings::LevelLockForm, 1);
    // 15 lies outside the range of 1 to 9 checked below, so the test can tell a replaced value
    // from a kept one and from a bonus added on top.
    later.store().setInt(kPoints + "Pistol", 15);
    later.openMenu();
    const int points = later.weaponInt(kPoints, "Pistol");
    EXPECT_GE(points, 1);
    EXPECT_LE(points, 9);
}

}  // namespace
