#pragma once
// The gun skin shop under the weapon screen's selected weapon: preview a skin, buy a locked one with coins
// or gems, apply an owned one onto the weapon's shared mission material. It also decides, on each skin
// click, whether the screen's next button and the weapon's coin-purchase control show, from the weapon's
// ownership key.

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

class MainMenuManager;
class UIDataStorage;
class SkinsButtonHandler;

class GunsHandler : public engine::Component {
  public:
    struct Skin {
        engine::Texture* texture = nullptr;
        bool isUnlocked = false;
        UnlockingType unlockingType = UnlockingType::Coin;
        engine::Sprite* gunImage = nullptr;
        float price = 0.0f;  // charged and shown truncated toward zero
    };
    struct Gun {
        std::string gunName;
        std::vector<Skin> skins;
        engine::MaterialPtr gunMaterial;         // the weapon's shared mission material
        engine::MaterialPtr gunMaterialPreview;  // the weapon screen's model
        int currentIndex = 0;
    };

    static engine::Ref<GunsHandler> instance;

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<MainMenuManager> mainMenuManager;
    engine::Ref<UIDataStorage> uiDataStorage;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> BuyGunWithCoins;
    std::vector<Gun> guns;  // one per catalogue weapon, in catalogue order
    const engine::ObjectTemplate* buttonTemplate = nullptr;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> closebtn;
    engine::Ref<engine::GameObject> newParentForBuyButton, newParentForBuyButtonForText;
    bool isgunindex = false;
    bool isdinSelection = false;  // the shown weapon is not taken from the menu

    // ---- state -----------------------------------------------------------------------------------------
    int mainGunIndex = 0;
    int coins = 0;
    Gun* selectedGun = nullptr;  // an entry of guns
    int selectedSkinIndex = 0;
    engine::Ref<engine::GameObject> lastMovedBuyBtn, lastMovedBuyBtnText;
    engine::Ref<SkinsButtonHandler> activeButtonHandler;

    // ---- lifecycle -------------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // ---- buttons and clicks ----------------------------------------------------------------------------
    // After the menu's weapon arrows changed the shown weapon.
    void UpdateMainGunIndex();
    void OnSkinButtonClicked(Gun* gun, int skinIndex, SkinsButtonHandler* buttonHandler);
    void OnBuyButtonClicked();
    void OnBuyButtonClickedGems();
    void GenerateSkinButtons();
    void SkinBuyButtonClose();
    void BuyButtonCloseOnNext();
    void BuyButtonCloseOnPrev();
    void checkFunctionTrue() { isdinSelection = true; }
    void CheckFuntionFalse() { isdinSelection = false; }

    // ---- skins -----------------------------------------------------------------------------------------
    void ApplySkin(Gun& gun, int skinIndex);
    void ApplySkinWithoutUIRefresh(Gun& gun, int skinIndex);
    void ApplyDefaultSkins();
    void InitializeGuns();

    // ---- stored state ----------------------------------------------------------------------------------
    void SavePreferences(bool isGem);
    void LoadPreferences();
    static std::string currentSkinKey(int weapon);
    static std::string unlockedKey(int weapon, int skin);

  private:
    void buy(bool withGems);
    std::vector<SkinsButtonHandler*> panelButtons() const;
    void hideActiveBuy();
    void showHolders(bool shown);
    bool shownWeaponOwned() const;
    MainMenuManager* hub() const;
};
