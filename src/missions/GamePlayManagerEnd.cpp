// The gameplay manager's end of a mission: victory, reward gun, level complete, doubled and extra
// rewards, death, revive offer, revive and fail, and skipping a mission.

#include <string>

#include "foundation/CurrencyCounter.h"
#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "foundation/currentSceneChangeDetails.h"
#include "missions/GamePlayManager.h"
#include "missions/GamePlayPanels.h"
#include "missions/LevelControl.h"
#include "missions/LevelLoadFade.h"
#include "missions/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"

using gameplay_panels::remoteSwitch;
using gameplay_panels::setShown;
using gameplay_panels::setText;
using gameplay_panels::store;

namespace {

// Carries a mission from its last kill or death to panels, coins and saved progress. A win runs
// from ShowGameWinPanel through a timed banner to the reward-gun panel or straight to
// ShowLevelCompletePanel, which pays. A death opens the revive offer, whose countdown leads to
// ShowGameFailPanel unless RevivePlayer clears it first. Rewards for videos come back through
// callbacks, possibly late, so paidLevelComplete_, doublePaid_, failShown_ and resuregenceInit
// record what has already happened. The order in which these flags are set and tested is what
// keeps a win from being paid twice.
constexpr float kReviveDelay = 1.0f;
constexpr float kAfterAdRewardDelay = 1.0f;
constexpr float kCoinReviveFade = 2.0f;
// These event names go to LogCustomEvent exactly as spelled; a changed letter would be logged as a
// different event.
constexpr const char* kDoubleEvent = "Watch_Video_To_DoubleWinReward_Successfull";
constexpr const char* kReviveEvent = "Watch_Video_To_ReviveHealth_Successfull";
constexpr const char* kSkipEvent = "Watch_Video_ToSkip_Level_Successful";

void setFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.get()) i->setFillAmount(fill);
}

// A missing image reads as an empty bar, 0.
float fillOf(const engine::Ref<engine::Image>& image) {
    engine::Image* i = image.get();
    return i ? i->fillAmount() : 0.0f;
}

void playSound(const engine::Ref<MenuSoundController>& sound, MenuSoundController::SoundType type) {
    if (MenuSoundController* s = sound.get()) s->PLaySound(type);
}

void countUp(const engine::Ref<CurrencyCounter>& counter, int to) {
    if (CurrencyCounter* c = counter.get()) c->StartCounter(0, to);
}

// The medium rectangle in place of the banner, where the switch allows it.
void showBigBanner(AddsCalling& ads) {
    // With the switch off the banner is left as it is; with it on, the banner goes first so that
    // the two do not stand together.
    if (remoteSwitch("BigBanner_Ad_Active")) {
        ads.HideBanner();
        ads.ShowNativeAd();
    }
}

}  // namespace

// ---- victory ------------------------------------------------------------------------------------------

void GamePlayManager::ShowGameWinPanel(int totalkillCount, int totalheadshotCount, int totalbossKill) {
    // The counts are kept in fields because ShowLevelCompletePanel runs later, after the banner
    // and perhaps after the reward-gun panel.
    killCount = totalkillCount;
    headshotCount = totalheadshotCount;
    bossKill = totalbossKill;
    ++currentSceneChangeDetails::rateusLevelCounter;
    setShown(VictoryPanel, true);
    startRoutine("AfterVictory", AfterVictory());
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
        analytics->LevelWinAnalytics(storedMode(), missionNumber());
    }
}

engine::Routine GamePlayManager::AfterVictory() {
    co_await engine::WaitForSecondsRealtime(kVictoryBannerTime);
    setShown(VictoryPanel, false);
    // The two branches meet again: the reward-gun panel's buttons also lead to
    // ShowLevelCompletePanel, so the coins are paid there on both paths.
    if (currentSceneChangeDetails::showRewardGunPanel) {
        CheckForNextGunReward();
    } else {
        ShowLevelCompletePanel();
    }
}

// Fills the reward-gun panel from the stored progress, marks the gun as owned once enough levels
// are cleared, and arms the two-stage bar animation that rewardGunFill plays.
void GamePlayManager::CheckForNextGunReward() {
    setShown(GunRewardPanel, true);
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        if (remoteSwitch("gun_reward_pnl_Interstitial")) ads->ShowAds();
        showBigBanner(*ads);
    }
    // Checked before the cast to std::size_t, where a negative index would turn into a huge one.
    if (NextRewardGunIndex < 0 || NextRewardGunIndex >= static_cast<int>(RewardGuns.size())) {
        // No such reward gun: treated as owned, the panel stays as it is.
        engine::Log::error("GamePlayManager: NextRewardGunIndex {0} outside the {1} reward guns",
                           NextRewardGunIndex, static_cast<int>(RewardGuns.size()));
        return;
    }
    const GunReward& gun = RewardGuns[static_cast<std::size_t>(NextRewardGunIndex)];
    const std::string ownedKey = DataBaseStrings::ISweaponPurchased + gun.name;
    // An owned gun returns here, before the texts, bars and buttons are touched, so the panel
    // keeps its earlier content.
    if (store().getInt(ownedKey, 0) != 0) return;

    setText(GunName, gun.name);
    setText(GunNameInCollectPanel, gun.name);
    for (const auto* image :
         {&GunRewardImage, &GunRewardImageInCollectPanel, &GunRewardImageInCollectPanelBox}) {
        if (engine::Image* i = image->get()) i->setSprite(gun.gunImage);
    }
    // Despite its key, this value counts the levels already cleared; the number still to go is
    // needed minus cleared.
    const int cleared = store().getInt(gun.name + "LevelToGo", 0);
    const int needed = gun.gunLevelsToUnlock;
    setText(GunLevel, cleared);
    setText(gunCurrentLevel, cleared);
    setText(GunLevelsTotal, needed);
    setText(LevelsToGo, needed - cleared);

    // In floating point: a list that asks for 0 clears gives full bars rather than a division fault.
    const float previous = static_cast<float>(cleared) / static_cast<float>(needed);
    setFill(GunPreviousFill, previous);
    // Worked example: 2 of 4 levels cleared gives a previous fill of 0.5, an increment of 0.25 and
    // a reward bar that starts at 0.25.
    gunlevelsFillerIncrement = 1.0f / static_cast<float>(needed);
    setFill(GunRewardFill, previous - 1.0f / static_cast<float>(needed));
    startFilling = true;

    // With 5 needed and 5 cleared the difference is 0 and the gun is earned. Ownership is stored
    // right here, not when the player presses the collect button.
    const bool earned = needed - cleared <= 0;
    if (earned) store().setInt(ownedKey, 1);
    // Exactly one of the two buttons is shown: collect when earned, close otherwise.
    setShown(GetRewardGunButton, earned);
    setShown(CloseRewardPanelButton, !earned);
}

// Advances the bars by one fixed step per call, so their speed follows the call rate and not the
// elapsed time. The reward bar climbs first; after a pause the previous bar follows.
void GamePlayManager::rewardGunFill() {
    if (startFilling) {
        // In the example of 2 out of 4, the reward bar climbs from 0.25 until it is just past 0.5.
        // The test allows equality, so the last step goes slightly over.
        if (fillOf(GunRewardFill) <= fillOf(GunPreviousFill)) {
            setFill(GunRewardFill, fillOf(GunRewardFill) + kFillStep);
        } else {
            // Cleared before the routine starts, so the pause is begun once and not again on each
            // later call.
            startFilling = false;
            startRoutine("StartPreviousFill", StartPreviousFill());
        }
    }
    if (startFillingPrevious) {
        const float previous = fillOf(GunPreviousFill);
        // Stops one increment beyond the reward bar, about 0.75 in the example, or at a full bar
        // if that comes first.
        if (previous >= 1.0f || previous > fillOf(GunRewardFill) + gunlevelsFillerIncrement) {
            startFillingPrevious = false;
        } else {
            setFill(GunPreviousFill, previous + kFillStep);
        }
    }
}

engine::Routine GamePlayManager::StartPreviousFill() {
    co_await engine::WaitForSeconds(kFillPause);
    startFillingPrevious = true;
}

// Grants nothing itself: CheckForNextGunReward has stored the ownership by the time the collect
// button is shown. It closes both gun panels and moves on to the payment.
void GamePlayManager::GetRewardedGun() {
    setShown(GunRewardPanel, false);
    setShown(GunRewardCollectPanel, false);
    ShowLevelCompletePanel();
}

void GamePlayManager::CheckForRateUSPanelCall() {
    ShowLevelCompletePanel();
}

// ---- level complete -------------------------------------------------------------------------------------

void GamePlayManager::ShowLevelCompletePanel() {
    const int killCoins = killCount * enemyKillRewardValue;
    const int headCoins = headshotCount * headShotRewardValue;
    const int bossCoins = bossKill * bossKillRewardValue;
    // With rewards of 10, 20 and 50, a mission of 5 kills, 2 head shots and 1 boss gives 50 + 40 +
    // 50 = 140, plus the fixed bonus.
    const int total = killCoins + headCoins + bossCoins + kLevelCompleteBonus;
    // The panel may open again (both reward-gun buttons lead here); it shows the same total.
    if (!paidLevelComplete_) k_totalCoins = total;
    playSound(menuSoundController, MenuSoundController::SoundType::GameWin);

    setText(winKillTextValue, killCount);
    setText(winKillTextCoinValue, killCoins);
    setText(winHeadShotTextValue, headshotCount);
    setText(winHeadShotTextCoinValue, headCoins);
    // Without boss coins the boss texts are left untouched rather than set to 0.
    if (bossCoins != 0) {
        setText(winBossKillTextValue, bossKill);
        setText(winBossKillTextCoinValue, bossCoins);
    }
    setText(winCoinMainValueText, k_totalCoins);
    setText(TotalGemsText, TotalGemsCollected);
    setText(HeaderGemText, store().getInt(DataBaseStrings::Gems, 0));

    setShown(GameWinPanel, true);
    countUp(winCurrencyCounter, k_totalCoins);
    playSound(menuSoundController, MenuSoundController::SoundType::CoinDropMultiple);
    // The flag makes the payment happen on the first opening only, while texts, counter and sounds
    // run on each one.
    if (!paidLevelComplete_) {
        paidLevelComplete_ = true;
        SaveGold(total, CounterType::ForWinGame);
    } else {
        engine::Log::info(
            "GamePlayManager: the level-complete panel opened again; its {0} coins were paid already", total);
    }

    if (currentSceneChangeDetails::showAdOnWinPanel) {
        if (AddsCalling* ads = AddsCalling::Instance.get()) {
            if (remoteSwitch("level_Complete_Interstitial")) ads->ShowAds();
            showBigBanner(*ads);
        }
        // Used up even when no ads service exists, so reopening the panel does not ask for another
        // ad until the flag is set again.
        currentSceneChangeDetails::showAdOnWinPanel = false;
    }
}

// Asks for a rewarded video and pays the win total a second time from its callback. Nothing is
// paid at the moment of the click.
void GamePlayManager::doubleRewardCoins() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) {
        doublecoin = false;
        return;
    }
    // Set before the request because the callback clears it; the other order would leave it true
    // if the callback ran immediately.
    doublecoin = true;
    ads->ShowRewardedAds(*this, [this] {
        // Tested inside the callback, not at the click, so two requests made before the first
        // reward still pay one doubling.
        if (doublePaid_) {
            engine::Log::info("GamePlayManager: the win reward was doubled already; nothing more is paid");
        } else {
            // Paid equals shown: the first payment was the total, the double adds it once more.
            doublePaid_ = true;
            // Taken before the multiplication. For a total of 140 the first payment was 140, this
            // adds 140, and the panel shows 280; reading it afterwards would add 280 instead.
            const int added = k_totalCoins;
            k_totalCoins *= 2;
            SaveGold(added, CounterType::ForWinGame);
            setText(winCoinMainValueText, k_totalCoins);
            countUp(winCurrencyCounter, k_totalCoins);
            playSound(menuSoundController, MenuSoundController::SoundType::CoinDropMultiple);
            if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(kDoubleEvent);
        }
        doublecoin = false;
    });
}

void GamePlayManager::AddGemsRW_Clicked() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) return;
    ads->ShowRewardedAds(*this, [this] {
        engine::SettingsStore& s = store();
        // Read when the reward arrives rather than at the click, so gems gained or spent in
        // between are kept.
        const int gems = s.getInt(DataBaseStrings::Gems, 0) + 1;
        s.setInt(DataBaseStrings::Gems, gems);
        s.save();
        setText(HeaderGemText, gems);
        setShown(RWGemButton, false);
    });
}

void GamePlayManager::afteradReward() {
    startRoutine("AfterAdReward", AfterAdReward());
}

engine::Routine GamePlayManager::AfterAdReward() {
    co_await engine::WaitForSeconds(kAfterAdRewardDelay);
    LevelControl* control = levelControl.get();
    if (!control) {
        engine::Log::error("GamePlayManager: no levelControl; the after-video reward is skipped");
        co_return;
    }
    // Uses the live counts in levelControl, not the fields filled by ShowGameWinPanel, and leaves
    // out the level-complete bonus. With rewards of 10 and 20, 5 kills and 2 head shots give 2 *
    // (50 + 40) = 180.
    const int amount =
        2 * (control->TotalKill * enemyKillRewardValue + control->HeadShotKill * headShotRewardValue +
             control->BossKill * bossKillRewardValue);
    SaveGold(amount, CounterType::ForWinGame);
    setText(winCoinMainValueText, amount);
    countUp(winCurrencyCounter, amount);
    playSound(menuSoundController, MenuSoundController::SoundType::CoinDropMultiple);
}

// ---- death and revive -----------------------------------------------------------------------------------

void GamePlayManager::ShowResurgencePanel() {
    playSound(menuSoundController, MenuSoundController::SoundType::GameFail);
    k_waitTimeForHome = ResurgenceWaitTime;
    setText(resurgenceCountDownText, k_waitTimeForHome);
    resurgence = true;
    setShown(resurgencePanel, true);
    setShown(coinsButton, true);
    setShown(resurgenceButton, true);
    store().setInt("NoOfContiniousDeathCount", 0);
    store().setInt(DataBaseStrings::IsResurgenceRewaded, 1);
}

// Counts the offer down from the summed frame times and opens the fail panel when it runs out.
void GamePlayManager::reviveCountdown() {
    if (!resurgence) return;
    waitTime += engine::Time::deltaTime();
    if (waitTime <= 1.0f) return;
    // Takes off whole seconds: after a long frame that brings waitTime to 2.5 the countdown drops
    // by 2, and the reset below discards the remaining half second.
    k_waitTimeForHome -= static_cast<int>(waitTime);
    if (k_waitTimeForHome <= 0) {
        // Cleared before the fail panel opens, so the next call returns at the top and the panel
        // is not opened and paid again.
        resurgence = false;
        if (LevelControl* control = levelControl.get()) {
            control->gameObject().setActive(false);
            setShown(resurgencePanel, false);
            ShowGameFailPanel(control->TotalKill, control->HeadShotKill);
        } else {
            engine::Log::error("GamePlayManager: no levelControl at the end of the revive countdown");
            setShown(resurgencePanel, false);
            ShowGameFailPanel(0, 0);
        }
    }
    setText(resurgenceCountDownText, k_waitTimeForHome);
    waitTime = 0.0f;
}

void GamePlayManager::Resurgence() {
    playSound(menuSoundController, MenuSoundController::SoundType::ButtonClick);
    store().setInt(DataBaseStrings::videocallfunction, 0);
    // RevivePlayer refuses to act without this flag, so it is raised before the video is
    // requested. It also makes RespawnPlayerByCoins turn down a purchase while the video revive is
    // pending.
    resuregenceInit = true;
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        // The countdown is not stopped by the request, so the fail panel can open before the
        // reward arrives; RevivePlayer checks for that.
        ads->ShowRewardedAds(*this, [this] { startRoutine("RevivePlayer", RevivePlayer(true)); });
    }
    store().setInt(DataBaseStrings::IsRewardedAdLoad, 0);
}

void GamePlayManager::RespawnPlayerByCoins(int coins) {
    // A revive is already under way; returning before the gold is read keeps a second press from
    // paying again.
    if (resuregenceInit) {
        showMessage("Respawing Player... Please Wait !");
        return;
    }
    const int gold = store().getInt(DataBaseStrings::Gold, 0);
    // The exact price is enough: 100 gold for a price of 100 leaves 0.
    if (gold < coins) {
        showMessage("Not Enough Coins!");
        return;
    }
    store().setInt(DataBaseStrings::Gold, gold - coins);
    showMessage("Respawing Player!");
    if (LevelLoadFade* fade = levelLoadFade.get()) {
        fade->FadeAndLoadLevel(engine::Color::black(), kCoinReviveFade, true);
    } else {
        engine::Log::error("GamePlayManager: no levelLoadFade; the revive for coins comes without its fade");
    }
    // Raised before the routine starts, since RevivePlayer ends without reviving when it finds the
    // flag down.
    resuregenceInit = true;
    startRoutine("RevivePlayer", RevivePlayer(true));
}

void GamePlayManager::ResuregenceOnVideoAds(bool rewardSatate) {
    startRoutine("RevivePlayer", RevivePlayer(rewardSatate));
}

// Shared end of the video and coin revives. A false state cancels the pending revive and also
// stops the countdown, as resurgence is cleared.
engine::Routine GamePlayManager::RevivePlayer(bool state) {
    // The conditions below are tested after this wait, so a fail panel that opens during it is
    // noticed.
    co_await engine::WaitForSeconds(kReviveDelay);
    if (failShown_) {
        // The fail panel has paid and closed the mission: a late reward must not bring the player back.
        engine::Log::warning("GamePlayManager: a revive arrived after the fail panel opened; it is ignored");
        resurgence = false;
        resuregenceInit = false;
        co_return;
    }
    if (!state) {
        resurgence = false;
        resuregenceInit = false;
        co_return;
    }
    // If two routines were started, the first clears the flag and the second stops here, so the
    // player is put back once.
    if (!resuregenceInit) co_return;
    if (LevelLoadFade* fade = levelLoadFade.get()) {
        fade->ResretPlayerInLevel(deadLocation);
    } else {
        engine::Log::error("GamePlayManager: no levelLoadFade; the player cannot be brought back");
    }
    hideEndPanels();
    resurgence = false;
    resuregenceInit = false;
    k_waitTimeForHome = ResurgenceWaitTime;
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(kReviveEvent);
        // Undoes the advertising of the end panels: the large one goes, and the normal banner
        // returns if its switch allows it.
        ads->HideNativeBanner();
        if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
    }
}

// ---- fail -------------------------------------------------------------------------------------------------

void GamePlayManager::showfailWindow() {
    engine::GameObject* holder = engine::Engine::get().findObject(LevelManager::kObjectName);
    LevelManager* manager = holder ? holder->getComponent<LevelManager>() : nullptr;
    engine::GameObject* mission = manager ? manager->levelObject.get() : nullptr;
    LevelControl* control = mission ? mission->getComponent<LevelControl>() : nullptr;
    if (!control) {
        engine::Log::error(
            "GamePlayManager: no fail panel: object \"{0}\" found {1}, LevelManager {2}, levelObject {3}, "
            "LevelControl {4}",
            LevelManager::kObjectName, holder != nullptr, manager != nullptr, mission != nullptr, false);
        return;
    }
    ShowGameFailPanel(control->TotalKill, control->HeadShotKill);
}

// Shows and pays the consolation coins. Each call pays its total, so callers must reach it once
// per failed mission.
void GamePlayManager::ShowGameFailPanel(int kills, int heads) {
    // Set first, so that a revive still waiting in RevivePlayer gives up once the fail panel is on
    // its way.
    failShown_ = true;
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
        analytics->LevelFailAnalytics(storedMode(), missionNumber());
    }
    AdtimerIsRunning = false;
    const int killCoins = kills * enemyKillRewardValue;
    const int headCoins = heads * headShotRewardValue;
    // No bonus and no boss coins here: 4 kills at 10 and 1 head shot at 20 give 60.
    const int total = killCoins + headCoins;
    if (LevelControl* control = levelControl.get()) control->gameObject().setActive(false);
    setShown(GameFailPanel, true);
    playSound(menuSoundController, MenuSoundController::SoundType::GameFail);
    setText(failKillTextValue, kills);
    setText(failKillTextCoinValue, killCoins);
    setText(failHeadShotTextValue, heads);
    setText(failHeadShotTextCoinValue, headCoins);
    setText(failCoinMainValueText, total);
    countUp(failCurrencyCounter, total);
    playSound(menuSoundController, MenuSoundController::SoundType::CoinDropMultiple);
    SaveGold(total, CounterType::ForFailGame);
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        showBigBanner(*ads);
        if (remoteSwitch("fail_Interstitial")) ads->ShowAds();
    }
}

// ---- skip and coins ---------------------------------------------------------------------------------------

void GamePlayManager::SkipLevel() {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) return;
    ads->ShowRewardedAds(*this, [this] {
        engine::SettingsStore& s = store();
        const int mode = s.getInt(DataBaseStrings::Mode, 0);
        // Unlock progress is kept per mode, under the prefix followed by the mode number.
        const std::string unlockKey = DataBaseStrings::lockform1 + std::to_string(mode);
        const int unlocked = s.getInt(unlockKey, 0);
        const int next = s.getInt(DataBaseStrings::SelectedLevel, 0) + 1;
        setNextLevelIndex(next);
        // Progress is only raised. Skipping level 4 gives next = 5: a stored 3 becomes 5, while a
        // stored 7 stays, so replaying an early level locks nothing.
        if (unlocked < next) {
            s.setInt(unlockKey, next);
            s.setInt(DataBaseStrings::LevelLockForm, next);
        }
        // Called after the new index and unlocks are stored, so that they are in place when the
        // next level is requested.
        NextLevelBtnPressed();
        if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(kSkipEvent);
    });
}

// Adds to the stored balance, whichever kind of payment is named; the counter type has no effect
// on the sum.
void GamePlayManager::SaveGold(int gold, CounterType /*counterType*/) {
    engine::SettingsStore& s = store();
    s.setInt(DataBaseStrings::Gold, s.getInt(DataBaseStrings::Gold, 0) + gold);
}
