#pragma once
// The single manager of the gameplay scene, reached through _GamePlayManager. It owns the in-mission
// interface (enemy counter, fire buttons, heal overlay, buy-ammunition panel, message line, free-play
// timer, pause panel), switches the automatic movement, grows the idle coins, sends the mission's events
// and advertisement requests, and leaves the mission through the loading scene. The end of a mission
// (victory, reward gun, level complete, death, revive, fail, doubled and extra rewards, skipping) is
// its work too: GamePlayManagerEnd.cpp.

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class CurrencyCounter;
class FPSPlayer;
class InputControl;
class LevelControl;
class LevelLoadFade;
class LevelManager;
class MenuSoundController;

class GamePlayManager : public engine::Component {
  public:
    struct GunReward {
        std::string name;
        engine::Sprite* gunImage = nullptr;
        int gunLevelsToUnlock = 0;  // first clears that earn the gun
    };
    enum class CounterType { ForWinGame = 0, ForFailGame = 1 };

    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr int kLastMissionIndex = 20;   // index 20 is free play; 0..19 the missions
    static constexpr float kTimerRestart = 60.0f;  // the free-play timer starts again here
    static constexpr float kHealEffectTime = 2.0f;
    static constexpr float kMessageTime = 2.0f;
    static constexpr float kBuyPanelDelay = 0.5f;
    static constexpr float kBuyPanelTime = 3.0f;
    static constexpr float kVictoryBannerTime = 3.5f;  // real time
    static constexpr float kFillStep = 0.005f;
    static constexpr float kFillPause = 0.75f;
    static constexpr int kLevelCompleteBonus = 500;

    // The live manager of the gameplay scene.
    static engine::Ref<GamePlayManager> _GamePlayManager;

    // ---- links (editor) -------------------------------------------------------------------------------
    engine::Ref<MenuSoundController> menuSoundController;
    engine::Ref<MenuSoundController> soundController;  // found when waking; plays the click
    engine::Ref<InputControl> inputControl;
    engine::Ref<FPSPlayer> fPSPlayer;
    engine::Ref<LevelManager> level_Manager;
    engine::Ref<LevelControl> levelControl;  // from level_Manager.levelObject at the start
    engine::Ref<LevelLoadFade> levelLoadFade;
    engine::Ref<engine::GameObject> trackPad;

    // ---- HUD ------------------------------------------------------------------------------------------
    engine::Ref<engine::Toggle> autoFire;
    engine::Ref<engine::GameObject> Firebutton01;
    engine::Ref<engine::GameObject> Firebutton02;
    engine::Ref<engine::Text> TotalEnemiesText;
    engine::Ref<engine::Text> EnemiesLeftText;
    engine::Ref<engine::Text> GrenadesCount;  // written by the arsenal and the ammunition pickup
    engine::Ref<engine::GameObject> CanNotHeal;
    engine::Ref<engine::GameObject> healEffect;
    engine::Ref<engine::GameObject> buyBulletsPanel;
    engine::Ref<engine::GameObject> FloatingMessageObject;
    engine::Ref<engine::Text> FloatingMessage;
    engine::Ref<engine::Image> GunImage;
    std::vector<const engine::Sprite*> weaponIcon;

    // ---- free play ------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> FreeplayTimereAd;
    engine::Ref<engine::Text> AdMinuteText;
    engine::Ref<engine::Text> AdSecondText;
    float timeToShowAd = 60.0f;
    bool AdtimerIsRunning = false;
    int Adminutes = 0;
    int Adseconds = 0;
    engine::Ref<engine::GameObject> SkipLevelButtonInPause;
    engine::Ref<engine::GameObject> SkipLevelButtonInFail;

    // ---- pause and exits ------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> GamePausePanel;
    bool PauseCheck = false;
    std::string MainMenuSceneName;
    engine::Ref<engine::GameObject> nextButton;
    int NextLevelIndex = 0;
    float waitTimeForGamePlay = 0.5f;  // read by nothing

    // ---- idle coins -----------------------------------------------------------------------------------
    float totalvipCoins = 0.0f;
    int vipCount = 0;
    float waitTimeForVip = 0.0f;

    // ---- reward guns ----------------------------------------------------------------------------------
    std::vector<GunReward> RewardGuns;
    int NextRewardGunIndex = 0;  // the first reward gun not owned yet
    engine::Ref<engine::GameObject> GunRewardPanel;
    engine::Ref<engine::GameObject> GunRewardCollectPanel;
    engine::Ref<engine::Text> GunName;
    engine::Ref<engine::Text> GunNameInCollectPanel;
    engine::Ref<engine::Text> GunLevel;
    engine::Ref<engine::Text> gunCurrentLevel;
    engine::Ref<engine::Text> GunLevelsTotal;
    engine::Ref<engine::Text> LevelsToGo;
    engine::Ref<engine::Image> GunRewardImage;
    engine::Ref<engine::Image> GunRewardImageInCollectPanel;
    engine::Ref<engine::Image> GunRewardImageInCollectPanelBox;
    engine::Ref<engine::Image> GunRewardFill;
    engine::Ref<engine::Image> GunPreviousFill;
    float gunlevelsFillerIncrement = 0.0f;
    bool startFilling = false;
    bool startFillingPrevious = false;
    engine::Ref<engine::GameObject> GetRewardGunButton;
    engine::Ref<engine::GameObject> CloseRewardPanelButton;

    // The launch reference of the weapons' projectiles.
    engine::Ref<engine::GameObject> MainCamTransform;

    // ---- victory and level complete -------------------------------------------------------------------
    engine::Ref<engine::GameObject> VictoryPanel;
    engine::Ref<engine::GameObject> GameWinPanel;
    engine::Ref<engine::Text> winKillTextValue;
    engine::Ref<engine::Text> winKillTextCoinValue;
    engine::Ref<engine::Text> winHeadShotTextValue;
    engine::Ref<engine::Text> winHeadShotTextCoinValue;
    engine::Ref<engine::Text> winBossKillTextValue;
    engine::Ref<engine::Text> winBossKillTextCoinValue;
    engine::Ref<engine::Text> winCoinMainValueText;
    engine::Ref<engine::Text> TotalGemsText;
    engine::Ref<engine::Text> HeaderGemText;
    engine::Ref<CurrencyCounter> winCurrencyCounter;
    engine::Ref<engine::GameObject> RWGemButton;
    // Coins per kill, head shot and boss (the hit popups show them too).
    int enemyKillRewardValue = 0;
    int headShotRewardValue = 0;
    int bossKillRewardValue = 0;
    int killCount = 0;
    int headshotCount = 0;
    int bossKill = 0;
    int k_totalCoins = 0;
    bool doublecoin = false;
    int TotalGemsCollected = 0;  // counted up by the gem pickup

    // ---- fail -----------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> GameFailPanel;
    engine::Ref<engine::Text> failKillTextValue;
    engine::Ref<engine::Text> failKillTextCoinValue;
    engine::Ref<engine::Text> failHeadShotTextValue;
    engine::Ref<engine::Text> failHeadShotTextCoinValue;
    engine::Ref<engine::Text> failCoinMainValueText;
    engine::Ref<CurrencyCounter> failCurrencyCounter;

    // ---- revive ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> resurgencePanel;
    engine::Ref<engine::GameObject> resurgenceButton;
    engine::Ref<engine::GameObject> coinsButton;
    engine::Ref<engine::Text> resurgenceCountDownText;
    int ResurgenceWaitTime = 10;
    int k_waitTimeForHome = 0;
    bool resurgence = false;
    float waitTime = 0.0f;
    bool resuregenceInit = false;
    engine::Vector3 deadLocation = engine::Vector3::zero();  // written by the player's death

    // ---- lifecycle --------------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // ---- HUD (called by the player, the weapons, the pickups and the mission) -----------------------
    void UpdateEnemiesLeftPanel(int total, int left);
    bool getAutoFireStatus() const;
    void AddHealEffect();
    engine::Routine ControlBuyBulletPanel(std::string mode);
    void controlBulletPanel(const std::string& mode);
    void BuyBulletsByCoins(int coins);
    void showMessage(const std::string& message);
    void setNextLevelIndex(int index);
    void OnclickNo();
    void OnclickYes();

    // ---- pause and exits (bound to the interface) ---------------------------------------------------
    void Setting_Press(const std::string& type);
    void Resume();
    void HomePressButton();
    void RestartBtn();
    void NextLevelBtnPressed();
    void QuitApp();
    void BackToHomeFromWinFail();
    void BackToHomeFromPausePanel();
    void AnalyticsRestartEvent();
    void CustomAnalyticsEvent(const std::string& text);
    void PlayClickSound();
    void ShowOrHideMediumbannerAd(bool state);
    engine::Routine Loading1(std::string scene);

    // ---- mission end ----------------------------------------------------------------------------------
    void ShowGameWinPanel(int totalkillCount, int totalheadshotCount, int totalbossKill);
    void CheckForNextGunReward();
    void ShowLevelCompletePanel();
    void GetRewardedGun();
    void CheckForRateUSPanelCall();
    void doubleRewardCoins();
    void AddGemsRW_Clicked();
    void afteradReward();
    void ShowResurgencePanel();
    void showfailWindow();
    void ShowGameFailPanel(int kills, int heads);
    void Resurgence();
    void RespawnPlayerByCoins(int coins);
    void ResuregenceOnVideoAds(bool rewardSatate);
    void SkipLevel();
    void SaveGold(int gold, CounterType counterType = CounterType::ForWinGame);

    // ---- timed routines ---------------------------------------------------------------------------------
    engine::Routine HealEffectRoutine();
    engine::Routine FloatingMessageRoutine();
    engine::Routine AfterVictory();
    engine::Routine RevivePlayer(bool state);
    engine::Routine StartPreviousFill();
    engine::Routine AfterAdReward();

  private:
    int storedMode() const;
    int missionNumber() const;
    void hideEndPanels();
    void freePlayTimer();
    void reviveCountdown();
    void idleCoins();
    void rewardGunFill();
    void exitToScene(const std::string& scene);
    bool paidLevelComplete_ = false;  // the level-complete coins are paid once per mission end
    bool doublePaid_ = false;         // the doubled reward is paid once per panel
    bool failShown_ = false;          // once the fail panel opened no revive may bring the player back
};
