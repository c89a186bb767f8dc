#pragma once
// The main menu as a test sees it: the "GameUI" scene of the content on a fresh engine, pressed by path
// like a player, with the advertising services on demand.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/ContentRegistry.h"
#include "foundation/DataBaseStrings.h"
#include "menu/MainMenuManager.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"
#include "services/ServicesFixture.h"

namespace menu_test {

inline constexpr const char* kWeapons = "Canvas/WeaponsPanel/WeaponsHolder/Weapon_";

class MenuWorld : public services_test::ServicesWorld {
  public:
    MenuWorld() {
        ContentRegistry::registerAll();
        engine::SceneManager::addScene("MenuTestElsewhere", [] {});
    }

    // Loads the menu and runs its first frame (every start has run).
    void openMenu() {
        e.loadSceneNow("GameUI");
        e.step();
    }
    // The analytics service and the advertising facade with every format prepared, before the menu opens.
    void withAds() {
        makeAnalytics();
        ads = &makeAds();
        runUntilPrepared();
        e.runFor(1.0);
    }
    // Lets a shown rewarded video play out; its reward comes at its end.
    void watchVideo() { e.runFor(4.0); }
    int shows(std::string_view format) {
        int n = 0;
        for (const auto& c : sdk().calls().calls()) {
            if (c.name == "show" && c.detail.rfind(format, 0) == 0) ++n;
        }
        return n;
    }

    MainMenuManager& hub() { return *MainMenuManager::instance; }
    WeaponMenuHandler& shop() { return *hub().weaponMenuHandler; }
    bool press(const std::string& path) { return engine::Ui::press(path); }
    bool visible(const std::string& path) {
        engine::GameObject* o = engine::Ui::find(path);
        return o && o->activeInHierarchy();
    }
    std::string textAt(const std::string& path) { return engine::Ui::text(path); }
    int gold() { return store().getInt(DataBaseStrings::Gold, 0); }
    int gems() { return store().getInt(DataBaseStrings::Gems, 0); }
    int weaponInt(const std::string& prefix, std::string_view weapon) {
        return store().getInt(prefix + std::string(weapon), 0);
    }
    std::string weaponButton(int i) { return kWeapons + std::to_string(i); }

    AddsCalling* ads = nullptr;
};

class MenuFixture : public ::testing::Test, public MenuWorld {};

}  // namespace menu_test
