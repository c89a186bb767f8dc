#pragma once
// The daily rewards window, on the object of its DailyRewards: one card per day, the claimed, available
// and coming days, a countdown to the next claim, a plain and a doubled claim (paid by a rewarded video).
// Three seconds after either claim the window closes and the fortune wheel opens. A debug panel shifts
// the time by a day or an hour, resets the stored state and reloads the scene.

#include <string>
#include <vector>

#include "menu/DailyRewardUI.h"
#include "menu/DailyRewards.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Mirelo {

class DailyRewardsInterface : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kAfterClaimSeconds = 3.0f;  // scaled seconds from a claim to the wheel

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::Canvas> canvas;                           // its object is shown and hidden as a whole
    const engine::ObjectTemplate* dailyRewardTemplate = nullptr;  // one card, with a DailyRewardUI
    engine::Ref<engine::GameObject> LuckyWheelPanel;
    bool isDebug = false;
    engine::Ref<engine::GameObject> panelDebug;
    engine::Ref<engine::Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset,
        buttonReloadScene;  // optional
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Button> buttonCloseReward;
    engine::Ref<engine::Image> imageReward;
    engine::Ref<engine::Button> buttonClaim, buttonClaimRW, buttonClose, buttonCloseWindow;
    engine::Ref<engine::Text> textTimeDue;
    engine::Ref<engine::GridLayoutGroup> dailyRewardsGroup;  // the parent of the cards
    engine::Ref<engine::ScrollRect> scrollRect;              // held for the scene

    // ---- state -----------------------------------------------------------------------------------------
    bool readyToClaim = false;  // a day can be claimed; the countdown stops
    std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;
    engine::Ref<DailyRewards> dailyRewards;  // on the same object

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;      // takes the reward system
    void OnEnable() override;   // listens to its claims and its initialisation
    void OnDisable() override;  // and stops listening
    void Start() override;      // builds the cards, binds the buttons, first refresh

    // ---- window ----------------------------------------------------------------------------------------
    void InitializeDailyRewardsUI();
    void UpdateUI();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);
    engine::Routine TickTime();
    engine::Routine AfterClaim();
    void SnapToReward() {}

  private:
    void showCanvas(bool shown);
    void claimPressed(bool doubled);
};

}  // namespace Mirelo
