/*
 * Shows the talents' values and prices and sells upgrades for gold, with the settings store as the
 * only record. Enabling the menu refills the texts through show, while each Telant method
 * describes one talent and hands it to buy. Buying reads value, price and gold afresh, then writes
 * back the new balance and the talent's next value and price.
 */
#include "menu/TalentMenuhandler.h"

#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
}  // namespace

std::string TalentMenuhandler::valueText(float value) {
    return "+" + engine::formatFloat(value) + "%";
}

void TalentMenuhandler::OnEnable() {
    UpdateOnStart();
}

// A talent never bought has no stored keys, so the start value and start price appear. They are
// only displayed here, not written.
void TalentMenuhandler::show(const Talent& talent) {
    engine::SettingsStore& s = store();
    if (talent.valueText) talent.valueText->setText(valueText(s.getFloat(talent.valueKey, kStartValue)));
    if (talent.priceText) talent.priceText->setText(std::to_string(s.getInt(talent.priceKey, kStartPrice)));
}

// Showing ignores the two steps, hence the zeros; the real steps are supplied by the purchase
// methods.
void TalentMenuhandler::UpdateOnStart() {
    show({DataBaseStrings::TalentHP, DataBaseStrings::TalentHPPrice, textHP, textHPPrice, 0, 0});
    show({DataBaseStrings::TalentCrit, DataBaseStrings::TalentCritPrice, textCrit, textCritPrice, 0, 0});
    show({DataBaseStrings::TalentClip, DataBaseStrings::TalentClipPrice, textClip, textClipPrice, 0, 0});
    show({DataBaseStrings::TalentPower, DataBaseStrings::TalentPowerPrice, textPower, textPowerPrice, 0, 0});
    show({DataBaseStrings::TalentGold, DataBaseStrings::TalentGoldPrice, textGold, textGoldPrice, 0, 0});
    // The Dodge talent is read and not shown.
    (void)store().getFloat(DataBaseStrings::TalentDodge, kStartValue);
    (void)store().getInt(DataBaseStrings::TalentDodgePrice, kStartPrice);
}

// The hub and its sounds are optional: without them the purchase still goes through, but no
// window, balance refresh or sound follows. The same start defaults as in show are used, so the
// price charged matches the one displayed.
void TalentMenuhandler::buy(const Talent& talent) {
    engine::SettingsStore& s = store();
    MainMenuManager* hub = mainMenuManager.get();
    MenuSoundController* sounds = hub ? hub->menuSoundController.get() : nullptr;
    const float value = s.getFloat(talent.valueKey, kStartValue);
    const int price = s.getInt(talent.priceKey, kStartPrice);
    const int gold = s.getInt(DataBaseStrings::Gold, 0);
    // Gold equal to the price is enough and leaves a balance of 0. A refusal returns before
    // anything is stored.
    if (gold < price) {
        engine::Log::info("Not enough coins for {0}: {1} needed", talent.valueKey, price);
        if (hub) hub->OutOfGoldWindowShow();
        if (sounds) sounds->GenrateSound(sounds->buttonClickAudioClip);
        return;
    }
    s.setInt(DataBaseStrings::Gold, gold - price);
    // The player pays the current price, and the step counts only from the next purchase. With 120
    // gold, a price of 100 and a price step of 50, 20 gold remains and the next price is 150.
    const float raised = value + talent.valueStep;
    const int nextPrice = price + talent.priceStep;
    if (talent.valueText) talent.valueText->setText(valueText(raised));
    if (talent.priceText) talent.priceText->setText(std::to_string(nextPrice));
    s.setFloat(talent.valueKey, raised);
    s.setInt(talent.priceKey, nextPrice);
    engine::Log::info("{0} raised to {1} for {2} coins; next price {3}", talent.valueKey,
                      engine::formatFloat(raised), price, nextPrice);
    // The hub is refreshed after the new balance is stored, so a display that reads the store sees
    // the reduced gold.
    if (hub) hub->UpdateGoldAndDiamonds();
    if (sounds) sounds->GenrateSound(sounds->coinDropMultipleAudioClip);
}

void TalentMenuhandler::TelantHpUpdate() {
    buy({DataBaseStrings::TalentHP, DataBaseStrings::TalentHPPrice, textHP, textHPPrice, HpUpdateValue,
         HpUdatePrice});
}

void TalentMenuhandler::TelantCritUpdate() {
    buy({DataBaseStrings::TalentCrit, DataBaseStrings::TalentCritPrice, textCrit, textCritPrice,
         CritUpdateValue, CritUdatePrice});
}

void TalentMenuhandler::TelantClipUpdate() {
    buy({DataBaseStrings::TalentClip, DataBaseStrings::TalentClipPrice, textClip, textClipPrice,
         ClipUpdateValue, ClipUdatePrice});
}

void TalentMenuhandler::TelantPowerUpdate() {
    buy({DataBaseStrings::TalentPower, DataBaseStrings::TalentPowerPrice, textPower, textPowerPrice,
         PowerUpdateValue, PowerUdatePrice});
}

void TalentMenuhandler::TelantGoldUpdate() {
    buy({DataBaseStrings::TalentGold, DataBaseStrings::TalentGoldPrice, textGold, textGoldPrice,
         GoldUpdateValue, GoldUdatePrice});
}

void TalentMenuhandler::TelantDodgeUpdate() {
    // This talent has no texts on the menu; buy skips an empty reference and still updates the
    // store.
    engine::Ref<engine::Text> none;
    buy({DataBaseStrings::TalentDodge, DataBaseStrings::TalentDodgePrice, none, none, 0.0f, 0});
}
