#pragma once
// The species carousel of the dinosaur skin screen: one preview model per species, in the order of the
// shop's list; the arrows wrap around and make the shop show the new species' skins.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class DinoSkinSelection : public engine::Component {
  public:
    static engine::Ref<DinoSkinSelection> instance;

    // ---- editor-set ------------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> characters;  // one preview model per species
    int currentIndex = 0;
    engine::Ref<engine::Text> dinoName;
    engine::Ref<engine::GameObject> BuyGunWithCoins;
    engine::Ref<engine::GameObject> TryGunForFreeBtn;  // held for the scene

    void Awake() override;  // claims instance when no live one exists
    // Shows the current model and its species' name.
    void Start() override;

    void NextCharacter();
    void PreviousCharacter();
    // Shows the model at index (the shop and the name are not refreshed); a bad index is logged.
    void SetCharacterByIndex(int index);

  private:
    void showOnly(int index);
    void turnTo(int index);
};
