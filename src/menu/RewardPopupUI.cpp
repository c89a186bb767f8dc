/*
 * Shows a reward after a delay, then plays a burst and closes once OK is pressed. ShowRewardPopup
 * keeps the reward in rewardReceived, which ClosePopup reads to choose between coins and gems.
 * ClosePopup schedules ClosePanel, and the stored burst key links one popup to the next by naming
 * the pair to show.
 */
#include "menu/RewardPopupUI.h"

#include "menu/MainMenuManager.h"
#include "menu/RefChecks.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

engine::Ref<RewardPopupUI> RewardPopupUI::Instance;

namespace {
constexpr const char* kOwner = "RewardPopupUI";
}

void RewardPopupUI::Awake() {
    if (Instance && Instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
    if (engine::Button* ok = refchecks::required(okButton, kOwner, "okButton")) {
        ok->onClick.add(
            *this, [this] { ClosePopup(); }, "ClosePopup");
    }
}

// The reward is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
engine::Routine RewardPopupUI::ShowRewardPopup(RewardInfo reward) {
    co_await engine::WaitForSeconds(kShowDelay);
    // Undoes the disabling done by ClosePopup, without which OK would stay dead from the second
    // popup on.
    if (engine::Button* ok = okButton.get()) ok->interactable = true;
    refchecks::setShown(popupPanel, true, kOwner, "popupPanel");
    rewardReceived = reward;
    const bool gems = isGemReward(reward.rewardType);
    if (engine::Image* icon = refchecks::required(rewardIcon, kOwner, "rewardIcon")) {
        icon->setSprite(gems ? gemIcon : coinIcon);
    }
    if (engine::Text* text = refchecks::required(rewardText, kOwner, "rewardText")) {
        text->setText(engine::format(
            gems ? "You received <b>{0}</b> Gems!" : "You received <b>{0}</b> Coins!", reward.amount));
    }
}

void RewardPopupUI::ShowPanelWithDelay(const RewardInfo& reward) {
    startRoutine("ShowRewardPopup", ShowRewardPopup(reward));
}

void RewardPopupUI::ClosePopup() {
    const int v = engine::Engine::get().store().getInt(kBurstKey, 0);
    const bool gems = isGemReward(rewardReceived.rewardType);
    if (v == 0)
        refchecks::setShown(gems ? gemspwanner1 : Coinspwaner1, true, kOwner,
                            gems ? "gemspwanner1" : "Coinspwaner1");
    if (v == 1)
        refchecks::setShown(gems ? gemspwanner2 : Coinspwaner2, true, kOwner,
                            gems ? "gemspwanner2" : "Coinspwaner2");

    if (MainMenuManager* hub = MainMenuManager::instance.get()) {
        hub->UpdateGold();
    } else {
        engine::Log::error("{0}: MainMenuManager.instance is missing; the header is not refreshed", kOwner);
    }
    // Blocks a second press while the panel waits to close, which would schedule ClosePanel again
    // and advance the burst key twice.
    if (engine::Button* ok = okButton.get()) ok->interactable = false;
    invoke("ClosePanel", kCloseDelay, [this] { ClosePanel(); });
}

void RewardPopupUI::ClosePanel() {
    engine::SettingsStore& store = engine::Engine::get().store();
    const int next = store.getInt(kBurstKey, 0) + 1;
    // The key advances only at closing: 0 becomes 1, and 1 becomes 2, which is stored as 0.
    store.setInt(kBurstKey, next == 2 ? 0 : next);
    for (const auto* burst : {&Coinspwaner1, &gemspwanner1, &Coinspwaner2, &gemspwanner2}) {
        refchecks::setShownIfPresent(*burst, false);
    }
    refchecks::setShown(popupPanel, false, kOwner, "popupPanel");
}
