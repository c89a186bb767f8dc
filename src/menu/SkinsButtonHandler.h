#pragma once
// One button of the gun skin shop: as the dinosaur skin button, with a coin or gem badge on a locked skin.
// Its buy button is bound once, at its first refresh.

#include "menu/UnlockingType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SkinsButtonHandler : public engine::Component {
  public:
    static engine::Ref<SkinsButtonHandler> instance;  // the first button created; nothing uses it

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> SelectedImage;
    engine::Ref<engine::Image> ButtonIcon;
    engine::Ref<engine::Text> PriceTextCoins;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> CoinButton, GemButton;  // the currency badge of a locked skin
    engine::Ref<engine::Text> buybtnText;
    UnlockingType unlockingType = UnlockingType::Coin;

    void Awake() override;

    void UpdateButtonState(bool isLocked, bool isSelected, engine::Sprite* buttonSprite, int price,
                           UnlockingType type);
    void buyButtonClickedFunction();
    void showBuy(bool shown);

  private:
    bool buyBound_ = false;
};
