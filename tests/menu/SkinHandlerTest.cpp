// The dinosaur skin shop and its carousel.
#include "menu/SkinHandler.h"

#include <gtest/gtest.h>

#include "menu/DinoSkinSelection.h"
#include "menu/SkinShopFixture.h"
#include "menu/SkinsButtonHandler1.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

using engine::LogLevel;

namespace {

// Builds the skin shop and its carousel in code, on top of the shared shop world that supplies the
// panel, materials and notice. Each test stores its balance and skin keys first, calls makeShop(),
// and steps once so that the buttons exist before it clicks them.
class SkinHandlerTest : public skins_test::SkinShopWorld {
  protected:
    // Two species of three skins: free, 1000 coins, 20 gems.
    SkinHandler& makeShop() {
        engine::Engine::BuildScope scope(e);
        engine::GameObject& o = e.createObject("SkinPanel");
        shop = &o.addComponent<SkinHandler>();
        for (const char* species : {"Raptor", "Rex"}) {
            SkinHandler::Gun g;
            g.gunName = species;
            const std::string s = species;
            // The position in this list is the skin's index in the store keys, such as
            // Dino0_Skin1_Unlocked, and each button stands at the same position in the panel.
            g.skins = {{texture("tex/dino/" + s + "_0"), false, nullptr, UnlockingType::Coin, 0},
                       {texture("tex/dino/" + s + "_1"), false, nullptr, UnlockingType::Coin, 1000},
                       {texture("tex/dino/" + s + "_2"), false, nullptr, UnlockingType::Gems, 20}};
            // Shared materials are looked up by name, so anything that asks for the same name gets
            // this material. The preview has one of its own, which lets a skin be tried on without
            // touching the mission.
            g.gunMaterial = engine::SharedMaterials::get("mat/dino/" + s, "Test/Emissive");
            g.gunMaterialPreview = preview("mat/dino/" + s + "_preview");
            shop->guns.push_back(g);
        }
        shop->buttonTemplate = &buttonTemplate;
        shop->panel = panel;
        shop->closebtn = closebtn;
        shop->newParentForBuyButton = holder;
        shop->newParentForBuyButtonForText = textHolder;
        carousel = &o.addComponent<DinoSkinSelection>();
        // The models stand in the same order as the species above, since one index selects both
        // the model and the species in the shop.
        for (const char* model : {"RaptorModel", "RexModel"})
            carousel->characters.emplace_back(&e.createObject(model));
        carousel->dinoName =
            engine::Ui::createObject("DinoName", &o.transform()).addComponent<engine::Text>();
        return *shop;
    }

    // Read afresh on each call, because a purchase replaces the buttons and a kept pointer would
    // go stale. Index i is the button of skin i.
    std::vector<SkinsButtonHandler1*> buttons() const {
        std::vector<SkinsButtonHandler1*> out;
        for (engine::Transform* t : panel->transform().children())
            out.push_back(t->gameObject().getComponent<SkinsButtonHandler1>());
        return out;
    }
    // Does not check the index, so the shop must have run its first frame and built its buttons.
    void clickSkin(int i) { buttons()[static_cast<std::size_t>(i)]->getComponent<engine::Button>()->click(); }
    void pressBuy(int i) {
        // Goes through the buy button inside the skin's own button, which tests the same path as a
        // player's press.
        buttons()[static_cast<std::size_t>(i)]->buyBtn->getComponent<engine::Button>()->click();
    }

    engine::ObjectTemplate buttonTemplate{"UI/DinoSkinButton", true, [](engine::GameObject& root) {
                                              root.addComponent<engine::Button>();
                                              auto& h = root.addComponent<SkinsButtonHandler1>();
                                              auto child = [&](const char* n) -> engine::GameObject& {
                                                  return engine::Ui::createObject(n, &root.transform());
                                              };
                                              h.LockImage = child("Lock");
                                              h.SelectedImage = child("Selected");
                                              h.ButtonIcon = child("Icon").addComponent<engine::Image>();
                                              h.PriceText = child("Price").addComponent<engine::Text>();
                                              engine::GameObject& buy = child("Buy");
                                              // The builder runs for each copy, so h is the
                                              // handler of that copy and not one shared by all
                                              // buttons. Capturing it by reference is fine after
                                              // the builder returns, as it refers to the component
                                              // and not to a local object.
                                              buy.addComponent<engine::Button>().onClick.add(
                                                  h, [&h] { h.buyButtonClickedFunction(); });
                                              h.buyBtn = buy;
                                              h.buybtnText = child("BuyText").addComponent<engine::Text>();
                                          }};
    SkinHandler* shop = nullptr;
    DinoSkinSelection* carousel = nullptr;
};

}  // namespace

TEST_F(SkinHandlerTest, AnEmptyStoreOwnsAndAppliesSkinZeroOfEverySpecies) {
    makeShop();
    e.step();
    EXPECT_EQ(shop->mainGunIndex, 0);
    ASSERT_EQ(buttons().size(), 3u);
    EXPECT_FALSE(buttons()[0]->LockImage->activeSelf());
    EXPECT_TRUE(buttons()[0]->SelectedImage->activeSelf());
    EXPECT_TRUE(buttons()[1]->LockImage->activeSelf());
    // The label carries the same sign for both currencies; only the text beside the buy button
    // says Coins or Gems.
    EXPECT_EQ(buttons()[1]->PriceText->text(), "$1000");
    EXPECT_EQ(buttons()[2]->PriceText->text(), "$20");
    EXPECT_EQ(closebtn->transform().parent(), nullptr);  // kept outside the panel
    for (const SkinHandler::Gun& g : shop->guns) {
        EXPECT_EQ(g.gunMaterialPreview->mainTexture(), g.skins[0].texture);
        EXPECT_EQ(g.gunMaterialPreview->getTexture("_EmissionMap"), g.skins[0].texture);
        EXPECT_TRUE(g.gunMaterialPreview->isKeywordEnabled("_EMISSION"));
        EXPECT_EQ(g.gunMaterial->mainTexture(), nullptr);  // the mission material waits for an applied skin
    }
    EXPECT_EQ(carousel->dinoName->text(), "Raptor");
}

// Each species has skins 0 to 2, so a stored 7 becomes 2 and a stored -2 becomes 0.
TEST_F(SkinHandlerTest, StoredCurrentSkinsAreClampedIntoTheList) {
    e.store().setInt("Dino0_CurrentSkin", 7);
    e.store().setInt("Dino1_CurrentSkin", -2);
    makeShop();
    e.step();
    EXPECT_EQ(shop->guns[0].currentIndex, 2);
    EXPECT_EQ(shop->guns[1].currentIndex, 0);
}

TEST_F(SkinHandlerTest, AnExactBalanceBuysAndTheSkinReachesTheMissionMaterial) {
    // Exactly the price of skin 1: the balance has to suffice when it is equal, leaving 1000 -
    // 1000 = 0.
    e.store().setInt("Gold", 1000);
    makeShop();
    engine::GameObject& missionDino = e.createObject("Raptor (mission)");
    // Gives a separate object the shared material by its name alone. It has no link to the shop,
    // so a changed texture on it proves that the skin travels through the material.
    missionDino.addComponent<engine::SkinnedMeshRenderer>().setSharedMaterial(
        engine::SharedMaterials::get("mat/dino/Raptor"));
    e.step();
    clickSkin(1);
    EXPECT_TRUE(buttons()[1]->buyBtn->activeSelf());
    EXPECT_EQ(buttons()[1]->buybtnText->text(), "1000 Coins");
    // A locked skin can be previewed but not taken along, so the next button disappears until an
    // owned skin is chosen.
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(shop->guns[0].gunMaterialPreview->mainTexture(), shop->guns[0].skins[1].texture);

    engine::LogCapture log;
    pressBuy(1);
    // The message counts skins from 1, so index 1 is reported as Skin 2, while the store keys keep
    // the index.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Skin 2 purchased for Raptor. Remaining coins: 0"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(e.store().getInt("Dino0_Skin1_Unlocked"), 1);
    EXPECT_EQ(e.store().getInt("Dino0_CurrentSkin"), 1);
    EXPECT_EQ(missionDino.getComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->mainTexture(),
              shop->guns[0].skins[1].texture);
    e.step();  // the old buttons go at the end of the frame
    ASSERT_EQ(buttons().size(), 3u);
    EXPECT_TRUE(buttons()[1]->SelectedImage->activeSelf());
    // An owned skin shows no price.
    EXPECT_EQ(buttons()[1]->PriceText->text(), "");
}

TEST_F(SkinHandlerTest, AShortBalanceShowsTheNoticeForTwoSecondsAndStoresNothing) {
    // Both balances are one short, 999 of 1000 coins and 19 of 20 gems, which tests the limit from
    // below.
    e.store().setInt("Gold", 999);
    e.store().setInt("GemCount", 19);
    makeShop();
    e.step();
    clickSkin(1);
    engine::LogCapture log;
    pressBuy(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Not enough coins to purchase this skin."));
    EXPECT_EQ(notice_text(), "Not enough Coins!");
    // Asks for the key itself, since reading a number would not tell a stored 0 from nothing
    // stored.
    EXPECT_FALSE(e.store().hasKey("Dino0_Skin1_Unlocked"));
    EXPECT_EQ(gold(), 999);
    e.runFor(2.25);
    EXPECT_EQ(notice_text(), "");

    clickSkin(2);
    EXPECT_EQ(buttons()[2]->buybtnText->text(), "20 Gems");
    pressBuy(2);
    EXPECT_EQ(notice_text(), "Not enough Gems!");
    e.store().setInt("GemCount", 20);
    // The chosen skin survives the refused purchase, so a second press is enough once the balance
    // is 20. Buying it takes the gems to 0.
    pressBuy(2);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(e.store().getInt("Dino0_Skin2_Unlocked"), 1);
}

TEST_F(SkinHandlerTest, SkinZeroIsFreeWhateverItsKeyAndBuyingBeforeAnyClickIsRefused) {
    // A 0 under this key would lock any other skin; index 0 has to ignore it.
    e.store().setInt("Dino0_Skin0_Unlocked", 0);
    makeShop();
    e.step();
    engine::LogCapture log;
    // No skin has been clicked, so there is no selection to buy. The call must log an error and
    // return.
    shop->OnBuyButtonClicked();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Selected gun is null"));
    clickSkin(0);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Skin 1 is already unlocked or default for Raptor"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Skin 1 applied for Raptor"));
    // Clicking an owned skin applies it at once: the next button appears and the mission material,
    // empty until now, receives the texture.
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(shop->guns[0].gunMaterial->mainTexture(), shop->guns[0].skins[0].texture);
}

TEST_F(SkinHandlerTest, CarouselWrapsAndRefusesAnIndexOutsideIt) {
    makeShop();
    shop->checkFunctionTrue();
    e.step();
    carousel->NextCharacter();
    EXPECT_EQ(carousel->currentIndex, 1);
    EXPECT_EQ(shop->mainGunIndex, 1);
    EXPECT_EQ(carousel->dinoName->text(), "Rex");
    // With two models the index goes from 1 past the end and back to 0. The model left behind is
    // hidden, so one is shown at a time.
    carousel->NextCharacter();  // from the last to the first
    EXPECT_EQ(carousel->currentIndex, 0);
    EXPECT_TRUE(carousel->characters[0]->activeSelf());
    EXPECT_FALSE(carousel->characters[1]->activeSelf());
    carousel->PreviousCharacter();  // from the first to the last
    EXPECT_EQ(carousel->currentIndex, 1);
    engine::LogCapture log;
    // Valid indexes are 0 and 1, so 2 is refused with a warning and the current model stays.
    // Unlike the next and previous steps, a direct choice does not wrap.
    carousel->SetCharacterByIndex(2);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Invalid character index: 2"));
    EXPECT_EQ(carousel->currentIndex, 1);
    carousel->SetCharacterByIndex(0);
    EXPECT_EQ(carousel->currentIndex, 0);
    EXPECT_EQ(shop->mainGunIndex, 1);  // a direct choice does not refresh the shop
}
