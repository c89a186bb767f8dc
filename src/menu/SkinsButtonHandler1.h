#pragma once
// One button of the dinosaur skin shop: the lock, the applied mark, the icon, the price while locked, and
// the skin's buy button with its label.

#include "menu/UnlockingType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SkinsButtonHandler1 : public engine::Component {
  public:
    static engine::Ref<SkinsButtonHandler1> instance;  // the first button created; nothing uses it

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> SelectedImage;
    engine::Ref<engine::Image> ButtonIcon;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject>
        buyBtn;  // its press calls buyButtonClickedFunction (bound in the template)
    engine::Ref<engine::Text> buybtnText;
    UnlockingType unlockingType = UnlockingType::Coin;

    void Awake() override;

    // Shows the lock, the applied mark, the icon and the price of one skin.
    void UpdateButtonState(bool isLocked, bool isSelected, engine::Sprite* buttonSprite, int price,
                           UnlockingType type);
    // Buys the selected skin in this button's currency.
    void buyButtonClickedFunction();
    // Shows or hides the buy button and its label together.
    void showBuy(bool shown);
};
