/*
 * Keeps the shown weapon's skin buttons, preview, purchase controls and stored skin state in step.
 * Start loads the stored skins and then settles on a weapon through UpdateMainGunIndex, which
 * clamps mainGunIndex to the guns list. A click on a skin button records the selection in
 * selectedGun and selectedSkinIndex, which the buy calls read later. Owned skins are applied at
 * once, locked ones are only previewed until bought. The coins field serves both currencies, so it
 * is read again from the store for each purchase.
 */
#include "menu/GunsHandler.h"

#include <algorithm>

#include "foundation/DataBaseStrings.h"
#include "menu/Evaporation.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuStoreKeys.h"
#include "menu/SkinLooks.h"
#include "menu/SkinsButtonHandler.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using engine::Log;

engine::Ref<GunsHandler> GunsHandler::instance;

namespace {

engine::SettingsStore& store() {
    return engine::Engine::get().store();
}

const char* const kMainIndexKey = "MainGunIndex";
const char* const kSkinIndexKey = "SkinIndex";

// The buy text's edges inside its holder, as the weapon screen was laid out.
const engine::Vector2 kBuyTextOffsetMin{-17.7465f, -6.5069f};
const engine::Vector2 kBuyTextOffsetMax{52.6479f, 12.4225f};

// A price of 99.9 becomes 99, so a balance of 99 is enough to buy.
int truncatedPrice(float price) {
    return static_cast<int>(price);  // toward zero
}

// An empty reference is skipped, so callers need no check for controls left unset in the editor.
void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* p = o.get()) p->setActive(shown);
}

}  // namespace

std::string GunsHandler::currentSkinKey(int weapon) {
    return engine::format("Gun{0}_CurrentSkin", weapon);
}

// Weapon 2 and skin 3 give Gun2_Skin3_Unlocked. The numbers are list positions, so reordering guns
// or their skins would attach stored purchases to other entries.
std::string GunsHandler::unlockedKey(int weapon, int skin) {
    return engine::format("Gun{0}_Skin{1}_Unlocked", weapon, skin);
}

// The reference set in the editor wins over the shared instance. Both may be empty, so callers
// test the result.
MainMenuManager* GunsHandler::hub() const {
    if (MainMenuManager* m = mainMenuManager.get()) return m;
    return MainMenuManager::instance.get();
}

void GunsHandler::Awake() {
    // The first handler to wake stays registered; a later one does not replace it.
    if (!instance) instance = this;
}

void GunsHandler::Start() {
    if (MainMenuManager* m = MainMenuManager::instance.get()) {
        m->UpdateGold();
    } else {
        Log::error("MainMenuManager.instance is null in Start");
    }
    coins = store().getInt(DataBaseStrings::Gold, 0);
    // The stored skins have to be in guns before the buttons and previews are made from them.
    LoadPreferences();
    GenerateSkinButtons();
    ApplyDefaultSkins();
    UpdateMainGunIndex();
    hideActiveBuy();
}

void GunsHandler::LoadPreferences() {
    skinlooks::loadSkins(guns, &currentSkinKey, &unlockedKey);
    mainGunIndex = store().getInt(kMainIndexKey, 0);
}

void GunsHandler::ApplyDefaultSkins() {
    skinlooks::showAppliedPreviews(guns);
}

void GunsHandler::UpdateMainGunIndex() {
    // While isgunindex is unset, the first call picks weapon 0 whatever was loaded, and sets the
    // flag. Later calls follow the menu's carousel, unless isdinSelection keeps the present index.
    if (!isgunindex) {
        mainGunIndex = 0;
        isgunindex = true;
    } else if (!isdinSelection) {
        if (MainMenuManager* m = MainMenuManager::instance.get()) {
            mainGunIndex = m->CurrentWeeapon;
        } else {
            Log::error("MainMenuManager.instance is null in UpdateMainGunIndex");
            mainGunIndex = 0;
        }
    }
    const int count = static_cast<int>(guns.size());
    // The menu's index may lie beyond this list, so it is clamped before it selects an entry. An
    // empty list has no valid index, hence the count check below.
    mainGunIndex = skinlooks::clampShown(mainGunIndex, count);
    GenerateSkinButtons();
    if (count > 0) {
        Gun& shown = guns[static_cast<std::size_t>(mainGunIndex)];
        ApplySkinWithoutUIRefresh(shown, shown.currentIndex);
    }
}

void GunsHandler::GenerateSkinButtons() {
    Gun* shown =
        skinlooks::startButtons(*this, panel.get(), closebtn.get(), guns, mainGunIndex, buttonTemplate);
    if (shown == nullptr) return;
    engine::GameObject* container = panel.get();
    Gun& gun = *shown;
    for (std::size_t i = 0; i < gun.skins.size(); ++i) {
        // The callback receives a pointer to the gun and the skin's index, which become the
        // current selection on a click.
        SkinsButtonHandler* handler = skinlooks::addSkinButton<SkinsButtonHandler, Gun>(
            *this, *buttonTemplate, *container, gun, static_cast<int>(i), truncatedPrice(gun.skins[i].price),
            [this](Gun* g, int skin, SkinsButtonHandler* b) { OnSkinButtonClicked(g, skin, b); });
        if (handler == nullptr) return;
        // The buy button fills its holder; the buy text sits in its holder at the screen's edges.
        if (lastMovedBuyBtn) lastMovedBuyBtn->setActive(false);
        if (handler->buyBtn && newParentForBuyButton) {
            skinlooks::moveInto(*handler->buyBtn, *newParentForBuyButton, skinlooks::Placement{});
        }
        if (lastMovedBuyBtnText) lastMovedBuyBtnText->setActive(false);
        if (handler->buybtnText && newParentForBuyButtonForText) {
            engine::GameObject& text = handler->buybtnText->gameObject();
            skinlooks::moveInto(text, *newParentForBuyButtonForText, skinlooks::Placement{});
            // The offsets are measured from the anchors within the parent, so they are set after
            // the move into the holder.
            if (auto* rect = text.getComponent<engine::RectTransform>()) {
                rect->setOffsetMin(kBuyTextOffsetMin);
                rect->setOffsetMax(kBuyTextOffsetMax);
            }
            // Remembered because each skin's buy text goes into the same holder: the next pass
            // hides this one before adding its own.
            lastMovedBuyBtnText = text;
        }
        // Buy controls start hidden; a click on a locked skin shows that skin's own.
        handler->showBuy(false);
    }
}

std::vector<SkinsButtonHandler*> GunsHandler::panelButtons() const {
    return skinlooks::buttonsOf<SkinsButtonHandler>(panel.get());
}

void GunsHandler::hideActiveBuy() {
    if (SkinsButtonHandler* active = activeButtonHandler.get()) active->showBuy(false);
}

void GunsHandler::showHolders(bool shown) {
    setShown(newParentForBuyButton, shown);
    setShown(newParentForBuyButtonForText, shown);
}

// Ownership is looked up by the weapon's catalogue name, and a nonzero value means owned. A
// missing catalogue or an index outside it counts as not owned, so callers then offer the weapon
// purchase. Without a menu, entry 0 is asked.
bool GunsHandler::shownWeaponOwned() const {
    MainMenuManager* m = hub();
    UIDataStorage* catalogue = uiDataStorage.get();
    const int index = m ? m->CurrentWeeapon : 0;
    if (catalogue == nullptr || index < 0 || index >= static_cast<int>(catalogue->weaponDetails.size())) {
        Log::error("GunsHandler: no catalogue entry {0} for the shown weapon, catalogue size {1}", index,
                   catalogue ? catalogue->weaponDetails.size() : 0);
        return false;
    }
    const std::string& name = catalogue->weaponDetails[static_cast<std::size_t>(index)].weaponName;
    return store().getInt(DataBaseStrings::ISweaponPurchased + name, 0) != 0;
}

void GunsHandler::OnSkinButtonClicked(Gun* gun, int skinIndex, SkinsButtonHandler* buttonHandler) {
    // A null gun counts as having 0 skins, so the log line below works without touching it.
    const int available = gun ? static_cast<int>(gun->skins.size()) : 0;
    if (gun == nullptr || skinIndex < 0 || skinIndex >= available) {
        Log::error("Invalid skin selection: skinIndex={0}, available skins={1}", skinIndex, available);
        return;
    }
    MainMenuManager* m = hub();
    // Has to come before activeButtonHandler is replaced, or the previously clicked skin would
    // keep its buy control on screen.
    hideActiveBuy();
    const Skin& clicked = gun->skins[static_cast<std::size_t>(skinIndex)];
    // The preview changes for locked skins too; the mission material is left to ApplySkin.
    skinlooks::applyTexture(gun->gunMaterialPreview.get(), clicked.texture, true);
    // Points into guns, so that list must not be resized or replaced while a selection is held:
    // buy uses the pointer later.
    selectedGun = gun;
    selectedSkinIndex = skinIndex;
    activeButtonHandler = buttonHandler;
    if (m) setShown(m->skinSelectionNext, false);
    if (buttonHandler) buttonHandler->showBuy(false);

    const std::vector<SkinsButtonHandler*> buttons = panelButtons();
    // Button p stands for skin p, so the loop ends with the shorter of the two lists.
    for (std::size_t p = 0; p < buttons.size() && static_cast<int>(p) < available; ++p) {
        if (SkinsButtonHandler* button = buttons[p]) {
            const Skin& skin = gun->skins[p];
            button->UpdateButtonState(!skin.isUnlocked, static_cast<int>(p) == skinIndex, skin.gunImage,
                                      truncatedPrice(skin.price), skin.unlockingType);
        }
    }

    // Skin 0 is the default and is applied even if its flag is unset.
    if (skinIndex == 0 || clicked.isUnlocked) {
        Log::info("Skin {0} is already unlocked or default for {1}", skinIndex + 1, gun->gunName);
        if (m) setShown(m->skinSelectionNext, true);
        ApplySkin(*selectedGun, selectedSkinIndex);
    } else {
        if (m) setShown(m->skinSelectionNext, false);
        if (buttonHandler) {
            buttonHandler->showBuy(true);
            if (buttonHandler->buybtnText)
                buttonHandler->buybtnText->setText(engine::Culture::current().formatNumber(clicked.price));
        }
    }

    SkinBuyButtonClose();

    // The purchase state from the weapon's ownership and the clicked skin's owned flag.
    const bool owned = shownWeaponOwned();
    const bool skinOwned = clicked.isUnlocked;
    // 0 is stored only when the weapon and the clicked skin are both owned. An owned weapon with a
    // locked skin stores 1, hides the next button and shows the skin's buy holders; a weapon not
    // yet owned stores 1 and shows BuyGunWithCoins instead.
    store().setInt(MenuStoreKeys::isUnloced, owned && skinOwned ? 0 : 1);
    setShown(nextButton, owned && skinOwned);
    setShown(BuyGunWithCoins, !owned);
    showHolders(owned && !skinOwned);

    if (m && m->weaponMenuHandler) m->weaponMenuHandler->setFakeStats();
}

// Acts only while the weapon itself is not owned. The weapon purchase then takes the place of the
// skin purchase and of the next button.
void GunsHandler::SkinBuyButtonClose() {
    if (shownWeaponOwned()) return;
    setShown(nextButton, false);
    showHolders(false);
    setShown(BuyGunWithCoins, true);
}

// Hides the moved buy controls as well as those of the last clicked button, so no offer for a skin
// is left behind when the player moves on.
void GunsHandler::BuyButtonCloseOnNext() {
    setShown(lastMovedBuyBtn, false);
    setShown(lastMovedBuyBtnText, false);
    hideActiveBuy();
}

void GunsHandler::BuyButtonCloseOnPrev() {
    BuyButtonCloseOnNext();
}

void GunsHandler::ApplySkin(Gun& gun, int skinIndex) {
    // A bad index returns before the store, the material or the buttons are touched.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(gun.skins.size())) {
        Log::error("Invalid skin selection: skinIndex={0}, available skins={1}", skinIndex, gun.skins.size());
        return;
    }
    skinlooks::storeShown(guns, mainGunIndex, kMainIndexKey, kSkinIndexKey);
    skinlooks::wearOnMissions(gun, skinIndex);
    GenerateSkinButtons();
}

// Only the preview changes here. The index serves the log line alone, since the texture comes from
// gunMaterial; a weapon without that material passes a null texture.
void GunsHandler::ApplySkinWithoutUIRefresh(Gun& gun, int skinIndex) {
    // The preview shows what the missions use: the shared material's current texture.
    engine::Texture* current = gun.gunMaterial ? gun.gunMaterial->mainTexture() : nullptr;
    skinlooks::applyTexture(gun.gunMaterialPreview.get(), current, true);
    Log::info("Skin {0} applied for {1} (without UI refresh)", skinIndex + 1, gun.gunName);
}

void GunsHandler::OnBuyButtonClicked() {
    buy(false);
}

void GunsHandler::OnBuyButtonClickedGems() {
    buy(true);
}

void GunsHandler::buy(bool withGems) {
    // selectedGun is null until a skin has been clicked, so a buy press before that ends here.
    if (selectedGun == nullptr || selectedSkinIndex < 0 ||
        selectedSkinIndex >= static_cast<int>(selectedGun->skins.size())) {
        Log::error("Selected gun is null");
        return;
    }
    Skin& skin = selectedGun->skins[static_cast<std::size_t>(selectedSkinIndex)];
    const int price = truncatedPrice(skin.price);
    // From here coins holds the balance of the currency being charged. SavePreferences must get
    // the same flag, or a gem count would be written over the gold.
    coins = store().getInt(withGems ? DataBaseStrings::Gems : DataBaseStrings::Gold, 0);
    MainMenuManager* m = hub();
    // An equal balance is enough: 500 buys a skin priced 500, 499 does not. A refusal returns
    // before any skin or stored value has changed.
    if (coins < price) {
        if (!withGems) Log::info("Not enough coins to purchase this skin.");
        if (m) {
            setShown(m->skinSelectionNext, false);
            Evaporation::ShowCopy(m->EvaporationPanel, withGems ? "Not enough Gems!" : "Not enough Coins!");
        }
        return;
    }
    // Balance, flag and current skin are updated in memory first, because SavePreferences writes
    // from these fields.
    coins -= price;
    skin.isUnlocked = true;
    selectedGun->currentIndex = selectedSkinIndex;
    Log::info(withGems ? "Skin {0} purchased for {1}. Remaining Gems: {2}"
                       : "Skin {0} purchased for {1}. Remaining coins: {2}",
              selectedSkinIndex + 1, selectedGun->gunName, coins);
    store().setInt(unlockedKey(mainGunIndex, selectedSkinIndex), 1);
    if (mainGunIndex >= 0 && mainGunIndex < static_cast<int>(guns.size())) {
        Gun& shown = guns[static_cast<std::size_t>(mainGunIndex)];
        if (selectedSkinIndex < static_cast<int>(shown.skins.size())) {
            shown.skins[static_cast<std::size_t>(selectedSkinIndex)].isUnlocked = true;
        }
    }
    hideActiveBuy();
    ApplySkin(*selectedGun, selectedSkinIndex);
    SavePreferences(withGems);
    GenerateSkinButtons();
    if (isdinSelection && m) setShown(m->skinSelectionNext, true);
    setShown(nextButton, true);
}

void GunsHandler::SavePreferences(bool isGem) {
    skinlooks::storeShown(guns, mainGunIndex, kMainIndexKey, kSkinIndexKey);
    store().setInt(isGem ? DataBaseStrings::Gems : DataBaseStrings::Gold, coins);
    skinlooks::saveSkins(guns, &currentSkinKey, &unlockedKey);
    store().save();
    // The header reads its numbers back from the store, so it is refreshed after the new balance
    // has been written.
    if (MainMenuManager* m = MainMenuManager::instance.get()) {
        m->UpdateGold();
    } else {
        Log::error("MainMenuManager.instance is null in SavePreferences");
    }
}

void GunsHandler::InitializeGuns() {
    // Resets memory only: the first skin of each gun is open and the others are locked. The store
    // keeps its values until something saves.
    for (Gun& gun : guns) {
        gun.currentIndex = 0;
        for (std::size_t j = 0; j < gun.skins.size(); ++j) gun.skins[j].isUnlocked = j == 0;
    }
}
