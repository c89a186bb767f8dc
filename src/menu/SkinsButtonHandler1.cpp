/*
 * Draws the state of one dinosaur skin button and forwards its buy press to SkinHandler, which
 * holds the selection. The currency stored by the last UpdateButtonState picks the coin or the gem
 * purchase.
 */
#include "menu/SkinsButtonHandler1.h"

#include <string>

#include "menu/SkinHandler.h"
#include "menu/SkinLooks.h"
#include "platform/core/Log.h"

engine::Ref<SkinsButtonHandler1> SkinsButtonHandler1::instance;

void SkinsButtonHandler1::Awake() {
    if (!instance) instance = this;
}

void SkinsButtonHandler1::UpdateButtonState(bool isLocked, bool isSelected, engine::Sprite* buttonSprite,
                                            int price, UnlockingType type) {
    skinlooks::showSkinState(*this, isLocked, isSelected, buttonSprite, type);
    // Owning the skin empties the text, so a price from an earlier refresh does not linger.
    if (PriceText) PriceText->setText(isLocked ? engine::format("${0}", price) : std::string{});
}

void SkinsButtonHandler1::buyButtonClickedFunction() {
    SkinHandler* shop = SkinHandler::instance.get();
    if (shop == nullptr) {
        engine::Log::error("SkinsButtonHandler1: SkinHandler.instance is missing; nothing is bought");
        return;
    }
    // Any type other than Gems takes the coin path.
    if (unlockingType == UnlockingType::Gems) {
        shop->OnBuyButtonClicked_gems();
    } else {
        shop->OnBuyButtonClicked();
    }
}

void SkinsButtonHandler1::showBuy(bool shown) {
    skinlooks::showBuy(*this, shown);
}
