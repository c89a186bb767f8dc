#pragma once
// The hub of the main-menu scene ("GameUI"), on the menu's root object beside the catalogue. It writes the
// first-run values, runs the menu's start, switches the panels and windows, answers the back key, runs the
// settings window and the header's coin and gem texts; it carries the mode and level screens with the
// hand-over to a mission, the idle coins, the rewarded offers, the menu's ad placements and the weapon
// carousel's arrows. Shops and reward windows reach it through `instance`.
//
// Rewarded offers pay only from the reward handler handed to the advertising facade, bound to this
// component: a reward that arrives after the menu scene has gone pays nothing.

#include <string>
#include <vector>

#include "foundation/CurrencyCounter.h"
#include "foundation/MenuSoundController.h"
#include "menu/LevelsMode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIDataStorage;
class WeaponMenuHandler;

class MainMenuManager : public engine::Component {
  public:
    // ---- tuning ------------------------------------------------------------------------------------
    static constexpr int kFirstRunGold = 2000;
    static constexpr int kFirstRunGrenades = 3;
    static constexpr float kSensitivityScale = 4.0f;  // stored sensitivity = slider value x 4
    static constexpr int kVideoCoins = 500;           // the coin offer
    static constexpr int kVideoGems = 20;             // the gem offer
    static constexpr int kTicksPerStore = 10;         // idle ticks between two stores of the total
    static constexpr float kDailyPanelOffDelay = 5.0f;
    static constexpr float kRewardResultDelay = 0.5f;

    // The live hub; empty once its scene is gone.
    static engine::Ref<MainMenuManager> instance;

    // ---- panels and windows (editor-set) -----------------------------------------------------------
    engine::Ref<engine::GameObject> MainPanel, ModeSelectPanel, ShopPanel, WeaponsPanel, LevelsPanel,
        FreePlayLevelsPanel;
    engine::Ref<engine::GameObject> SettingWindow, ExitDialogWindow, VipDialogueWindow;
    engine::Ref<engine::GameObject> ShopMainPanel, CommonUIButtons, WeaponsHolder, LevelsHolder,
        dailyrewardpanel;
    std::vector<engine::Ref<engine::Button>> ShopButtons;  // shop tabs; child 0 of each is its highlight
    std::vector<engine::Ref<engine::GameObject>> ShopsPanels;
    int temp = 0;  // the open shop tab
    engine::Ref<engine::ScrollRect> scrollRect;

    // ---- header, sounds, shops ---------------------------------------------------------------------
    engine::Ref<MenuSoundController> menuSoundController;
    engine::Ref<CurrencyCounter> goldsCurrencyCounter;
    engine::Ref<engine::Text> GoldText, GemsText;
    engine::Ref<WeaponMenuHandler> weaponMenuHandler;
    engine::Ref<UIDataStorage> uiDataStorage;  // taken from the own object at each enabling

    // ---- settings ----------------------------------------------------------------------------------
    engine::Ref<engine::Slider> musicSlider, soundsSlider, slidingSpeedSlider, senstivitySlider;
    engine::Ref<engine::Button> Easy, Medium, Hard;
    engine::Ref<engine::Button> EasyInSettings, MediumInSettings, HardInSettings;
    engine::Sprite* NormalImage = nullptr;
    engine::Sprite* SelectedImage = nullptr;
    int DifficultyLevel = 1;

    // ---- navigation --------------------------------------------------------------------------------
    bool inMainMenu = true;
    bool inExitPanel = false;

    // ---- weapon carousel ---------------------------------------------------------------------------
    int CurrentWeeapon = 0;                 // the weapon shown in the carousel
    std::vector<engine::Sprite*> gunsname;  // one name picture per catalogue weapon
    engine::Ref<engine::Image> gunImageName;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> skinSelectionNext;
    const engine::ObjectTemplate* EvaporationPanel = nullptr;  // the too-few-coins notice of the skin shops
    int GunNumToTry = 0;                                       // the weapon offered for a free try

    // ---- modes, levels, hand-over ------------------------------------------------------------------
    std::vector<LevelsMode> Mode;  // only the first entry's buttons are used, whatever the mode
    engine::Ref<engine::Text> LevelsTitle;
    int currentStageNo = 0;
    int currentLevel = 0;                         // the mission to hand over
    std::vector<std::string> GamePlaySceneNames;  // the first entry is the gameplay scene
    float waitTimeForGamePlay = 0.0f;             // seconds between the press and the scene change
    engine::Ref<engine::GameObject> deserbutton, desertBuyButton;    // key "Ds"
    engine::Ref<engine::GameObject> FreePlaybutton, FreeplayButton;  // key "Ic"
    engine::Ref<engine::GameObject> icebutton, iceBuyButton;         // key "Sn"
    bool isDesert = false, isIce = false, isSniper = false;          // a mode-unlock video is pending
    bool unlockLevel = false;                                        // a mission-unlock video is pending
    int levelToUnlock = 0;
    bool tryGunForFree = false;  // a free-trial video is pending

    // ---- idle coins --------------------------------------------------------------------------------
    float perMinvalue = 60.0f;
    float secPerMin = 60.0f;
    float coinPerSec = 0.0f;
    float totalvipCoins = 0.0f;
    float doublevipCoins = 0.0f;
    float waitTime = 0.0f;
    float interval = 1.0f;
    int vipCount = 0;
    bool vipDouble = false;  // a doubled claim waits for its video
    bool coinsOpen = false;  // the coin offer waits for its video
    bool boxOpen = false;
    engine::Ref<engine::Text> mainMenuVipText, vipTotalRewardText, vipTotalRewardGemsText;
    engine::Ref<engine::Text> vipDoubleRewardText, vipDoubleRewardGemsText;

    // ---- lifecycle ---------------------------------------------------------------------------------
    void Awake() override;     // claims instance when it is empty
    void OnEnable() override;  // currentLevel from "LevelLockForm", the catalogue from the own object
    void Start() override;     // the menu's start
    void Update() override;    // the back key and the idle-coin ticker
    void OnDestroy() override;

    // ---- header ------------------------------------------------------------------------------------
    void UpdateGold();
    void UpdateGold(int oldValue, int newValue);
    void UpdateGoldAndDiamonds();
    void UpdateGoldAndDiamonds(int oldGoldVal, int newGoldVal, int oldDiamondsVal, int newDiamondsVal);
    void UpdateGems();
    void OutOfGoldWindowShow() {}
    void ShowWeaponDetailsWindow(int /*weaponIndex*/, bool /*newWeapnFound*/) {}

    // ---- panels ------------------------------------------------------------------------------------
    void DisableMenuPanels();
    void GoToMainMenu();
    void GoToGunSelection();
    void GoToTalentPanel();
    void SettingsButton();
    void ExitButton();
    void exitApp();
    void GotoStore();
    void ShopsPanels_Onclick(int panelNo);
    void Windows();
    void Windows(engine::GameObject* target);
    void WindowActivator(engine::GameObject* targetWindow);
    void CloseWindow(engine::GameObject* targetWindow);
    bool WindowsActiveInHierarchy() const;
    void dailrewardoff();
    void dailpaneloff();

    // ---- sounds ------------------------------------------------------------------------------------
    void ButtonClick();
    void ClckSound();
    void DropItemSound();
    void WindowSwitchSound();

    // ---- settings ----------------------------------------------------------------------------------
    void SettingInit();
    void MusicSettingSliders_OnChange();
    void SoundsSettingSliders_OnChange();
    void SlidingSpeedSettingSliders_OnChange();
    void SenstivitySettingSliders_OnChange();
    void SetDifficultyLevel(int value);
    void SetTempDifficulty(int value);
    void SaveDifficulty();
    void FocusSelectedDifficultyButton(int value);
    void FocusSelectedDifficultyButtonSettings(int value);
    void RateUs();
    void MoreGames();
    void CheckForAdIfBackFromGamePlay();
    void WeaponPanelEffectOn() {}
    void WeaponPanelEffectOff() {}
    void buyBox(int /*index*/) {}
    void ModesProgress() {}

    // ---- weapon carousel ---------------------------------------------------------------------------
    void NextWeapon();
    void PreviousWeapon();

    // ---- modes, levels, hand-over ------------------------------------------------------------------
    void GoToModesSelection();
    void GoToFreePlayLevsl();
    void GoToLevelSelection(int mode);
    void activeLevels(int levels);
    void SetMode(int mode);
    void SetLevelsTitle(const std::string& name);
    void InitLevels(int mode);
    void Level(int level);
    void PlayGame();
    engine::Routine WaitForGamePlay();
    void WatchVideoToUnlockLevel(int level);
    void RewardUnlockLevel();
    void WatchVideoToTryGunForFree();
    void RewardGunForFree();
    void WatchVideoToUnlocKDesert();
    void WatchVideoToUnlocKIce();
    void WatchVideoToUnlocKSniper();
    void UnlockDesertModesFunction();
    void UnlockFreePlayModesFunction();
    void UnlockIceAgeModesFunction();

    // ---- idle coins, rewarded offers, placements ---------------------------------------------------
    void VIP_Buttons_Press(const std::string& type);
    void WatchVideoToEarn();
    void RewardOpenCoinsOnce();
    void GiveVipDoubleReward();
    void GiveVipDoubleRewardGems();
    void GiveRewardRewardedAdMM();
    void GiveRewardOnVideoAds(bool rewardStatus);
    engine::Routine rewardOnVideoAd(bool rewardStatus);
    void playBtnAdCall();
    void ShowSomeAdHere(bool bannerstate);
    void HideBigBannerHere();
    void ShowNativeBannerAdHere();
    static void AnalyticsCustomEventCall(const std::string& text);

  private:
    void startPlacements();
    void lockVideoModes();
    void idleTicker();
    void showIdleTotals();
    void clearIdleTotals();
    void addGold(int amount);
    void addGems(int amount);
    void playSound(MenuSoundController::SoundType type);
    void showPanel(engine::Ref<engine::GameObject>& panel);
    void setDifficultyLooks(engine::Button* easy, engine::Button* medium, engine::Button* hard, int value);
    void requestRewarded(const char* offer, void (MainMenuManager::*handler)());
    void offerModeUnlock(const std::string& key, bool& pending, void (MainMenuManager::*handler)());
    void rewardModeUnlock(const std::string& key, bool& pending, engine::Ref<engine::GameObject>& modeButton,
                          engine::Ref<engine::GameObject>& buyButton);
    void raiseLevelLock(int mode, int level);
    void showCarouselWeapon();
    void followGunSkins(int index);
    void reportBalance();
    bool remoteSwitch(const char* key);

    int reportedGold_ = -1;
    int reportedGems_ = -1;
    bool reportedNoGunSkins_ = false;
    bool reportedNoAnalytics_ = false;
};
