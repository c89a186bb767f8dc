// The hub's idle coins, its rewarded offers and its advertisement placements.

#include "foundation/DataBaseStrings.h"
#include "foundation/ValuesSaver.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuStoreKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "services/AddsCalling.h"

using engine::Log;

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
// Cuts the fraction toward zero, the same cast the claims use, so the text shows the amount a
// claim pays: 12.9 reads "12".
std::string whole(float value) {
    return std::to_string(static_cast<int>(value));
}
}  // namespace

// ---- idle coins ----------------------------------------------------------------------------------------

void MainMenuManager::VIP_Buttons_Press(const std::string& type) {
    engine::SettingsStore& s = store();
    if (type == "Start") {
        perMinvalue = s.getFloat(DataBaseStrings::VipPerMinValue, 60.0f);
        // The negated test also catches a NaN, which a plain "<= 0" would let through into the
        // division below.
        if (!(secPerMin > 0.0f)) {
            Log::error("MainMenuManager: secPerMin {0} is not above 0; 60 is used", secPerMin);
            secPerMin = 60.0f;
        }
        // With the defaults, 60 per minute over 60 gives 1 coin for each tick.
        coinPerSec = perMinvalue / secPerMin;
        ValuesSaver::coinPerSec = coinPerSec;
        totalvipCoins = s.getFloat(DataBaseStrings::VipTotalValue, 0.0f);
        // Only the single total is stored; the doubled one is rebuilt here and must stay at twice
        // the total.
        doublevipCoins = 2.0f * totalvipCoins;
        showIdleTotals();
    } else if (type == "SingleReward") {
        // Pays first and clears after, since clearIdleTotals sets the amount to 0. A total of 12.9
        // pays 12, and the remaining 0.9 is dropped with the clearing.
        addGold(static_cast<int>(totalvipCoins));
        clearIdleTotals();
        playSound(MenuSoundController::SoundType::CoinDropMultiple);
    } else if (type == "SingleRewardGems") {
        addGems(static_cast<int>(totalvipCoins));
        clearIdleTotals();
        playSound(MenuSoundController::SoundType::CoinDropMultiple);
    } else if (type == "DoubleReward") {
        // Marks the claim as pending for rewardOnVideoAd, which tests the flag. The handler passed
        // on the next line pays without looking at it and then clears it.
        vipDouble = true;
        requestRewarded("doubled idle coins", &MainMenuManager::GiveVipDoubleReward);
    } else if (type == "DoubleRewardGems") {
        Log::info("Double Reward Gems Pressed");
        vipDouble = true;
        requestRewarded("doubled idle gems", &MainMenuManager::GiveVipDoubleRewardGems);
    } else if (type == "Rewardedad") {
        requestRewarded("gems", &MainMenuManager::GiveRewardRewardedAdMM);
    } else if (type == "VipShow") {
        Windows(VipDialogueWindow.get());
    }
}

// Adds one tick's worth whenever waitTime has passed interval. The test is strict and runs before
// this frame's time is added: with interval 1 and frames of 0.25 s, a wait of exactly 1.0 does not
// pay, 1.25 does on the next call, so a tick comes every fifth frame.
void MainMenuManager::idleTicker() {
    if (waitTime > interval) {
        totalvipCoins += coinPerSec;
        // Grows at twice the rate so that it keeps step with the total without being recomputed.
        doublevipCoins += 2.0f * coinPerSec;
        showIdleTotals();
        // Storing on every tenth tick spares the store a write per tick. In between, the growth
        // lives only in totalvipCoins; at 1 coin a tick that is up to 9 coins.
        if (++vipCount >= kTicksPerStore) {
            store().setFloat(DataBaseStrings::VipTotalValue, totalvipCoins);
            vipCount = 0;
        }
        // Starts again from 0 instead of subtracting interval, so the overshoot is not carried
        // over and a long frame yields one tick, not several.
        waitTime = 0.0f;
    }
    waitTime += engine::Time::deltaTime();
}

void MainMenuManager::showIdleTotals() {
    const std::string total = whole(totalvipCoins);
    const std::string doubled = whole(doublevipCoins);
    for (auto* text : {mainMenuVipText.get(), vipTotalRewardText.get(), vipTotalRewardGemsText.get()}) {
        // Each text is optional; a menu without one of them still updates the others.
        if (text) text->setText(total);
    }
    for (auto* text : {vipDoubleRewardText.get(), vipDoubleRewardGemsText.get()}) {
        if (text) text->setText(doubled);
    }
}

// A claim empties the total, also in the store, so a restart cannot pay it again.
void MainMenuManager::clearIdleTotals() {
    totalvipCoins = 0.0f;
    doublevipCoins = 0.0f;
    // Written at once and not left to the ticker, whose next store may be up to ten ticks away.
    store().setFloat(DataBaseStrings::VipTotalValue, 0.0f);
    showIdleTotals();
}

void MainMenuManager::addGold(int amount) {
    engine::SettingsStore& s = store();
    // The old balance is kept because UpdateGold takes both ends of the change.
    const int before = s.getInt(DataBaseStrings::Gold, 0);
    s.setInt(DataBaseStrings::Gold, before + amount);
    UpdateGold(before, before + amount);
}

void MainMenuManager::addGems(int amount) {
    engine::SettingsStore& s = store();
    // The store is written before UpdateGems is called, as that call carries no amount.
    s.setInt(DataBaseStrings::Gems, s.getInt(DataBaseStrings::Gems, 0) + amount);
    UpdateGems();
}

// ---- rewarded offers -----------------------------------------------------------------------------------

void MainMenuManager::WatchVideoToEarn() {
    coinsOpen = true;
    requestRewarded("coins", &MainMenuManager::RewardOpenCoinsOnce);
}

void MainMenuManager::RewardOpenCoinsOnce() {
    // Pays without testing coinsOpen; clearing the flag afterwards keeps rewardOnVideoAd from
    // paying the same offer again.
    addGold(kVideoCoins);
    coinsOpen = false;
    playSound(MenuSoundController::SoundType::CoinDropMultiple);
    AnalyticsCustomEventCall("Watch_Video_For_500Coins_Successful");
}

void MainMenuManager::GiveVipDoubleReward() {
    // The amount is read when the reward arrives, not when the button was pressed. If the total
    // was 30 at the press and has ticked up to 35, this pays 70.
    addGold(static_cast<int>(doublevipCoins));
    clearIdleTotals();
    vipDouble = false;
    playSound(MenuSoundController::SoundType::CoinDropMultiple);
    AnalyticsCustomEventCall("Watch_Video_VIP_DoubleCoins_Successful");
}

void MainMenuManager::GiveVipDoubleRewardGems() {
    addGems(static_cast<int>(doublevipCoins));
    clearIdleTotals();
    vipDouble = false;
    playSound(MenuSoundController::SoundType::CoinDropMultiple);
    AnalyticsCustomEventCall("Watch_Video_VIP_DoubleGems_Successful");
}

// This offer has no pending flag, so rewardOnVideoAd has no branch for it.
void MainMenuManager::GiveRewardRewardedAdMM() {
    addGems(kVideoGems);
    playSound(MenuSoundController::SoundType::CoinDropMultiple);
    AnalyticsCustomEventCall("Watch_RewardedAd_MainMenu_Successful");
}

void MainMenuManager::GiveRewardOnVideoAds(bool rewardStatus) {
    startRoutine("rewardOnVideoAd", rewardOnVideoAd(rewardStatus));
}

// Settles the offers by their pending flags instead of by a handler of their own. The flags are
// read after the wait, so an offer whose handler ran and cleared its flag meanwhile is not paid
// twice.
engine::Routine MainMenuManager::rewardOnVideoAd(bool rewardStatus) {
    co_await engine::WaitForSeconds(kRewardResultDelay);
    // A failed video drops these pending offers, so that a later successful result cannot pay
    // them.
    if (!rewardStatus) {
        tryGunForFree = false;
        boxOpen = false;
        coinsOpen = false;
        unlockLevel = false;
        vipDouble = false;
        co_return;
    }
    // The tests are separate ifs, not a chain: one successful result settles each offer still
    // pending. Each flag falls before its payment.
    if (coinsOpen) {
        coinsOpen = false;
        addGold(kVideoCoins);
        playSound(MenuSoundController::SoundType::CoinDropMultiple);
    }
    if (vipDouble) {
        vipDouble = false;
        addGold(static_cast<int>(doublevipCoins));
        clearIdleTotals();
        playSound(MenuSoundController::SoundType::CoinDropMultiple);
    }
    if (unlockLevel) {
        unlockLevel = false;
        // The mode is the one stored now, so a mode change during the video moves the unlock to
        // the new mode.
        const int mode = store().getInt(DataBaseStrings::Mode, 0);
        raiseLevelLock(mode, levelToUnlock);
        InitLevels(mode);
    }
    if (tryGunForFree) {
        tryGunForFree = false;
        store().setInt(DataBaseStrings::TryGunForFree, GunNumToTry);
        store().setInt(MenuStoreKeys::isTryGunForFree, 1);
        GoToModesSelection();
    }
}

// ---- placements ----------------------------------------------------------------------------------------

void MainMenuManager::startPlacements() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) return;
    ads->HideNativeBanner();
    // The switch governs only the showing; the native banner is hidden in either case.
    if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
}

void MainMenuManager::playBtnAdCall() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) {
        Log::error(
            "MainMenuManager.playBtnAdCall: no advertising facade; the play-button placement is skipped");
        return;
    }
    // Both banners go whatever the remote switch says; the switch decides only about the
    // full-screen placement.
    ads->HideBanner();
    ads->HideNativeBanner();
    if (remoteSwitch("Play_Btn_Interstitial")) ads->ShowAds();
}

void MainMenuManager::ShowSomeAdHere(bool bannerstate) {
    AddsCalling* ads = AddsCalling::Instance.get();
    // With bannerstate false nothing changes, not even a banner already shown; HideBigBannerHere
    // is the way back.
    if (ads && bannerstate && remoteSwitch("BigBanner_Ad_Active")) {
        ads->HideBanner();
        ads->ShowNativeAd();
    }
}

void MainMenuManager::HideBigBannerHere() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) return;
    // Reverses ShowSomeAdHere and ShowNativeBannerAdHere: the native placement goes first, then
    // the small banner returns if its switch is on.
    ads->HideNativeBanner();
    if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
}

void MainMenuManager::ShowNativeBannerAdHere() {
    AddsCalling* ads = AddsCalling::Instance.get();
    // Does the same as ShowSomeAdHere, without a flag from the caller.
    if (ads && remoteSwitch("BigBanner_Ad_Active")) {
        ads->HideBanner();
        ads->ShowNativeAd();
    }
}
