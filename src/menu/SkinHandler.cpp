/*
 * Runs the skin screen: it builds one button per skin of the shown entry in guns, previews the
 * clicked skin, and sells or applies it. mainGunIndex says which entry is shown, and
 * UpdateMainGunIndex refreshes it from the carousel or the menu hub before rebuilding the buttons.
 * A click records selectedGun, selectedSkinIndex and activeButtonHandler, and the buy methods work
 * on that record, so a click must come first. A purchase changes the skin in memory, applies it,
 * and then writes balance and skins to the store.
 */
#include "menu/SkinHandler.h"

#include <algorithm>

#include "foundation/DataBaseStrings.h"
#include "menu/DinoSkinSelection.h"
#include "menu/Evaporation.h"
#include "menu/MainMenuManager.h"
#include "menu/SkinLooks.h"
#include "menu/SkinsButtonHandler1.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

using engine::Log;

engine::Ref<SkinHandler> SkinHandler::instance;

namespace {

engine::SettingsStore& store() {
    return engine::Engine::get().store();
}

const char* const kMainIndexKey = "MainDinoIndex";
const char* const kSkinIndexKey = "DinoSkinIndex";

// The buy text's place in its holder, as the screen was laid out.
const engine::Vector2 kBuyTextPosition{0.0f, -7.0311f};
const engine::Vector2 kBuyTextSize{231.7073f, 54.5091f};

}  // namespace

// Species is a position in guns, so reordering that list would attach saved choices to other
// entries. Position 2 gives "Dino2_CurrentSkin".
std::string SkinHandler::currentSkinKey(int species) {
    return engine::format("Dino{0}_CurrentSkin", species);
}

// Both numbers count from 0, unlike the log lines, which print skinIndex + 1: species 2, skin 3
// gives "Dino2_Skin3_Unlocked".
std::string SkinHandler::unlockedKey(int species, int skin) {
    return engine::format("Dino{0}_Skin{1}_Unlocked", species, skin);
}

// The first copy to wake keeps the instance; a later copy stays alive but is not reachable through
// it.
void SkinHandler::Awake() {
    if (!instance) instance = this;
}

// Preferences are loaded before the buttons are built, because the buttons display each skin's
// unlocked state. The buy button is hidden last, after the rebuilding is done.
void SkinHandler::Start() {
    coins = store().getInt(DataBaseStrings::Gold, 0);
    LoadPreferences();
    GenerateSkinButtons();
    ApplyDefaultSkins();
    UpdateMainGunIndex();
    hideActiveBuy();
}

void SkinHandler::LoadPreferences() {
    // The key builders are handed over as functions, and SavePreferences hands over the same two,
    // so loading and saving agree on the key names.
    skinlooks::loadSkins(guns, &currentSkinKey, &unlockedKey);
    mainGunIndex = store().getInt(kMainIndexKey, 0);
}

void SkinHandler::ApplyDefaultSkins() {
    skinlooks::showAppliedPreviews(guns);
}

// While isgunindex is false the call shows entry 0 and raises the flag, overriding the index read
// by LoadPreferences. Later calls follow the carousel when isdinSelection is set, otherwise the
// hub. A missing carousel leaves the index as it was, while a missing hub resets it to 0.
void SkinHandler::UpdateMainGunIndex() {
    if (!isgunindex) {
        mainGunIndex = 0;
        isgunindex = true;
    } else if (isdinSelection) {
        if (DinoSkinSelection* carousel = DinoSkinSelection::instance.get())
            mainGunIndex = carousel->currentIndex;
    } else if (MainMenuManager* hub = MainMenuManager::instance.get()) {
        mainGunIndex = hub->CurrentWeeapon;
    } else {
        Log::error("MainMenuManager.instance is null in UpdateMainGunIndex");
        mainGunIndex = 0;
    }
    const int count = static_cast<int>(guns.size());
    // The index comes from other objects that know nothing of this list's length, so it is clamped
    // before it is used. An empty list is still possible, hence the count check below.
    mainGunIndex = skinlooks::clampShown(mainGunIndex, count);
    GenerateSkinButtons();
    if (count > 0) {
        Gun& shown = guns[static_cast<std::size_t>(mainGunIndex)];
        ApplySkinWithoutUIRefresh(shown, shown.currentIndex);
    }
}

void SkinHandler::GenerateSkinButtons() {
    Gun* shown =
        skinlooks::startButtons(*this, panel.get(), closebtn.get(), guns, mainGunIndex, buttonTemplate);
    // With no entry to show, the method ends before the template and panel are dereferenced.
    if (shown == nullptr) return;
    engine::GameObject* container = panel.get();
    Gun& gun = *shown;
    for (std::size_t i = 0; i < gun.skins.size(); ++i) {
        SkinsButtonHandler1* handler = skinlooks::addSkinButton<SkinsButtonHandler1, Gun>(
            *this, *buttonTemplate, *container, gun, static_cast<int>(i), gun.skins[i].price,
            [this](Gun* g, int skin, SkinsButtonHandler1* b) { OnSkinButtonClicked(g, skin, b); });
        if (handler == nullptr) return;
        if (!isdinSelection) continue;
        // In carousel mode the buy button and its text sit in fixed holders; only the last one shows.
        if (handler->buyBtn && newParentForBuyButton) {
            // Hiding the previously moved button on each pass leaves just the last one visible in
            // the shared holder. lastMovedBuyBtn also carries over between calls, so a button from
            // an earlier build is hidden too.
            if (lastMovedBuyBtn) lastMovedBuyBtn->setActive(false);
            skinlooks::moveInto(*handler->buyBtn, *newParentForBuyButton,
                                skinlooks::placementOf(*newParentForBuyButton));
            lastMovedBuyBtn = handler->buyBtn;
        }
        if (handler->buybtnText && newParentForBuyButtonForText) {
            if (lastMovedBuyBtnText) lastMovedBuyBtnText->setActive(false);
            engine::GameObject& text = handler->buybtnText->gameObject();
            // The text keeps its own placement apart from position and size, whereas the buy
            // button above takes the placement of its holder.
            skinlooks::Placement place = skinlooks::placementOf(text);
            place.anchoredPosition = kBuyTextPosition;
            place.sizeDelta = kBuyTextSize;
            skinlooks::moveInto(text, *newParentForBuyButtonForText, place);
            lastMovedBuyBtnText = text;
        }
    }
}

// The order matters: OnSkinButtonClicked treats a button's position in this list as its skin
// index. Callers also check each entry for null.
std::vector<SkinsButtonHandler1*> SkinHandler::panelButtons() const {
    return skinlooks::buttonsOf<SkinsButtonHandler1>(panel.get());
}

void SkinHandler::hideActiveBuy() {
    if (SkinsButtonHandler1* active = activeButtonHandler.get()) active->showBuy(false);
}

// Handles a click in three stages: refresh all buttons, preview and record the choice, then either
// apply an owned skin or offer the buy button for a locked one.
void SkinHandler::OnSkinButtonClicked(Gun* gun, int skinIndex, SkinsButtonHandler1* buttonHandler1) {
    const int available = gun ? static_cast<int>(gun->skins.size()) : 0;
    if (gun == nullptr || skinIndex < 0 || skinIndex >= available) {
        Log::error("Invalid skin selection: skinIndex={0}, available skins={1}", skinIndex, available);
        return;
    }
    // Every button again, by its position among the panel's children.
    const std::vector<SkinsButtonHandler1*> buttons = panelButtons();
    DinoSkinSelection* carousel = DinoSkinSelection::instance.get();
    for (std::size_t p = 0; p < buttons.size(); ++p) {
        SkinsButtonHandler1* button = buttons[p];
        if (button == nullptr) continue;
        // More buttons than skins ends the refresh: with 4 skins, a fifth button at position 4 is
        // logged and left untouched.
        if (static_cast<int>(p) >= available) {
            Log::error("Array index out of bounds: i={0}, gun.skins.Count={1}", p, available);
            break;
        }
        const Skin& skin = gun->skins[p];
        button->UpdateButtonState(!skin.isUnlocked, static_cast<int>(p) == skinIndex, skin.gunImage,
                                  skin.price, skin.unlockingType);
        button->showBuy(false);
        if (carousel && carousel->BuyGunWithCoins) {
            carousel->BuyGunWithCoins->setActive(store().getInt(DataBaseStrings::Gold, 0) <= skin.price);
        }
    }
    const Skin& clicked = gun->skins[static_cast<std::size_t>(skinIndex)];
    // The preview changes before ownership is checked, so the player can look at a locked skin
    // without buying it.
    skinlooks::applyTexture(gun->gunMaterialPreview.get(), clicked.texture, true);

    // buy() reads this selection later. The gun is kept as a pointer, so the entry must stay in
    // place while it is selected.
    selectedGun = gun;
    activeButtonHandler = buttonHandler1;
    selectedSkinIndex = skinIndex;
    MainMenuManager* hub = MainMenuManager::instance.get();
    if (hub && hub->skinSelectionNext) hub->skinSelectionNext->setActive(false);
    if (buttonHandler1) buttonHandler1->showBuy(false);

    // The first skin counts as owned whatever its flag says.
    if (skinIndex == 0 || clicked.isUnlocked) {
        Log::info("Skin {0} is already unlocked or default for {1}", skinIndex + 1, gun->gunName);
        if (hub && hub->skinSelectionNext) hub->skinSelectionNext->setActive(true);
        UpdateButtonAndNextButtonStates(false, nullptr);
        ApplySkin(*selectedGun, selectedSkinIndex);
        return;
    }
    if (hub && hub->skinSelectionNext) hub->skinSelectionNext->setActive(false);
    UpdateButtonAndNextButtonStates(true, buttonHandler1);
    if (buttonHandler1 && buttonHandler1->buybtnText) {
        // The label follows the skin's unlockingType: a price of 300 reads "300 Gems" for Gems and
        // "300 Coins" for any other type.
        buttonHandler1->buybtnText->setText(clicked.unlockingType == UnlockingType::Gems
                                                ? engine::format("{0} Gems", clicked.price)
                                                : engine::format("{0} Coins", clicked.price));
    }
}

// Keeps the next button and the buy button mutually exclusive. When showBuy is false every button
// hides its buy part, so the handler argument no longer matters and may be null.
void SkinHandler::UpdateButtonAndNextButtonStates(bool showBuy, SkinsButtonHandler1* currentButtonHandler) {
    MainMenuManager* hub = MainMenuManager::instance.get();
    if (hub && hub->skinSelectionNext) hub->skinSelectionNext->setActive(!showBuy);
    for (SkinsButtonHandler1* button : panelButtons()) {
        if (button) button->showBuy(showBuy && button == currentButtonHandler);
    }
}

// Stores which entry is shown, puts the skin on for missions and rebuilds the buttons. It does not
// save the store itself; in a purchase SavePreferences does that afterwards.
void SkinHandler::ApplySkin(Gun& gun, int skinIndex) {
    if (skinIndex < 0 || skinIndex >= static_cast<int>(gun.skins.size())) {
        Log::error("Invalid skin selection: skinIndex={0}, available skins={1}", skinIndex, gun.skins.size());
        return;
    }
    skinlooks::storeShown(guns, mainGunIndex, kMainIndexKey, kSkinIndexKey);
    skinlooks::wearOnMissions(gun, skinIndex);
    GenerateSkinButtons();
}

// Changes only the preview texture, storing nothing. UpdateMainGunIndex uses it right after
// building the buttons, where ApplySkin would build them a second time.
void SkinHandler::ApplySkinWithoutUIRefresh(Gun& gun, int skinIndex) {
    if (skinIndex < 0 || skinIndex >= static_cast<int>(gun.skins.size())) return;
    skinlooks::applyTexture(gun.gunMaterialPreview.get(),
                            gun.skins[static_cast<std::size_t>(skinIndex)].texture, true);
    hideActiveBuy();
    Log::info("Skin {0} applied for {1} (without UI refresh)", skinIndex + 1, gun.gunName);
}

void SkinHandler::OnBuyButtonClicked() {
    buy(false);
}

void SkinHandler::OnBuyButtonClicked_gems() {
    buy(true);
}

// Funds are checked before anything changes, so a refused purchase leaves balance and skins alone.
// A balance equal to the price is enough: 300 coins buy a skin priced 300 and leave 0.
void SkinHandler::buy(bool withGems) {
    // Both currencies guard against a press before any skin was clicked.
    if (selectedGun == nullptr || selectedSkinIndex < 0 ||
        selectedSkinIndex >= static_cast<int>(selectedGun->skins.size())) {
        Log::error("Selected gun is null");
        return;
    }
    Skin& skin = selectedGun->skins[static_cast<std::size_t>(selectedSkinIndex)];
    const std::string& balanceKey = withGems ? DataBaseStrings::Gems : DataBaseStrings::Gold;
    // Despite its name, coins holds the gem balance during a gem purchase.
    coins = store().getInt(balanceKey, 0);
    MainMenuManager* hub = MainMenuManager::instance.get();
    if (coins < skin.price) {
        Log::info(withGems ? "Not enough gems to purchase this skin."
                           : "Not enough coins to purchase this skin.");
        if (hub) {
            if (hub->skinSelectionNext) hub->skinSelectionNext->setActive(false);
            Evaporation::ShowCopy(hub->EvaporationPanel, withGems ? "Not enough Gems!" : "Not enough Coins!");
        }
        return;
    }
    // Only the field changes here; SavePreferences writes it to the store. With 500 and a price of
    // 300, coins becomes 200.
    coins -= skin.price;
    skin.isUnlocked = true;
    selectedGun->currentIndex = selectedSkinIndex;
    Log::info("Skin {0} purchased for {1}. Remaining coins: {2}", selectedSkinIndex + 1, selectedGun->gunName,
              coins);
    store().setInt(unlockedKey(mainGunIndex, selectedSkinIndex), 1);
    // The entry at mainGunIndex, whose key was just written, gets the flag as well. Its skin list
    // is checked separately because the selected index was tested against selectedGun only.
    if (mainGunIndex >= 0 && mainGunIndex < static_cast<int>(guns.size())) {
        Gun& shown = guns[static_cast<std::size_t>(mainGunIndex)];
        if (selectedSkinIndex < static_cast<int>(shown.skins.size())) {
            shown.skins[static_cast<std::size_t>(selectedSkinIndex)].isUnlocked = true;
        }
    }
    hideActiveBuy();
    ApplySkin(*selectedGun, selectedSkinIndex);
    SavePreferences(withGems);
    if (isdinSelection && hub && hub->skinSelectionNext) hub->skinSelectionNext->setActive(true);
}

// The flag must name the currency that coins was last read from, or one balance would overwrite
// the other. The header is refreshed after the new balance is stored, so it can show the new
// amount.
void SkinHandler::SavePreferences(bool isGem) {
    skinlooks::storeShown(guns, mainGunIndex, kMainIndexKey, kSkinIndexKey);
    store().setInt(isGem ? DataBaseStrings::Gems : DataBaseStrings::Gold, coins);
    skinlooks::saveSkins(guns, &currentSkinKey, &unlockedKey);
    store().save();
    if (MainMenuManager* hub = MainMenuManager::instance.get()) {
        hub->UpdateGold();
    } else {
        Log::error("MainMenuManager.instance is null in SavePreferences");
    }
}

// Resets ownership in memory to the first skin alone and leaves the store untouched. A current
// index outside the list becomes 0, also for an entry without skins.
void SkinHandler::InitializeGuns() {
    for (Gun& gun : guns) {
        if (gun.currentIndex < 0 || gun.currentIndex >= static_cast<int>(gun.skins.size()))
            gun.currentIndex = 0;
        for (std::size_t j = 0; j < gun.skins.size(); ++j) gun.skins[j].isUnlocked = j == 0;
    }
}
