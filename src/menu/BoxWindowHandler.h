#pragma once
// The reward-card window: deals a random number of face-down cards; each press turns one and shows what it
// holds (a defence item with an amount, coins or a grenade), crediting coins and grenades at once. When
// every card is turned the cards fly to the header, the background fades, and the window closes a few
// seconds later with the coin header and the weapon shop refreshed.

#include <vector>

#include "menu/ButtonType.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class MainMenuManager;
class WeaponMenuHandler;
class UIDataStorage;

class BoxWindowHandler : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kFadeStepSeconds = 0.1f;  // the background fades in steps about this far apart
    static constexpr float kFadeRate = 5.0f;         // alpha lost per second of a step's frame time
    static constexpr float kPictureWidth = 188.0f, kPictureHeight = 159.0f;  // a face-down card's picture
    static constexpr float kDefenceScale = 0.8f, kRewardScale = 1.5f;
    // Children of a card, by index.
    static constexpr int kPictureChild = 0, kAmountChild = 2, kCoverChild = 3;

    // ---- editor-set ------------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> RewardButtonsArray;  // the cards
    int minRangeOfBoxReward = 5;                                      // inclusive
    int MaxRangeOfBoxReward = 12;                                     // exclusive
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<WeaponMenuHandler> weaponMenuHandler;
    engine::Ref<UIDataStorage> uiDataStorage;
    float cardsMovementTime = 1.0f;
    float winCloseTime = 5.0f;
    engine::Vector3 goldLocation, defenceLocation, GrenadesLocation;
    float interval = 1.0f;  // seconds between the all-turned checks

    // ---- state -----------------------------------------------------------------------------------------
    int randomNO = 0;       // cards dealt
    int ClickAddition = 0;  // cards turned
    float waitTime = 0.0f;
    std::vector<bool> buttonClickValueSaver;
    std::vector<ButtonType> buttonType;
    engine::Ref<engine::Image> background;
    engine::Color oldColor = engine::Color::white();
    float alphaWait = 0.0f;
    bool startBg = false;
    bool start = false;
    bool closesound = false;

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;     // answers the opening animation's event
    void OnEnable() override;  // the deal
    void Start() override;     // keeps the background and its colour
    void Update() override;    // the all-turned check and the background fade

    // ---- cards -----------------------------------------------------------------------------------------
    void RewardShowEventForButton_Click(int buttonNo);
    void BoxStartAnimTrigger();  // an event of the opening animation
    void CloseThisWindow();
    engine::Routine StartMovement();
    engine::Routine CloseAfter();

  private:
    void deal();
    void credit(int n);
    void playSound(int soundType);
    engine::GameObject* card(int n) const;
    int dealtCards() const;
};
