/*
 * Copies a card's day, reward and state into its texts and images; a missing widget is skipped and
 * the rest are still filled.
 */
#include "menu/DailyRewardUI.h"

#include <string>

#include "menu/RefChecks.h"
#include "platform/core/Log.h"

namespace Mirelo {

void DailyRewardUI::Initialize() {
    if (engine::Text* t = refchecks::required(textDay, "DailyRewardUI", "textDay")) {
        t->setText(engine::format("Day {0}", day));
    }
    if (engine::Text* t = refchecks::required(textReward, "DailyRewardUI", "textReward")) {
        // An amount of 500 with unit "coins" reads "500 coins", or "500" without showRewardName;
        // an amount below 1 shows the unit alone.
        if (reward.reward >= 1) {
            std::string text = std::to_string(reward.reward);
            if (showRewardName) text += " " + reward.unit;
            t->setText(text);
        } else {
            t->setText(reward.unit);
        }
    }
    if (engine::Image* i = refchecks::required(imageReward, "DailyRewardUI", "imageReward"))
        i->setSprite(reward.sprite);
}

void DailyRewardUI::Refresh() {
    if (engine::Image* bg =
            refchecks::required(imageRewardBackground, "DailyRewardUI", "imageRewardBackground")) {
        // Available and claimed cards share colorClaim.
        bg->setColor(state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
    }
}

}  // namespace Mirelo
