// The weapon screen and the catalogue behind it.

#include <string>

#include "content/data/MenuTables.h"
#include "content/data/Weapons.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuWidgets.h"
#include "foundation/CustomEvents.h"
#include "menu/MainMenuManager.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace menu_content {

// Copies the constant weapon, coin and defence tables into the menu's storage, and builds the
// weapon screen with its buttons wired to the shop and the hub. fillCatalogue writes records and
// sprites only; buildWeaponsPanel creates the objects and hands their addresses to
// WeaponMenuHandler and MainMenuManager. Both walk kCatalogue from front to back, so one index
// means the same weapon in weaponDetails and in the lists the screen appends to. The shop and the
// button callbacks hold hub and storage by address, so both have to outlive the screen.
void fillCatalogue(UIDataStorage& storage) {
    storage.weaponDetails.clear();
    for (const WeaponsData::MenuWeapon& w : WeaponsData::kCatalogue) {
        WeaponDetails d;
        d.weaponName = std::string(w.name);
        d.weaponImageSprite = sprite(WeaponsData::pictureSprite(w.name));
        d.isWeaponInitAtStart = w.initAtStart;
        d.initialDamage = w.initialDamage;
        d.FireRate = w.fireRate;
        d.AccuracyRate = w.accuracy;
        d.isWeaponLevelReward = w.levelReward;
        d.levelNo = w.levelNo;
        storage.weaponDetails.push_back(d);
    }
    const MenuTables::CoinRange& coins = MenuTables::kCardCoins;
    storage.Gold = {std::string(coins.name), sprite(coins.sprite), coins.probability, coins.minRange,
                    coins.maxRange};
    // Cleared like weaponDetails above, so a second fill replaces the records instead of doubling
    // them.
    storage.defenceItemsStorage.clear();
    for (const MenuTables::DefenceItem& item : MenuTables::kDefenceItems) {
        DefenceItemsStorage d;
        d.Name = std::string(item.name);
        // The four sprite names derive from the item's name alone: an item called Wall would use
        // ui/defence/Wall_1, _2, _3 and _mini. Renaming an item in the table therefore means
        // renaming its pictures too.
        const std::string base = "ui/defence/" + d.Name;
        d.Level1Sprite = sprite(base + "_1");
        d.Level2Sprite = sprite(base + "_2");
        d.Level3Sprite = sprite(base + "_3");
        d.MiniSprite = sprite(base + "_mini");
        d.probability = item.probability;
        d.minValue = item.minValue;
        d.maxValue = item.maxValue;
        storage.defenceItemsStorage.push_back(d);
    }
    // Returns the closed face first and the open face second, matching the field order of
    // Type2SpriteSever. The kind "gold" gives ui/card/gold_close and ui/card/gold_open.
    auto faces = [](std::string_view kind) {
        const std::string base = "ui/card/" + std::string(kind);
        return Type2SpriteSever{sprite(base + "_close"), sprite(base + "_open")};
    };
    // The five pairs have one type and are told apart by position only, so a swapped order would
    // still compile and show the wrong card.
    storage.boxWindowSprites = {faces("defence"), faces("weapon"), faces("gold"), faces("diamond"),
                                faces("grenade")};
    storage.grenadesprite = sprite("ui/grenade");
}

void buildWeaponsPanel(engine::GameObject& canvas, MainMenuManager& hub, UIDataStorage& storage) {
    engine::GameObject& screen = panel(canvas, "WeaponsPanel", false);
    hub.WeaponsPanel = &screen;
    WeaponMenuHandler& shop = screen.addComponent<WeaponMenuHandler>();
    hub.weaponMenuHandler = &shop;
    shop.mainMenuManager = &hub;
    shop.uiDataStorage = &storage;
    shop.MainCanvas = canvas.getComponent<engine::Canvas>();
    shop.Evaporator = engine::Resources::load("UI/Evaporation");

    engine::GameObject& holder = panel(screen, "WeaponsHolder");
    hub.WeaponsHolder = &holder;
    // Counts by index because the button's name and its callback need the number. The callback
    // captures i by value; a captured reference would outlive the loop variable.
    for (int i = 0; i < static_cast<int>(WeaponsData::kCatalogue.size()); ++i) {
        const WeaponsData::MenuWeapon& w = WeaponsData::kCatalogue[static_cast<std::size_t>(i)];
        engine::Button& b = button(
            holder, "Weapon_" + std::to_string(i), shop, [&shop, i] { shop.WeaponButton_OnClick(i); },
            "WeaponMenuHandler.WeaponButton_OnClick");
        engine::GameObject& o = b.gameObject();
        WeaponButtonDetails d;
        d.mainButton = &o;
        // The child numbers noted here hold only while these three are created before the button's
        // other parts. Add new children after them.
        image(o, "Highlight").gameObject().setActive(false);  // child 0
        image(o, "Owned").gameObject().setActive(false);      // child 1
        image(o, "Unowned");                                  // child 2
        d.weaponButtonImages = &image(o, "Picture");
        d.weaponNameText = &text(o, "NameText");
        d.weaponUpdateGlow = &panel(o, "UpdateGlow", false);
        engine::GameObject& upgrade = panel(o, "UpdateGoldPanel", false);
        d.updateGoldPanel = &upgrade;
        d.updateGoldText = &text(upgrade, "UpdateGoldText");
        d.LockImage = &image(o, "LockImage", sprite("ui/lock"));
        engine::GameObject& buy = panel(o, "BuyPanel", false);
        d.buyPanel = &buy;
        d.WeaponBuyPrice = &text(buy, "BuyPrice", std::to_string(w.price));
        // The record is copied into the list, so its links must be complete by this point; a later
        // change to d would not reach the shop.
        shop.weaponButtonDetails.push_back(d);
        // The same price is kept as a number here and as text on the buy panel, both from w.price,
        // so the two agree.
        shop.WeaponsPrice.push_back(w.price);
    }

    shop.GunName = &text(screen, "GunName");
    shop.DemageBarImage = &image(screen, "DamageBar");
    shop.FireRateBarImage = &image(screen, "FireRateBar");
    shop.AccuracyBarImage = &image(screen, "AccuracyBar");
    // The fill method has an effect only on an image of type Filled, so both are set to let the
    // three bars grow sideways.
    for (auto* bar : {shop.DemageBarImage.get(), shop.FireRateBarImage.get(), shop.AccuracyBarImage.get()}) {
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
    }
    hub.gunImageName = &image(screen, "GunImageName");
    for (const WeaponsData::MenuWeapon& w : WeaponsData::kCatalogue) {
        hub.gunsname.push_back(sprite(WeaponsData::titleSprite(w.name)));
    }
    shop.GunPriceText = &text(screen, "GunPriceText");
    shop.HeaderGemText = &text(screen, "HeaderGemText", "0");
    engine::GameObject& env = panel(screen, "Env");
    shop.Env = &env;
    // One model panel per weapon, in catalogue order, so entry i belongs to button i.
    for (const WeaponsData::MenuWeapon& w : WeaponsData::kCatalogue) {
        shop.WeaponsModel.push_back(&panel(env, "Model_" + std::string(w.name), false));
    }

    button(
        screen, "PreviousWeaponButton", hub, [&hub] { hub.PreviousWeapon(); },
        "MainMenuManager.PreviousWeapon");
    button(
        screen, "NextWeaponButton", hub, [&hub] { hub.NextWeapon(); }, "MainMenuManager.NextWeapon");
    engine::Button& next = button(
        screen, "NextButton", hub, [&hub] { hub.GoToModesSelection(); },
        "MainMenuManager.GoToModesSelection");
    // The shop and the hub link to the same object, so hiding it through one link hides it for the
    // other as well.
    shop.NextButton = &next.gameObject();
    hub.nextButton = &next.gameObject();
    engine::Button& trial = button(
        screen, "TryGunForFreeBtn", hub, [&hub] { hub.WatchVideoToTryGunForFree(); },
        "MainMenuManager.WatchVideoToTryGunForFree");
    shop.TryGunForFreeBtn = &trial.gameObject();
    trial.gameObject().setActive(false);
    engine::Button& buy = button(
        screen, "BuyGunWithCoins", shop, [&shop] { shop.BuyWeaponWithCoins(); },
        "WeaponMenuHandler.BuyWeaponWithCoins");
    shop.BuyGunWithCoins = &buy.gameObject();
    buy.gameObject().setActive(false);

    // The gun-skin shop's parts the weapon shop and the hub reach; the skins themselves come later.
    shop.skinBuyButton = &panel(screen, "SkinBuyButton", false);
    shop.skinBuyButtonForText = &panel(screen, "SkinBuyButtonText", false);
    hub.skinSelectionNext = &panel(screen, "SkinSelectionNext", false);

    CustomEvents& events = screen.addComponent<CustomEvents>();
    // Hooked to the screen's own EnabledEvent rather than to a button, so the hub's banner call
    // needs no click.
    events.EnabledEvent.add(
        hub, [&hub] { hub.ShowNativeBannerAdHere(); }, "MainMenuManager.ShowNativeBannerAdHere");
    button(
        screen, "BackButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");
}

}  // namespace menu_content
