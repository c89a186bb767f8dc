/*
 * Draws the state of one gun skin button and forwards its buy press to the shop in the skin's
 * currency. UpdateButtonState stores the currency that buyButtonClickedFunction later reads, so a
 * refresh must come before a purchase.
 */
#include "menu/SkinsButtonHandler.h"

#include <string>

#include "menu/GunsHandler.h"
#include "menu/SkinLooks.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

engine::Ref<SkinsButtonHandler> SkinsButtonHandler::instance;

void SkinsButtonHandler::Awake() {
    if (!instance) instance = this;
}

void SkinsButtonHandler::UpdateButtonState(bool isLocked, bool isSelected, engine::Sprite* buttonSprite,
                                           int price, UnlockingType type) {
    skinlooks::showSkinState(*this, isLocked, isSelected, buttonSprite, type);
    // At most one badge shows, and an owned skin shows neither. A locked coin skin priced 500
    // shows the coin badge and "$500".
    if (CoinButton) CoinButton->setActive(isLocked && type == UnlockingType::Coin);
    if (GemButton) GemButton->setActive(isLocked && type == UnlockingType::Gems);
    if (PriceTextCoins) PriceTextCoins->setText(isLocked ? engine::format("${0}", price) : std::string{});
    // One binding for the life of the button, so one press runs one purchase.
    if (!buyBound_ && buyBtn) {
        if (auto* button = buyBtn->getComponent<engine::Button>()) {
            button->onClick.add(
                *this, [this] { buyButtonClickedFunction(); }, "buyButtonClickedFunction");
            buyBound_ = true;
        }
    }
}

void SkinsButtonHandler::buyButtonClickedFunction() {
    GunsHandler* shop = GunsHandler::instance.get();
    if (shop == nullptr) {
        engine::Log::error("SkinsButtonHandler: GunsHandler.instance is missing; nothing is bought");
        return;
    }
    // No skin index is passed on; the shop itself decides which skin the press pays for.
    if (unlockingType == UnlockingType::Gems) {
        shop->OnBuyButtonClickedGems();
    } else {
        shop->OnBuyButtonClicked();
    }
}

void SkinsButtonHandler::showBuy(bool shown) {
    skinlooks::showBuy(*this, shown);
}
