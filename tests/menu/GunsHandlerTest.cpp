// The gun skin shop, its purchase state on the weapon screen, and the whole-material changer.
#include "menu/GunsHandler.h"

#include <gtest/gtest.h>

#include "menu/GunMaterialChanger.h"
#include "menu/SkinSelectionManager.h"
#include "menu/SkinShopFixture.h"
#include "menu/SkinsButtonHandler.h"
#include "menu/UIDataStorage.h"
#include "platform/render/Renderer.h"
#include "platform/time/Culture.h"
#include "platform/ui/Button.h"

using engine::LogLevel;

namespace {

class GunsHandlerTest : public skins_test::SkinShopWorld {
  protected:
    // Two weapons, "Pistol" and "AK47", with skins free, 149.9 coins and 15 gems.
    GunsHandler& makeShop() {
        engine::Engine::BuildScope scope(e);
        engine::GameObject& o = e.createObject("WeaponsPanel");
        storage = &o.addComponent<UIDataStorage>();
        storage->weaponDetails.resize(2);
        storage->weaponDetails[0].weaponName = "Pistol";
        storage->weaponDetails[1].weaponName = "AK47";
        shop = &o.addComponent<GunsHandler>();
        for (const char* weapon : {"Pistol", "AK47"}) {
            GunsHandler::Gun g;
            g.gunName = weapon;
            const std::string w = weapon;
            g.skins = {{texture("tex/gun/" + w + "_0"), false, UnlockingType::Coin, nullptr, 0.0f},
                       {texture("tex/gun/" + w + "_1"), false, UnlockingType::Coin, nullptr, 149.9f},
                       {texture("tex/gun/" + w + "_2"), false, UnlockingType::Gems, nullptr, 15.0f}};
            g.gunMaterial = engine::SharedMaterials::get("mat/gun/" + w, "Test/Emissive");
            g.gunMaterialPreview = preview("mat/gun/" + w + "_preview");
            shop->guns.push_back(g);
        }
        shop->mainMenuManager = hub;
        shop->uiDataStorage = storage;
        shop->nextButton = nextButton = &engine::Ui::createObject("NextButton");
        shop->BuyGunWithCoins = buyGun = &engine::Ui::createObject("BuyGunWithCoins");
        shop->buttonTemplate = &buttonTemplate;
        shop->panel = panel;
        shop->closebtn = closebtn;
        shop->newParentForBuyButton = holder;
        shop->newParentForBuyButtonForText = textHolder;
        return *shop;
    }

    std::vector<SkinsButtonHandler*> buttons() const {
        std::vector<SkinsButtonHandler*> out;
        for (engine::Transform* t : panel->transform().children())
            out.push_back(t->gameObject().getComponent<SkinsButtonHandler>());
        return out;
    }
    void clickSkin(int i) { buttons()[static_cast<std::size_t>(i)]->getComponent<engine::Button>()->click(); }
    void pressBuy(int i) {
        buttons()[static_cast<std::size_t>(i)]->buyBtn->getComponent<engine::Button>()->click();
    }

    engine::ObjectTemplate buttonTemplate{"UI/GunSkinButton", true, [](engine::GameObject& root) {
                                              root.addComponent<engine::Button>();
                                              auto& h = root.addComponent<SkinsButtonHandler>();
                                              auto child = [&](const char* n) -> engine::GameObject& {
                                                  return engine::Ui::createObject(n, &root.transform());
                                              };
                                              h.LockImage = child("Lock");
                                              h.SelectedImage = child("Selected");
                                              h.ButtonIcon = child("Icon").addComponent<engine::Image>();
                                              h.PriceTextCoins = child("Price").addComponent<engine::Text>();
                                              engine::GameObject& buy = child("Buy");
                                              buy.addComponent<engine::Button>();
                                              h.buyBtn = buy;
                                              h.CoinButton = child("CoinBadge");
                                              h.GemButton = child("GemBadge");
                                              h.buybtnText = child("BuyText").addComponent<engine::Text>();
                                          }};
    GunsHandler* shop = nullptr;
    UIDataStorage* storage = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* buyGun = nullptr;
};

}  // namespace

TEST_F(GunsHandlerTest, AFloatPriceIsChargedAndBadgedTruncatedAndWrittenInTheCulture) {
    e.store().setInt("ISWeaponPurchasedPistol", 1);
    e.store().setInt("Gold", 150);
    makeShop();
    e.step();
    EXPECT_EQ(buttons()[1]->PriceTextCoins->text(), "$149");
    EXPECT_TRUE(buttons()[1]->CoinButton->activeSelf());
    EXPECT_FALSE(buttons()[1]->GemButton->activeSelf());
    EXPECT_TRUE(buttons()[2]->GemButton->activeSelf());
    EXPECT_FALSE(buttons()[0]->CoinButton->activeSelf());
    clickSkin(1);
    EXPECT_EQ(buttons()[1]->buybtnText->text(), "149.9");
    {
        engine::ScopedCulture german(engine::Culture::commaDecimal());
        clickSkin(1);
        EXPECT_EQ(buttons()[1]->buybtnText->text(), "149,9");
    }
    // The owned weapon with a locked skin: the holders show, the next button does not.
    EXPECT_EQ(e.store().getInt("isUnloced"), 1);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_FALSE(buyGun->activeSelf());

    pressBuy(1);
    EXPECT_EQ(gold(), 1);  // 149 charged
    EXPECT_EQ(e.store().getInt("Gun0_Skin1_Unlocked"), 1);
    EXPECT_EQ(shop->guns[0].gunMaterial->mainTexture(), shop->guns[0].skins[1].texture);
    EXPECT_TRUE(nextButton->activeSelf());
    e.step();
    ASSERT_EQ(buttons().size(), 3u);
    EXPECT_TRUE(buttons()[1]->SelectedImage->activeSelf());
}

TEST_F(GunsHandlerTest, PurchaseStateFollowsTheWeaponsOwnershipAndTheClickedSkin) {
    makeShop();
    e.step();
    clickSkin(1);  // a locked skin of a weapon not owned
    EXPECT_EQ(e.store().getInt("isUnloced"), 1);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(textHolder->activeSelf());
    EXPECT_TRUE(buyGun->activeSelf());
    EXPECT_FALSE(nextButton->activeSelf());

    e.store().setInt("ISWeaponPurchasedPistol", 1);
    engine::LogCapture log;
    clickSkin(0);  // the free skin of an owned weapon
    EXPECT_TRUE(log.contains(LogLevel::Info, "Skin 1 is already unlocked or default for Pistol"));
    EXPECT_EQ(e.store().getInt("isUnloced"), 0);
    EXPECT_TRUE(nextButton->activeSelf());
    EXPECT_FALSE(buyGun->activeSelf());
    EXPECT_EQ(shop->guns[0].gunMaterial->mainTexture(), shop->guns[0].skins[0].texture);
}

TEST_F(GunsHandlerTest, OneBuyPressRunsOnePurchaseAndGemsAreChecked) {
    e.store().setInt("ISWeaponPurchasedPistol", 1);
    e.store().setInt("GemCount", 29);
    makeShop();
    e.step();
    clickSkin(2);
    clickSkin(2);  // refreshes again: still one binding
    engine::LogCapture log;
    pressBuy(2);
    EXPECT_EQ(gems(), 14);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Skin 3 purchased for Pistol. Remaining Gems: 14"));
    e.step();
    clickSkin(1);
    e.store().setInt("Gold", 100);
    pressBuy(1);
    EXPECT_EQ(notice_text(), "Not enough Coins!");
    EXPECT_EQ(gold(), 100);
}

TEST_F(GunsHandlerTest, TheShownWeaponFollowsTheMenuAndThePreviewShowsTheMissionTexture) {
    makeShop();
    e.step();
    shop->guns[1].gunMaterial->setMainTexture(shop->guns[1].skins[2].texture);  // applied in an earlier visit
    hub->CurrentWeeapon = 1;
    shop->UpdateMainGunIndex();
    EXPECT_EQ(shop->mainGunIndex, 1);
    EXPECT_EQ(shop->guns[1].gunMaterialPreview->mainTexture(), shop->guns[1].skins[2].texture);
    hub->CurrentWeeapon = 5;
    engine::LogCapture log;
    shop->UpdateMainGunIndex();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid mainGunIndex: 5, guns count: 2"));
    EXPECT_EQ(shop->mainGunIndex, 1);
}

TEST(GunMaterialChanger, SwapsEverySlotByIndexOrNameAndRefusesUnknownOnes) {
    engine::Engine e;
    engine::Log::setConsoleEnabled(false);
    engine::GameObject& gun = e.createObject("Gun");
    auto& changer = gun.addComponent<GunMaterialChanger>();
    auto& body = e.createObject("Body", &gun.transform()).addComponent<engine::MeshRenderer>();
    body.setSharedMaterials({engine::Material::create("a"), engine::Material::create("b")});
    changer.gunRenderers = {&body};
    const engine::MaterialPtr gold = engine::Material::create("gold");
    const engine::MaterialPtr camo = engine::Material::create("camo");
    changer.availableMaterials = {{"Gold", gold}, {"Camo", camo}};

    engine::LogCapture log;
    changer.ChangeMaterial(1);
    EXPECT_EQ(body.sharedMaterials(), (std::vector<engine::MaterialPtr>{camo, camo}));
    EXPECT_EQ(changer.meee, camo);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Material index 1 applied: Camo"));
    changer.ChangeMaterial("Gold");
    EXPECT_EQ(body.sharedMaterials(), (std::vector<engine::MaterialPtr>{gold, gold}));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Changed material to: Gold"));
    changer.ChangeMaterial("Chrome");
    EXPECT_TRUE(log.contains(LogLevel::Info, "Material not found: Chrome"));
    changer.ChangeMaterial(-1);
    changer.ChangeMaterial(2);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "GunMaterialChanger: no material at index 2, materials count: 2"));
    EXPECT_EQ(body.sharedMaterials(), (std::vector<engine::MaterialPtr>{gold, gold}));

    auto& manager = e.createObject("Skins").addComponent<SkinSelectionManager>();
    engine::GameObject& panel0 = engine::Ui::createObject("Panel0");
    engine::GameObject& panel1 = engine::Ui::createObject("Panel1");
    for (int i = 0; i < 2; ++i)
        engine::Ui::createObject("Skin", &panel1.transform()).addComponent<engine::Button>();
    manager.weaponPanels = {&panel0, &panel1};
    manager.gunMaterialChangers = {nullptr, &changer};
    manager.ShowCurrentWeaponPanel(1);
    EXPECT_FALSE(panel0.activeSelf());
    ASSERT_EQ(manager.btn.size(), 2u);
    manager.btn[1]->click();
    EXPECT_EQ(changer.meee, camo);
}
