#pragma once
// The dinosaur skin shop: the species list (a species is a `Gun` record here), the skin buttons of the
// shown species, buying a locked skin with coins or gems and applying an owned one. A skin is a texture;
// applying it sets the texture on the species' shared material, which the species' models in the missions
// use: that material is the only way a skin reaches a mission.

#include <string>
#include <vector>

#include "menu/UnlockingType.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

class SkinsButtonHandler1;

class SkinHandler : public engine::Component {
  public:
    struct Skin {
        engine::Texture* texture = nullptr;
        bool isUnlocked = false;  // owned; loaded from and saved to the store
        engine::Sprite* gunImage = nullptr;
        UnlockingType unlockingType = UnlockingType::Coin;
        int price = 0;
    };
    struct Gun {
        std::string gunName;
        std::vector<Skin> skins;                 // skin 0 is the default skin
        engine::MaterialPtr gunMaterial;         // shared by the species' models in the missions
        engine::MaterialPtr gunMaterialPreview;  // the preview model's
        int currentIndex = 0;                    // the applied skin
    };

    // The live shop; a second copy does not replace it.
    static engine::Ref<SkinHandler> instance;

    // ---- editor-set ------------------------------------------------------------------------------------
    std::vector<Gun> guns;                                   // in carousel order
    const engine::ObjectTemplate* buttonTemplate = nullptr;  // with a SkinsButtonHandler1 and a button
    engine::Ref<engine::GameObject> panel;                   // the container of the skin buttons
    engine::Ref<engine::GameObject> closebtn;                // never removed from panel
    engine::Ref<engine::GameObject> newParentForBuyButton, newParentForBuyButtonForText;
    bool isgunindex = false;      // true after the first index update
    bool isdinSelection = false;  // the species comes from the carousel (true) or the menu's weapon

    // ---- state -----------------------------------------------------------------------------------------
    int mainGunIndex = 0;        // the species whose skins are shown
    int coins = 0;               // the balance read at the last purchase attempt
    Gun* selectedGun = nullptr;  // the species of the last clicked skin (an entry of guns)
    int selectedSkinIndex = 0;
    engine::Ref<engine::GameObject> lastMovedBuyBtn, lastMovedBuyBtnText;
    engine::Ref<SkinsButtonHandler1> activeButtonHandler;

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;  // claims instance when no live shop holds it
    // Loads the stored state, builds the buttons, shows the previews, picks the shown species.
    void Start() override;

    // ---- buttons and clicks ----------------------------------------------------------------------------
    void OnSkinButtonClicked(Gun* gun, int skinIndex, SkinsButtonHandler1* buttonHandler1);
    void OnBuyButtonClicked();
    void OnBuyButtonClicked_gems();
    void UpdateMainGunIndex();
    void GenerateSkinButtons();
    void UpdateButtonAndNextButtonStates(bool showBuy, SkinsButtonHandler1* currentButtonHandler);
    void checkFunctionTrue() { isdinSelection = true; }
    void CheckFuntionFalse() { isdinSelection = false; }

    // ---- skins -----------------------------------------------------------------------------------------
    void ApplySkin(Gun& gun, int skinIndex);
    void ApplySkinWithoutUIRefresh(Gun& gun, int skinIndex);
    void ApplyDefaultSkins();
    void InitializeGuns();  // in memory only: skin 0 owned, the others not

    // ---- stored state ----------------------------------------------------------------------------------
    void SavePreferences(bool isGem);
    void LoadPreferences();
    static std::string currentSkinKey(int species);
    static std::string unlockedKey(int species, int skin);

  private:
    void buy(bool withGems);
    std::vector<SkinsButtonHandler1*> panelButtons() const;
    void hideActiveBuy();
};
