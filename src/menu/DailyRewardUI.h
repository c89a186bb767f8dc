#pragma once
// One card of the daily rewards window: the day, the reward's amount or text, its picture, and a
// background colour by state.

#include "menu/Reward.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Mirelo {

class DailyRewardUI : public engine::Component {
  public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    // ---- editor-set ------------------------------------------------------------------------------------
    bool showRewardName = false;  // the reward's text after its amount
    engine::Ref<engine::Text> textDay;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Image> imageRewardBackground;
    engine::Ref<engine::Image> imageReward;
    engine::Color colorClaim = engine::Color::white();
    engine::Color colorUnclaimed = engine::Color::white();

    // ---- state -----------------------------------------------------------------------------------------
    int day = 0;  // from 1
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    // Writes the day, the reward text and its picture.
    void Initialize();
    // The background colour of the state.
    void Refresh();
};

}  // namespace Mirelo
