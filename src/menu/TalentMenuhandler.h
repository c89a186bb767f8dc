#pragma once
// The talent screen: small permanent bonuses bought with coins. Each talent has a stored value shown as a
// percentage and a stored price; a purchase raises the value by the talent's value step and the price by
// its price step. Health, clip and power reach a mission through the menu's hand-over.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class MainMenuManager;

class TalentMenuhandler : public engine::Component {
  public:
    // ---- tuning ------------------------------------------------------------------------------------
    static constexpr float kStartValue = 25.0f;  // what the screen shows and counts from before a purchase
    static constexpr int kStartPrice = 25;

    // ---- editor-set --------------------------------------------------------------------------------
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<engine::Text> textHP, textCrit, textClip, textPower, textGold;
    engine::Ref<engine::Text> textHPPrice, textCritPrice, textClipPrice, textPowerPrice, textGoldPrice;
    engine::Ref<engine::GameObject> particlePosHP, particlePosCrit, particlePosClip, particlePosPower,
        particlePosGold;  // effect anchors (layout only)
    float HpUpdateValue = 0.025f;
    float CritUpdateValue = 0.025f;
    float ClipUpdateValue = 0.025f;
    float PowerUpdateValue = 0.025f;
    float GoldUpdateValue = 0.025f;
    int HpUdatePrice = 25;
    int CritUdatePrice = 25;
    int ClipUdatePrice = 25;
    int PowerUdatePrice = 25;
    int GoldUdatePrice = 25;

    void OnEnable() override;

    // Shows every talent's value and price.
    void UpdateOnStart();
    // One purchase of a talent (the panel's buttons).
    void TelantHpUpdate();
    void TelantCritUpdate();
    void TelantClipUpdate();
    void TelantPowerUpdate();
    void TelantGoldUpdate();
    // The Dodge talent has no effect anywhere: the menu offers no button for it, and a call charges the
    // price and stores value and price unchanged.
    void TelantDodgeUpdate();

    // "+25%" for 25.
    static std::string valueText(float value);

  private:
    struct Talent {
        const std::string& valueKey;
        const std::string& priceKey;
        engine::Ref<engine::Text>& valueText;
        engine::Ref<engine::Text>& priceText;
        float valueStep;
        int priceStep;
    };
    void buy(const Talent& talent);
    void show(const Talent& talent);
};
