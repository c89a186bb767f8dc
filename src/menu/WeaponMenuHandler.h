#pragma once
// The weapon screen of the main menu: one weapon at a time with its name and three stat bars, a button
// per catalogue weapon, buying with coins and upgrading with coins. Buying on a weapon button and
// upgrading each take two presses: the first shows the price, the second pays.
//
// Ownership, selection, upgrade points and levels are stored per weapon name ("ISWeaponPurchased",
// "Weapon", "WeaponUpdate", "WeaponUpdateTotalValue", "WeaponLevel", "WeaponBarLevel" + name). Every
// weapon button shows and acts on the catalogue weapon of its own index.

#include <string>
#include <vector>

#include "menu/WeaponButtonDetails.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MainMenuManager;
class UIDataStorage;
struct WeaponDetails;

class WeaponMenuHandler : public engine::Component {
  public:
    // ---- tuning ------------------------------------------------------------------------------------
    static constexpr int kPointsOnPurchase = 20;   // upgrade points a bought or rewarded weapon gets
    static constexpr int kCoinsPerPoint = 50;      // price of one upgrade point
    static constexpr int kPointsPerLevel = 30;     // bought points that make one weapon level
    static constexpr int kPointsPerBar = 6;        // bought points per step of the stored bar level
    static constexpr float kNoticeSeconds = 2.0f;  // life of the too-few-coins notice

    // ---- editor-set --------------------------------------------------------------------------------
    engine::Ref<engine::Canvas> MainCanvas;
    engine::Ref<engine::GameObject> Env;  // the 3D backdrop
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<UIDataStorage> uiDataStorage;
    std::vector<WeaponButtonDetails> weaponButtonDetails;  // one per catalogue weapon, same index
    engine::Ref<engine::Text> GunName;
    engine::Ref<engine::Image> DemageBarImage;
    engine::Ref<engine::Image> FireRateBarImage;
    engine::Ref<engine::Image> AccuracyBarImage;
    std::vector<engine::Ref<engine::GameObject>> WeaponsModel;  // one per catalogue weapon
    std::vector<int> WeaponsPrice;                              // coins, one per catalogue weapon
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> TryGunForFreeBtn;
    engine::Ref<engine::GameObject> BuyGunWithCoins;
    engine::Ref<engine::Text> GunPriceText;
    engine::Ref<engine::Text> HeaderGemText;
    const engine::ObjectTemplate* Evaporator = nullptr;  // the too-few-coins notice
    engine::Ref<engine::GameObject> skinBuyButton;
    engine::Ref<engine::GameObject> skinBuyButtonForText;

    // ---- state -------------------------------------------------------------------------------------
    int SelectedWeapon = 0;
    bool buyPressed = false;     // the first press of a purchase is pending
    bool updatePressed = false;  // the first press of an upgrade is pending
    int BuyprePressIndex = 0;    // weapon of the last press for purchase
    int prePressIndex = 0;       // weapon of the last press for upgrade

    // ---- lifecycle ---------------------------------------------------------------------------------
    // The start sequence: the first weapon owned and selected, the refresh, the start bonus.
    void Start() override;
    // The refresh, then the gem total on the weapon screen.
    void OnEnable() override;

    // ---- operations --------------------------------------------------------------------------------
    // Redraws every button from the stored state and grants the start and level-reward weapons.
    void WeaponInit();
    void RefreshAllWeapons();
    // Shows weapon num: its model, name and bars.
    void unfocused(int num);
    // A press on a weapon button (or the carousel's page turn): purchase, selection and upgrade.
    void WeaponButton_OnClick(int buttonNumber);
    // The buy button of the weapon on display: one press.
    void BuyWeaponWithCoins();
    // Bars of the carousel's weapon with a random rise; all three bars full.
    void setFakeStats();
    void setFullStats();
    void ChangeCanvasRendering(bool overlayOrNot);
    void EnableDisableEenvironment(bool state);
    void CanvasRenderModePreChanged() {}
    void CanvasRenderModeChanged() {}

    // ---- queries -----------------------------------------------------------------------------------
    // Weapon 0, or a weapon whose "ISWeaponPurchased" is not 0.
    bool isOwned(int weapon) const;
    // The coin price of a weapon (0 when the price list has no entry for it).
    int priceOf(int weapon) const;
    // The names of the owned weapons in catalogue order, joined by ", ".
    std::string ownedWeapons() const;

  private:
    void CheckAvailabiltyOfWeapon();
    void hideImage();
    void highlightOnly(int button);
    void upgradePress(int b);
    void showNotice();
    void playClick();
    WeaponDetails* weaponAt(int index) const;
    WeaponButtonDetails* buttonAt(int index);
    std::string keyOf(const std::string& prefix, int weapon) const;
};
