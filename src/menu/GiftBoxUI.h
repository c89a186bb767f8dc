#pragma once
// The claim button and countdown of one gift box, refreshed once a second. By default it replaces the
// box's timings with its own, in minutes (no first wait, a four-minute cooldown).

#include <string>

#include "menu/GiftBox.h"
#include "menu/GiftBoxManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GiftBoxUI : public engine::Component {
  public:
    static constexpr float kMinCooldownMinutes = 0.1f;  // a cooldown of 0 or less becomes 6 s

    // ---- editor-set ------------------------------------------------------------------------------------
    std::string boxID;  // blank: the name of this object
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> timerText;
    bool overrideBoxTimer = true;
    float firstUnlockDelayMinutes = 0.0f;
    float rewardCooldownMinutes = 4.0f;

    // ---- lifecycle -------------------------------------------------------------------------------------
    // Finds the box, applies the override, binds the button and refreshes now and every second.
    void Start() override;

    // ---- widget ----------------------------------------------------------------------------------------
    void OnClaimClicked();
    void UpdateUI();
    void ApplyTimerOverride();
    // The box found by boxID (held through the manager), or nullptr.
    GiftBox* box() const;

  private:
    engine::Ref<GiftBoxManager> manager_;
    int boxIndex_ = -1;
};
