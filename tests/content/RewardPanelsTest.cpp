// The menu's reward and skin content: the list sizes the rewards index, and a skin bought in the menu
// reaching the shared material that mission models use after the menu scene is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/menu/RewardServices.h"
#include "content/services/ServicesContent.h"
#include "menu/BoxWindowHandler.h"
#include "menu/DailyRewards.h"
#include "menu/DinoSkinSelection.h"
#include "menu/GiftBoxManager.h"
#include "menu/GunsHandler.h"
#include "menu/SkinHandler.h"
#include "menu/SkinsButtonHandler1.h"
#include "menu/UIDataStorage.h"
#include "menu/WorldClockBuilder.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/Http.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedMaterials.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "support/TempDir.h"

namespace {

// Runs the menu scene on frames of a quarter second with a device clock that the test controls.
// The members exist before the constructor body runs, so the scene loads with the manual clock
// already in place. On the way out the scoped clock goes before the engine, as members are
// destroyed in reverse order.
class RewardPanelsTest : public ::testing::Test {
  protected:
    RewardPanelsTest() {
        engine::Log::setConsoleEnabled(false);
        // The world clock builder keeps static state that outlives a test. It is reset here and
        // again in the destructor, so neither an earlier test nor this one can affect the next.
        Mirelo::WorldClockBuilder::Reset();
        // Content and services are registered before the scene is loaded, because the scene is
        // built from them.
        ContentRegistry::registerAll();
        configureServices({});
        e.loadSceneNow(SceneNames::GameUI);
        e.step();
    }
    ~RewardPanelsTest() override { Mirelo::WorldClockBuilder::Reset(); }

    engine::Engine e{engine::EngineOptions::atFrameTime(0.25)};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(engine::DateTime(), 0);
    engine::ScopedDeviceClock deviceClock{clock};
};

}  // namespace

TEST_F(RewardPanelsTest, TheListsHaveTheSizesTheRewardsIndex) {
    auto* box = e.findObjectOfType<BoxWindowHandler>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RewardButtonsArray.size(), 11u);
    auto* dinos = e.findObjectOfType<SkinHandler>(true);
    auto* carousel = e.findObjectOfType<DinoSkinSelection>(true);
    ASSERT_TRUE(dinos && carousel);
    EXPECT_EQ(dinos->guns.size(), 4u);
    // The carousel and the shop must have equally many entries; a dinosaur added to just one of
    // them fails here.
    EXPECT_EQ(carousel->characters.size(), dinos->guns.size());
    auto* guns = e.findObjectOfType<GunsHandler>(true);
    auto* storage = e.findObjectOfType<UIDataStorage>(true);
    ASSERT_TRUE(guns && storage);
    EXPECT_EQ(guns->guns.size(), storage->weaponDetails.size());
    // The material's name is built from the gun's name, so renaming a gun without its material
    // breaks the link. The rig test below finds its guns by the same prefix.
    for (const auto& g : guns->guns) EXPECT_EQ(g.gunMaterial->name(), "mat/gun/" + g.gunName);
    auto* daily = e.findObjectOfType<Mirelo::DailyRewards>(true);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->rewards.size(), 7u);
    EXPECT_FALSE(daily->isSingleton);
    auto* boxes = e.findObjectOfType<GiftBoxManager>(true);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_NE(engine::Ui::find("Canvas/MainPanel/Box1"), nullptr);
    EXPECT_NE(engine::Ui::find("Canvas/LuckyWheelPanel"), nullptr);
}

TEST_F(RewardPanelsTest, ADinosaurSkinBoughtInTheMenuShowsOnTheMissionsModels) {
    // The balance is chosen so that the price shows in the remainder: 5000 before and 4000 after
    // means that the skin cost 1000.
    e.store().setInt("Gold", 5000);
    ASSERT_TRUE(engine::Ui::press("Canvas/MainPanel/SkinsButton"));
    e.step();
    // The shop is looked up after the button press and a frame, once its panel has been opened.
    auto* shop = e.findObjectOfType<SkinHandler>();
    ASSERT_NE(shop, nullptr);
    engine::GameObject* panel = shop->panel.get();
    ASSERT_EQ(panel->transform().childCount(), 3);
    // Children count from 0, so this is the second of the three skins, the one whose texture ends
    // in _1 below.
    auto* skin1 = panel->transform().child(1)->gameObject().getComponent<SkinsButtonHandler1>();
    // The skin is clicked first and its buy button second, the order a player follows in the menu.
    skin1->getComponent<engine::Button>()->click();
    skin1->buyBtn->getComponent<engine::Button>()->click();
    EXPECT_EQ(e.store().getInt("Gold"), 4000);

    e.loadSceneNow(SceneNames::Loading);  // the menu is gone; a mission's raptor wears the bought skin
    const engine::ObjectTemplate* raptorTemplate = engine::Resources::load("NPCS/Raptor");
    ASSERT_NE(raptorTemplate, nullptr);
    engine::GameObject* raptor = e.instantiate(*raptorTemplate);
    ASSERT_NE(raptor, nullptr);
    // The new raptor gets one frame before its renderer is read.
    e.step();
    auto* body = raptor->getComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // The texture is reached through the shared material, not through anything the menu scene
    // owned. That is why the purchase can still be seen after the scene change.
    EXPECT_EQ(body->sharedMaterial()->mainTexture(), engine::Texture::find("tex/dino/raptor_1"));
}

// The rig's guns wear the shared material a gun skin is put on, so a skin bought in the menu shows in a
// mission.
TEST_F(RewardPanelsTest, TheRigsGunsWearTheSharedGunMaterials) {
    e.loadSceneNow(SceneNames::Loading);
    const engine::ObjectTemplate* rigTemplate = engine::Resources::load("Rig/Player");
    ASSERT_NE(rigTemplate, nullptr);
    engine::GameObject* rig = e.instantiate(*rigTemplate);
    ASSERT_NE(rig, nullptr);
    int guns = 0;
    // The rig has other meshes besides guns. Renderers with no material, or with one whose name
    // does not begin with the gun prefix, are passed over and not counted.
    for (engine::MeshRenderer* r : rig->getComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::MaterialPtr material = r->sharedMaterial();
        if (!material || material->name().rfind("mat/gun/", 0) != 0) continue;
        // This compares the material handles and not the names: a private copy with the right name
        // would look the same today but would miss a skin that is put on later.
        EXPECT_EQ(material, engine::SharedMaterials::get(material->name())) << material->name();
        // Each match counts once, so the expected 20 stands for ten catalogue guns with two models
        // each. Adding a gun to the catalogue changes this number by two.
        ++guns;
    }
    // The view model and the body model's hand-held model of each catalogue gun.
    EXPECT_EQ(guns, 20) << "one shared material for each catalogue gun";
}

// The address the daily rewards ask is the one of the deployment settings, read once with the other
// services' settings; --time-service answers exactly that address.
TEST(RewardServicesTest, TheDailyRewardsAskTheTimeServiceOfTheDeploymentSettings) {
    engine::Log::setConsoleEnabled(false);
    Mirelo::WorldClockBuilder::Reset();
    test_support::TempDir tmp{"dh-reward-services"};
    std::filesystem::create_directories(tmp.path());
    const auto settings = tmp.path() / "sdk.json";
    const auto answer = tmp.path() / "time.json";
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the configuration below reads them.
    std::ofstream(settings) << R"({"timeServiceUrl": "https://t.example/now"})";
    std::ofstream(answer) << R"({"currentDateTime": "{now}"})";

    engine::Engine e{engine::EngineOptions::atFrameTime(0.25)};
    // The scoped clock is created after the engine and therefore removed before it.
    engine::ScopedDeviceClock keep{std::make_shared<engine::ManualClock>(engine::DateTime(), 0)};
    ContentRegistry::registerAll();
    ServicesOptions services;
    services.sdkConfigFile = settings.string();
    // The settings go in before the reward services, because the answer file stands in for the
    // address that these settings name.
    configureServices(services);
    RewardServicesOptions rewards;
    rewards.timeServiceFile = answer.string();
    configureRewardServices(rewards);

    e.loadSceneNow(SceneNames::GameUI);
    // One second is four frames here, enough for the request to be answered and the rewards to be
    // initialised.
    e.runFor(1.0);
    auto* daily = e.findObjectOfType<Mirelo::DailyRewards>(true);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->worldClockUrl, "https://t.example/now");
    EXPECT_TRUE(daily->isInitialized);
    EXPECT_EQ(daily->availableReward, 1);
    // The cast gives null if another kind of client is installed, so the test stops here instead
    // of reading a count from it.
    auto* fake = dynamic_cast<engine::FakeHttpClient*>(&e.module<engine::Http>().client());
    ASSERT_NE(fake, nullptr);
    // Exactly one request is expected: a second one would mean that the rewards ask again although
    // they already have the time.
    EXPECT_EQ(fake->requestCount("https://t.example/now"), 1);
    Mirelo::WorldClockBuilder::Reset();
}
