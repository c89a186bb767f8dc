// The debug menu over a mission in the real gameplay scene: its buttons act on the player's arsenal.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "missions/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "player/FPSPlayer.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponPivot.h"

namespace {

// Loads the whole gameplay scene for each test and adds the debug menu to it by hand. The menu and
// the objects the tests look up belong to the engine, so their pointers hold only while e and the
// loaded scene live.
class MainMenuTest : public ::testing::Test {
  protected:
    MainMenuTest() {
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
        // Mode and level go into the store before the scene loads, so anything that reads them
        // while loading sees the first mission.
        e.store().setInt("Mode", 0);
        e.store().setInt("SelectedLevel", 0);
        e.loadSceneNow(SceneNames::GamePlay);
        e.step();
        menu = &e.createObject("DebugMenu").addComponent<MainMenu>();
        menu->menuDisplayed = true;
        e.step();
    }
    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, GiveAllWeaponsOwnsEveryWeaponOfTheArsenalWithAFullReserve) {
    auto* weapons = e.findObjectOfType<PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    const auto records = weapons->gameObject().getComponentsInChildren<WeaponBehavior>(true);
    ASSERT_GT(records.size(), 3u);
    // Counts the weapons owned before the press. Were the whole arsenal owned already, the
    // haveWeapon checks below would pass even if the button did nothing.
    int ownedBefore = 0;
    for (const WeaponBehavior* w : records) ownedBefore += w->haveWeapon ? 1 : 0;
    ASSERT_LT(ownedBefore, static_cast<int>(records.size()));  // a fresh player owns a few only
    const int countedBefore = weapons->totalWeapons;

    engine::Gui::press("Give All Weapons");
    // The menu needs a frame to handle the press, so the checks come after this step.
    e.step();
    for (const WeaponBehavior* w : records) {
        EXPECT_TRUE(w->haveWeapon) << w->gameObject().name();
        EXPECT_EQ(w->ammo, w->maxAmmo) << w->gameObject().name();
    }
    EXPECT_GT(weapons->totalWeapons, countedBefore);  // recounted
    EXPECT_TRUE(menu->giveAllButtonState);
}

// "Free Aim Zooming" switches the weapon pivot's dead-zone zooming on, hiding the crosshair, and off again.
TEST_F(MainMenuTest, FreeAimZoomingTogglesTheWeaponPivotsDeadZoneZooming) {
    auto* pivot = e.findObjectOfType<WeaponPivot>();
    ASSERT_NE(pivot, nullptr);
    ASSERT_FALSE(pivot->deadzoneZooming);
    engine::Gui::press("Free Aim Zooming");
    e.step();
    EXPECT_TRUE(pivot->deadzoneZooming);
    // Zooming and looking are separate dead-zone flags: the button must turn on the first without
    // touching the second.
    EXPECT_FALSE(pivot->deadzoneLooking);
    EXPECT_TRUE(menu->dzButtonState);
    // The same button turns the mode off again, and dzButtonState has to follow the pivot both
    // ways.
    engine::Gui::press("Free Aim Zooming");
    e.step();
    EXPECT_FALSE(pivot->deadzoneZooming);
    EXPECT_FALSE(menu->dzButtonState);
}

}  // namespace
