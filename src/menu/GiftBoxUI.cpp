/*
 * Ties one button and one countdown text to a gift box owned by GiftBoxManager. Start looks the
 * box up once by id and keeps its index, so the manager's Instance has to be set by then. Each
 * refresh reads the box through the manager, and a click goes back to the manager by id and
 * refreshes at once.
 */
#include "menu/GiftBoxUI.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/DeviceClock.h"

namespace {
// An empty string counts as blank too, since all_of is true for an empty range.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void GiftBoxUI::Start() {
    if (blank(boxID)) boxID = gameObject().name();
    if (GiftBoxManager* manager = GiftBoxManager::Instance.get()) {
        manager_ = manager;
        for (std::size_t i = 0; i < manager->boxes.size(); ++i) {
            if (manager->boxes[i].boxID == boxID) {
                boxIndex_ = static_cast<int>(i);
                break;
            }
        }
    } else {
        engine::Log::error("GiftBoxUI on {0}: GiftBoxManager.Instance is missing", gameObject().name());
    }
    // Runs before the widget check, so the timings are replaced even when the button or text is
    // missing.
    ApplyTimerOverride();

    if (!claimButton || !timerText) {
        engine::Log::error("GiftBoxUI on " + gameObject().name() +
                           " is missing claimButton or timerText reference.");
        return;
    }
    claimButton->onClick.add(
        *this, [this] { OnClaimClicked(); }, "OnClaimClicked");
    invokeRepeating("UpdateUI", 0.0f, 1.0f, [this] { UpdateUI(); });
    UpdateUI();
}

// The index is checked against the current list on each call, so a list that shrank gives nullptr.
GiftBox* GiftBoxUI::box() const {
    GiftBoxManager* manager = manager_.get();
    if (manager == nullptr || boxIndex_ < 0 || boxIndex_ >= static_cast<int>(manager->boxes.size()))
        return nullptr;
    return &manager->boxes[static_cast<std::size_t>(boxIndex_)];
}

void GiftBoxUI::ApplyTimerOverride() {
    GiftBox* b = box();
    if (b == nullptr || !overrideBoxTimer) return;
    b->unlockTime = std::max(firstUnlockDelayMinutes, 0.0f) * 60.0f;
    b->cooldownTime = std::max(rewardCooldownMinutes, kMinCooldownMinutes) * 60.0f;
    // Only a box with no stored time gets the first wait; a running countdown is kept. The
    // 4-minute default becomes a 240 s cooldown.
    if (!engine::Engine::get().store().hasKey(b->storedKey())) {
        b->nextAvailableTime = engine::DeviceClock::now() + engine::TimeSpan::fromSeconds(b->unlockTime);
        b->SaveBoxData();
    }
}

void GiftBoxUI::UpdateUI() {
    GiftBox* b = box();
    if (b == nullptr || !claimButton || !timerText) return;
    const bool ready = b->IsReady();
    timerText->setText(ready ? "Ready to Claim!" : b->GetTimeRemaining());
    claimButton->interactable = ready;
}

void GiftBoxUI::OnClaimClicked() {
    if (GiftBoxManager* manager = GiftBoxManager::Instance.get()) {
        manager->ClaimBox(boxID);
    } else {
        engine::Log::error("GiftBoxUI on {0}: GiftBoxManager.Instance is missing", gameObject().name());
    }
    UpdateUI();
}
