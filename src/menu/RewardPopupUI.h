#pragma once
// The popup of a gift-box reward: it appears 1.5 s after the claim and names the reward; its OK button
// shows a coin or gem burst (alternating between two pairs), refreshes the menu header and closes the
// popup 3.3 s later.

#include "menu/RewardInfo.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RewardPopupUI : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kShowDelay = 1.5f;                   // scaled seconds from the claim to the popup
    static constexpr float kCloseDelay = 3.3f;                  // scaled seconds from OK to the popup's end
    inline static const std::string kBurstKey = "Box1 Opened";  // 0 or 1: the burst pair of the next OK

    static engine::Ref<RewardPopupUI> Instance;

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::GameObject> Coinspwaner1, gemspwanner1, Coinspwaner2, gemspwanner2;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* gemIcon = nullptr;

    // ---- state -----------------------------------------------------------------------------------------
    RewardInfo rewardReceived;

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;  // claims Instance (a second copy removes its object), binds the OK button

    // ---- popup -----------------------------------------------------------------------------------------
    engine::Routine ShowRewardPopup(RewardInfo reward);
    void ClosePopup();  // the OK button
    void ClosePanel();
    void ShowPanelWithDelay(const RewardInfo& reward);  // starts ShowRewardPopup; no caller
};
