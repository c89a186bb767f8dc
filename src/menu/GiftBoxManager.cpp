/*
 * Decides whether a gift box may be claimed, pays its random reward and moves the boxes' next
 * times between memory and the settings store. LoadBoxes has to come before a claim, because
 * readiness is judged on the loaded time.
 */
#include "menu/GiftBoxManager.h"

#include "menu/RewardPopupUI.h"
#include "menu/RewardSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

engine::Ref<GiftBoxManager> GiftBoxManager::Instance;

void GiftBoxManager::Awake() {
    // A second copy leaves before LoadBoxes, so the first manager and its boxes stay in charge.
    if (Instance && Instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
    LoadBoxes();
}

void GiftBoxManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllBoxes();
}

void GiftBoxManager::OnApplicationQuit() {
    SaveAllBoxes();
}

void GiftBoxManager::OnDisable() {
    SaveAllBoxes();
}

GiftBox* GiftBoxManager::findBox(const std::string& boxID) {
    for (GiftBox& box : boxes) {
        if (box.boxID == boxID) return &box;
    }
    return nullptr;
}

void GiftBoxManager::ClaimBox(const std::string& boxID) {
    GiftBox* box = findBox(boxID);
    // An unknown id and a box still waiting end the same way.
    if (box == nullptr || !box->IsReady()) {
        engine::Log::info("Box not ready yet!");
        return;
    }
    // Checked before anything is paid or locked, so a missing reward system costs no cooldown.
    RewardSystem* rewards = RewardSystem::Instance.get();
    if (rewards == nullptr) {
        engine::Log::error("GiftBoxManager: RewardSystem.Instance is missing; box {0} stays closed", boxID);
        return;
    }
    const RewardInfo reward = rewards->GetRandomReward();
    rewards->ApplyReward(reward);
    box->Claim();
    if (RewardPopupUI* popup = RewardPopupUI::Instance.get()) {
        popup->startRoutine("ShowRewardPopup", popup->ShowRewardPopup(reward));
    }
}

void GiftBoxManager::LoadBoxes() {
    for (GiftBox& box : boxes) box.LoadBoxData();
}

void GiftBoxManager::SaveAllBoxes() {
    for (const GiftBox& box : boxes) box.SaveBoxData();
}
