/*
 * Turns presses on the weapon screen into changes of the settings store and redraws buttons, bars
 * and models from it. WeaponInit is the central refresh: it reads the stored selection, so the
 * buying paths store their result first and call it afterwards. WeaponButton_OnClick displays a
 * weapon, handles the two purchase presses and ends in upgradePress, while BuyWeaponWithCoins buys
 * the weapon held in the hub's CurrentWeeapon. Two stored flags per weapon must be kept apart: the
 * Weapon key feeds the run-time available flag, whereas isOwned goes by ISweaponPurchased.
 */
#include "menu/WeaponMenuHandler.h"

#include <algorithm>

#include "foundation/DataBaseStrings.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuStoreKeys.h"
#include "menu/UIDataStorage.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

using engine::Log;

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
// This helper and the ones below skip an unset reference, so a scene part that is not wired up has
// no effect on the rest of a refresh.
void setActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.get()) o->setActive(value);
}
void setActive(const engine::Ref<engine::Image>& image, bool value) {
    if (engine::Image* i = image.get()) i->gameObject().setActive(value);
}
// Children are addressed by position, so their order under a weapon button matters. A button with
// too few children is left alone: child 2 needs a childCount of at least 3.
void setChildActive(const engine::Ref<engine::GameObject>& object, int child, bool value) {
    engine::GameObject* o = object.get();
    if (o && o->transform().childCount() > child) o->transform().child(child)->gameObject().setActive(value);
}
void setFill(const engine::Ref<engine::Image>& bar, float value) {
    if (engine::Image* b = bar.get()) b->setFillAmount(value);
}
}  // namespace

// ---- look-ups ------------------------------------------------------------------------------------------

WeaponDetails* WeaponMenuHandler::weaponAt(int index) const {
    // A missing catalogue and a bad index look alike to the caller: both give nullptr.
    UIDataStorage* catalogue = uiDataStorage.get();
    return catalogue ? catalogue->weaponAt(index) : nullptr;
}

WeaponButtonDetails* WeaponMenuHandler::buttonAt(int index) {
    if (index < 0 || index >= static_cast<int>(weaponButtonDetails.size())) return nullptr;
    return &weaponButtonDetails[static_cast<std::size_t>(index)];
}

// An index outside the catalogue gives the bare prefix, a key that names no weapon, instead of an
// error. Check the index before writing through the result.
std::string WeaponMenuHandler::keyOf(const std::string& prefix, int weapon) const {
    const WeaponDetails* w = weaponAt(weapon);
    return prefix + (w ? w->weaponName : std::string());
}

// Weapon 0 counts as owned before the store is even read, so neither purchase path can charge for
// it. For the others an absent key reads as 0, which means not owned.
bool WeaponMenuHandler::isOwned(int weapon) const {
    return weapon == 0 || store().getInt(keyOf(DataBaseStrings::ISweaponPurchased, weapon), 0) != 0;
}

// The price list is separate from the catalogue and can be shorter: with 3 prices, weapon 3 gets
// 0. Both purchase paths compare and charge exactly this value.
int WeaponMenuHandler::priceOf(int weapon) const {
    if (weapon < 0 || weapon >= static_cast<int>(WeaponsPrice.size())) return 0;
    return WeaponsPrice[static_cast<std::size_t>(weapon)];
}

std::string WeaponMenuHandler::ownedWeapons() const {
    std::string names;
    UIDataStorage* catalogue = uiDataStorage.get();
    const int count = catalogue ? static_cast<int>(catalogue->weaponDetails.size()) : 0;
    for (int i = 0; i < count; ++i) {
        if (!isOwned(i)) continue;
        // The separator goes in before every name but the first, so the text neither starts nor
        // ends with a comma.
        if (!names.empty()) names += ", ";
        names += catalogue->weaponDetails[static_cast<std::size_t>(i)].weaponName;
    }
    return names;
}

// ---- lifecycle -----------------------------------------------------------------------------------------

void WeaponMenuHandler::Start() {
    engine::SettingsStore& s = store();
    UIDataStorage* catalogue = uiDataStorage.get();
    if (!catalogue || catalogue->weaponDetails.empty()) {
        Log::error("WeaponMenuHandler: no weapon catalogue; the weapon shop stays empty");
        return;
    }
    // isOwned accepts weapon 0 without this key, but WeaponInit and hideImage read the key itself.
    // It has to be stored before the refresh below for the first button to be handled as an owned
    // one.
    s.setInt(keyOf(DataBaseStrings::ISweaponPurchased, 0), 1);
    s.setInt(DataBaseStrings::WeaponSelected, 0);
    // The mismatch is only reported. For weapons beyond the last button buttonAt gives nullptr,
    // and the refresh skips their button work while still updating their flags.
    if (weaponButtonDetails.size() < catalogue->weaponDetails.size()) {
        Log::error(
            "Alert! : Array out of bound error in UIDataStorage, Weapon Details Array index must be less or "
            "erquel to Weapon Buuton Details Array.Thanks you idiot! ;)");
    }
    WeaponInit();
    if (s.getInt(DataBaseStrings::LevelLockForm, 0) == 1) {
        // Replaces the first weapon's stored upgrade points. It comes after the refresh, so
        // updateAvailable takes account of it from the next WeaponInit on.
        s.setInt(keyOf(DataBaseStrings::WeaponUpdate, 0), engine::Random::range(1, 10));
    }
}

void WeaponMenuHandler::OnEnable() {
    WeaponInit();
    if (HeaderGemText) HeaderGemText->setText(std::to_string(store().getInt(DataBaseStrings::Gems, 0)));
}

// ---- refresh -------------------------------------------------------------------------------------------

void WeaponMenuHandler::RefreshAllWeapons() {
    WeaponInit();
}

// Takes the selection from the store, so a caller that changes it must write WeaponSelected first.
// It also puts the hub's CurrentWeeapon back to 0; a caller that still needs the old index must
// keep a copy.
void WeaponMenuHandler::WeaponInit() {
    engine::SettingsStore& s = store();
    UIDataStorage* catalogue = uiDataStorage.get();
    if (!catalogue) {
        Log::error("WeaponMenuHandler: no uiDataStorage; the weapon shop is not refreshed");
        return;
    }
    // 1. The selection, clamped to the buttons.
    SelectedWeapon = s.getInt(DataBaseStrings::WeaponSelected, 0);
    if (weaponButtonDetails.empty()) {
        Log::error("WeaponMenuHandler: weaponButtonDetails is empty/null");
        SelectedWeapon = 0;
    } else if (SelectedWeapon < 0 || SelectedWeapon >= static_cast<int>(weaponButtonDetails.size())) {
        Log::warning("WeaponMenuHandler: SelectedWeapon {0} out of range, clamping to 0", SelectedWeapon);
        SelectedWeapon = 0;
    }
    // 2.-3. The carousel back at the first weapon, no weapon lent.
    if (MainMenuManager* hub = mainMenuManager.get()) {
        hub->CurrentWeeapon = 0;
    } else {
        Log::error("WeaponMenuHandler: MainMenuManager not found in scene");
    }
    s.setInt(MenuStoreKeys::isTryGunForFree, 0);
    // 4.-5. The selected weapon highlighted and on display.
    highlightOnly(SelectedWeapon);
    unfocused(SelectedWeapon);
    // 6. Locks, pictures, names, availability.
    CheckAvailabiltyOfWeapon();
    // 7. The start and level-reward weapons; the owned weapons' buttons.
    const int levelLock = s.getInt(DataBaseStrings::LevelLockForm, -1);
    for (int k = 0; k < static_cast<int>(catalogue->weaponDetails.size()); ++k) {
        WeaponDetails& w = catalogue->weaponDetails[static_cast<std::size_t>(k)];
        WeaponButtonDetails* button = buttonAt(k);
        if (w.isWeaponInitAtStart) {
            s.setInt(DataBaseStrings::Weapon + w.weaponName, 1);
            if (GunName) GunName->setText(w.weaponName);
            setFill(DemageBarImage, static_cast<float>(w.initialDamage) / 100.0f);
            if (button) setActive(button->LockImage, false);
        }
        // The availability check above has already restored available from the Weapon key, so a
        // reward stored earlier fails this test. If the loop ran first, the reward would be
        // granted again while the level still matches, and its upgrade points would go back to 20.
        if (w.isWeaponLevelReward && w.levelNo == levelLock && !w.available) {
            s.setInt(DataBaseStrings::Weapon + w.weaponName, 1);
            s.setInt(DataBaseStrings::WeaponUpdate + w.weaponName, kPointsOnPurchase);
            w.available = true;
            w.isWeaponLevelReward = false;
        }
        // One owned weapon that has a button is enough to show the Next button and hide the try
        // and buy buttons, whichever weapon is selected. Code that wants another state must set it
        // after the refresh.
        if (s.getInt(DataBaseStrings::ISweaponPurchased + w.weaponName, 0) > 0 && button) {
            setActive(button->mainButton, true);
            if (button->weaponNameText) button->weaponNameText->setText(w.weaponName);
            // The refresh only raises this flag. upgradePress lowers it after a paid upgrade, once
            // the stored points are 0.
            if (s.getInt(DataBaseStrings::WeaponUpdate + w.weaponName, 0) > 0) button->updateAvailable = true;
            setActive(NextButton, true);
            setActive(TryGunForFreeBtn, false);
            setActive(BuyGunWithCoins, false);
        }
    }
}

void WeaponMenuHandler::CheckAvailabiltyOfWeapon() {
    engine::SettingsStore& s = store();
    UIDataStorage* catalogue = uiDataStorage.get();
    if (!catalogue) return;
    for (int i = 0; i < static_cast<int>(catalogue->weaponDetails.size()); ++i) {
        WeaponDetails& w = catalogue->weaponDetails[static_cast<std::size_t>(i)];
        if (WeaponButtonDetails* button = buttonAt(i)) {
            // The first weapon's lock is left as the scene has it.
            if (i >= 1) {
                setActive(button->LockImage,
                          s.getInt(DataBaseStrings::ISweaponPurchased + w.weaponName, 0) == 0);
            }
            if (button->weaponButtonImages) button->weaponButtonImages->setSprite(w.weaponImageSprite);
            if (button->weaponNameText) button->weaponNameText->setText(w.weaponName);
        }
        // An absent key leaves available as it is, so this step can switch a weapon on but never
        // off.
        if (s.getInt(DataBaseStrings::Weapon + w.weaponName, 0) > 0) w.available = true;
    }
}

// Puts unowned buttons back to rest, with the lock on and the price bubble closed. The pressed
// button is included, so WeaponButton_OnClick must call this before it opens that button's own
// bubble.
void WeaponMenuHandler::hideImage() {
    for (int i = 0; i < static_cast<int>(weaponButtonDetails.size()); ++i) {
        if (!weaponAt(i) || store().getInt(keyOf(DataBaseStrings::ISweaponPurchased, i), 0) > 0) continue;
        WeaponButtonDetails& button = weaponButtonDetails[static_cast<std::size_t>(i)];
        setActive(button.LockImage, true);
        setActive(button.buyPanel, false);
    }
}

void WeaponMenuHandler::highlightOnly(int button) {
    for (auto& b : weaponButtonDetails) setChildActive(b.mainButton, 0, false);
    if (WeaponButtonDetails* selected = buttonAt(button)) {
        setChildActive(selected->mainButton, 0, true);
    } else {
        Log::error("WeaponMenuHandler: Selected weapon button is invalid or missing");
    }
}

// A bad index returns before anything is touched, so the previous weapon stays on display.
// Otherwise every model is switched in one pass, which leaves only the one at num active.
void WeaponMenuHandler::unfocused(int num) {
    const WeaponDetails* w = weaponAt(num);
    if (!w) {
        Log::error("WeaponMenuHandler: weapon {0} is outside the catalogue; nothing shown", num);
        return;
    }
    for (int i = 0; i < static_cast<int>(WeaponsModel.size()); ++i) {
        setActive(WeaponsModel[static_cast<std::size_t>(i)], i == num);
    }
    if (GunName) GunName->setText(w->weaponName);
    setFill(DemageBarImage, static_cast<float>(w->initialDamage) / 100.0f);
    setFill(FireRateBarImage, w->FireRate);
    setFill(AccuracyBarImage, w->AccuracyRate);
}

// ---- presses -------------------------------------------------------------------------------------------

void WeaponMenuHandler::WeaponButton_OnClick(int buttonNumber) {
    const int b = buttonNumber;
    WeaponDetails* w = weaponAt(b);
    WeaponButtonDetails* button = buttonAt(b);
    // Both lists must hold the index, because upgradePress later dereferences the two look-ups
    // without checking them again.
    if (!w || !button) {
        Log::error("WeaponMenuHandler: weapon button {0} is outside the catalogue ({1}) or the buttons ({2})",
                   b, uiDataStorage ? uiDataStorage->weaponDetails.size() : 0, weaponButtonDetails.size());
        return;
    }
    MainMenuManager* hub = mainMenuManager.get();
    engine::SettingsStore& s = store();
    const int price = priceOf(b);

    // 1. The weapon on display, with its price; the buy button acts on it.
    setActive(BuyGunWithCoins, true);
    // BuyWeaponWithCoins and setFakeStats take their weapon from CurrentWeeapon, so it has to
    // follow the weapon on display.
    if (hub) {
        hub->GunNumToTry = b;
        hub->CurrentWeeapon = b;
    }
    if (GunPriceText) GunPriceText->setText(std::to_string(price));
    unfocused(b);
    highlightOnly(b);

    // 2. Purchase: the first press shows the price, the second pays.
    if (isOwned(b)) {
        hideImage();
        // Remembering an owned weapon here also drops a purchase begun on another one: press
        // unowned 2, then owned 1, then 2 again, and the price of 2 is shown anew.
        BuyprePressIndex = b;
        setActive(button->buyPanel, false);
        setActive(NextButton, true);
        setActive(TryGunForFreeBtn, false);
        setActive(BuyGunWithCoins, false);
    } else {
        // A pending first press counts only for its own weapon: after 2, a press of 3 shows the
        // price of 3, and only another press of 3 pays. A refused payment leaves -3 as the index,
        // which cannot equal 3, and weapon 0 never gets this far because it is owned.
        if (b != BuyprePressIndex) buyPressed = false;
        BuyprePressIndex = b;
        hideImage();
        setActive(NextButton, false);
        if (!buyPressed) {
            setActive(button->LockImage, false);
            setActive(button->buyPanel, true);
            buyPressed = true;
            setActive(TryGunForFreeBtn, true);
            setActive(BuyGunWithCoins, true);
            if (GunPriceText) GunPriceText->setText(std::to_string(price));
        } else if (s.getInt(DataBaseStrings::Gold, 0) < price) {
            // The next press of this weapon counts as a first press again.
            BuyprePressIndex = -BuyprePressIndex;
            setActive(button->LockImage, true);
            setActive(button->buyPanel, false);
            Log::info("Not enough coins for {0}: {1} needed", w->weaponName, price);
            if (hub) hub->OutOfGoldWindowShow();
        } else {
            w->available = true;
            s.setInt(DataBaseStrings::Gold, s.getInt(DataBaseStrings::Gold, 0) - price);
            if (hub) hub->UpdateGoldAndDiamonds();
            s.setInt(DataBaseStrings::Weapon + w->weaponName, 1);
            s.setInt(DataBaseStrings::WeaponUpdate + w->weaponName, kPointsOnPurchase);
            s.setInt(DataBaseStrings::ISweaponPurchased + w->weaponName, 1);
            setActive(button->LockImage, false);
            setActive(button->buyPanel, false);
            // Must be stored before WeaponInit, which reads it to pick the highlighted button and
            // the model. The single save after it covers payment, ownership and selection
            // together.
            s.setInt(DataBaseStrings::WeaponSelected, b);
            s.save();
            Log::info("Bought {0} for {1} coins", w->weaponName, price);
            // Besides redrawing, this raises updateAvailable for the new weapon, which
            // upgradePress tests later in the same press. The hub's CurrentWeeapon is 0
            // afterwards, so the details window is given b.
            WeaponInit();
            if (isOwned(b)) {
                setActive(NextButton, true);
                Log::info("Next Button Enabled");
            } else {
                setActive(NextButton, false);
                Log::info("Next Button Disabled");
            }
            if (hub) hub->ShowWeaponDetailsWindow(b, true);
        }
    }

    // 3.-5. Selection and upgrade.
    upgradePress(b);
    playClick();
}

// Expects b to be valid for both lists. Right after a purchase on a weapon button it already runs
// as the first upgrade press: the 20 points make the bubble show 20 * 50 = 1000 coins, and the
// next press of that weapon pays.
void WeaponMenuHandler::upgradePress(int b) {
    WeaponButtonDetails& button = *buttonAt(b);
    const WeaponDetails& w = *weaponAt(b);
    MainMenuManager* hub = mainMenuManager.get();
    engine::SettingsStore& s = store();
    if (b != prePressIndex) updatePressed = false;
    prePressIndex = b;
    // Closes the bubbles of all weapons, the pressed one included; a first press opens its own
    // again below.
    for (auto& other : weaponButtonDetails) setActive(other.updateGoldPanel, false);

    // Stops here for an unowned weapon, so merely looking at a price never changes the stored
    // selection.
    if (!isOwned(b)) return;
    s.setInt(DataBaseStrings::WeaponSelected, b);
    setChildActive(button.mainButton, 1, true);
    setChildActive(button.mainButton, 2, false);
    if (!button.updateAvailable) return;

    const int points = s.getInt(DataBaseStrings::WeaponUpdate + w.weaponName, 0);
    const int cost = points * kCoinsPerPoint;
    if (!updatePressed) {
        if (button.updateGoldText) button.updateGoldText->setText(std::to_string(cost));
        setActive(button.updateGoldPanel, true);
        updatePressed = true;
        return;
    }
    const int gold = s.getInt(DataBaseStrings::Gold, 0);
    // Both outcomes reach the resets at the end, so after a refusal the next press shows the cost
    // again instead of trying to pay.
    if (gold < cost) {
        Log::info("Not enough coins to upgrade {0}: {1} needed", w.weaponName, cost);
        if (hub) hub->OutOfGoldWindowShow();
    } else {
        // From 0 stored points, 20 more give bar level 20 / 6 = 3 and no new level. From 18
        // stored, the total of 38 reaches 30, so the weapon level rises by one and 8 points carry
        // over. The bar level is taken from the total before that subtraction.
        int total = s.getInt(DataBaseStrings::WeaponUpdateTotalValue + w.weaponName, 0) + points;
        s.setInt(DataBaseStrings::WeaponBarLevel + w.weaponName, total / kPointsPerBar);
        if (total >= kPointsPerLevel) {
            const std::string levelKey = DataBaseStrings::WeaponLevel + w.weaponName;
            s.setInt(levelKey, s.getInt(levelKey, 0) + 1);
            total -= kPointsPerLevel;
        }
        s.setInt(DataBaseStrings::WeaponUpdateTotalValue + w.weaponName, total);
        // The points have to be cleared along with updateAvailable, or the next refresh would find
        // them and offer the same upgrade again.
        s.setInt(DataBaseStrings::WeaponUpdate + w.weaponName, 0);
        s.setInt(DataBaseStrings::Gold, gold - cost);
        Log::info("Upgraded {0} for {1} coins: level {2}, {3} points towards the next", w.weaponName, cost,
                  s.getInt(DataBaseStrings::WeaponLevel + w.weaponName, 0), total);
        if (hub) {
            hub->UpdateGoldAndDiamonds();
            hub->ShowWeaponDetailsWindow(b, false);
        }
        button.updateAvailable = false;
    }
    setActive(button.updateGoldPanel, false);
    updatePressed = false;
    buyPressed = false;
}

// Pays at once and ignores the pending presses of the weapon buttons. Without a hub the index
// falls back to 0, which is always owned, so nothing is charged. The index is copied because the
// refresh further down resets CurrentWeeapon.
void WeaponMenuHandler::BuyWeaponWithCoins() {
    MainMenuManager* hub = mainMenuManager.get();
    const int c = hub ? hub->CurrentWeeapon : 0;
    WeaponDetails* w = weaponAt(c);
    if (!w) {
        Log::error("WeaponMenuHandler: weapon {0} is outside the catalogue; nothing bought", c);
        return;
    }
    // An owned weapon is never charged again.
    if (isOwned(c)) return;
    engine::SettingsStore& s = store();
    const int price = priceOf(c);
    const int gold = s.getInt(DataBaseStrings::Gold, 0);
    if (gold < price) {
        Log::info("Not enough coins for {0}: {1} needed", w->weaponName, price);
        showNotice();
        return;
    }
    w->available = true;
    s.setInt(DataBaseStrings::Gold, gold - price);
    if (hub) hub->UpdateGoldAndDiamonds();
    s.setInt(DataBaseStrings::Weapon + w->weaponName, 1);
    s.setInt(DataBaseStrings::WeaponUpdate + w->weaponName, kPointsOnPurchase);
    s.setInt(DataBaseStrings::ISweaponPurchased + w->weaponName, 1);
    s.setInt(DataBaseStrings::WeaponSelected, c);
    s.save();
    Log::info("Bought {0} for {1} coins", w->weaponName, price);
    WeaponInit();
    // Set here as well because the refresh touches this button only if an owned weapon has a
    // button of its own.
    setActive(NextButton, true);
    setActive(skinBuyButton, false);
    setActive(skinBuyButtonForText, false);
    setActive(BuyGunWithCoins, false);
}

// Makes a fresh copy of the template under the canvas, or without a parent if no canvas is set.
// The delayed destroy ends it, so no reference has to be kept.
void WeaponMenuHandler::showNotice() {
    if (!Evaporator) {
        Log::error("WeaponMenuHandler: no Evaporator template; the too-few-coins notice is not shown");
        return;
    }
    engine::Transform* parent = MainCanvas ? &MainCanvas->transform() : nullptr;
    if (engine::GameObject* notice = engine::Engine::get().instantiate(*Evaporator, parent)) {
        engine::Engine::get().destroy(*notice, kNoticeSeconds);
    }
}

// Without a hub or a sound controller the press still takes effect, only silently.
void WeaponMenuHandler::playClick() {
    MainMenuManager* hub = mainMenuManager.get();
    MenuSoundController* sounds = hub ? hub->menuSoundController.get() : nullptr;
    if (sounds) sounds->GenrateSound(sounds->buttonClickAudioClip);
}

// ---- bars, canvas, backdrop ----------------------------------------------------------------------------

void WeaponMenuHandler::setFakeStats() {
    // Only the bars change, nothing is stored, and unfocused brings the real values back. Each
    // rise is at most a fifth of the base: damage 40 shows between 0.40 and 0.48, and a fire rate
    // of 0.9 could reach 1.08, which the clamp holds at 1.
    const int c = mainMenuManager ? mainMenuManager->CurrentWeeapon : 0;
    const WeaponDetails* w = weaponAt(c);
    if (!w) {
        Log::error("WeaponMenuHandler: weapon {0} is outside the catalogue; the preview bars stay", c);
        return;
    }
    const float damageRise = engine::Random::range(0.0f, 0.2f * static_cast<float>(w->initialDamage));
    const float rateRise = engine::Random::range(0.0f, 0.2f * w->FireRate);
    const float accuracyRise = engine::Random::range(0.0f, 0.2f * w->AccuracyRate);
    setFill(DemageBarImage, (static_cast<float>(w->initialDamage) + damageRise) / 100.0f);
    setFill(FireRateBarImage, std::clamp(w->FireRate + rateRise, 0.0f, 1.0f));
    setFill(AccuracyBarImage, std::clamp(w->AccuracyRate + accuracyRise, 0.0f, 1.0f));
}

void WeaponMenuHandler::setFullStats() {
    setFill(DemageBarImage, 1.0f);
    setFill(FireRateBarImage, 1.0f);
    setFill(AccuracyBarImage, 1.0f);
}

void WeaponMenuHandler::ChangeCanvasRendering(bool overlayOrNot) {
    // True selects the camera mode and false the overlay mode, so check the argument against this
    // line and not against its name.
    if (!MainCanvas) return;
    MainCanvas->setRenderMode(overlayOrNot ? engine::RenderMode::ScreenSpaceCamera
                                           : engine::RenderMode::ScreenSpaceOverlay);
}

void WeaponMenuHandler::EnableDisableEenvironment(bool state) {
    setActive(Env, state);
}
