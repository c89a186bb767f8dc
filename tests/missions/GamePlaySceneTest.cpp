// A mission in the real gameplay scene: the level manager builds the environment and the mission
// object by mode and number, the mission places the player and counts its dinosaurs.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/LevelManager.h"
#include "missions/ObjectPoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Terrain.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"

namespace {

// Loads the real gameplay scene with its registered content, so a test here covers the scene, the
// mission, the player and the dinosaurs working together. The log capture lets tests check for
// messages that must or must not appear.
class GamePlaySceneTest : public ::testing::Test {
  protected:
    GamePlaySceneTest() {
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
    }
    // Chooses a mission the way the menu does, through the store, then loads the scene and runs
    // one frame so the level manager can build. Both numbers count from 0: mode 0 with selected 0
    // gives Level_1 of the first mode. The returned reference belongs to the loaded scene and is
    // of no use after the next load.
    LevelManager& load(int mode, int selected) {
        // The keys must be stored before the scene loads, because the level manager picks the
        // environment and the mission from them.
        e.store().setInt("Mode", mode);
        e.store().setInt("SelectedLevel", selected);
        e.loadSceneNow(SceneNames::GamePlay);
        e.step();
        engine::GameObject* holder = e.findObject(LevelManager::kObjectName);
        EXPECT_NE(holder, nullptr);
        return *holder->getComponent<LevelManager>();
    }
    // A frame of 1/64 second is exact in binary, so the summed frame times do not drift over a
    // long run.
    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::LogCapture log;
};

TEST_F(GamePlaySceneTest, TheFirstForestMissionStandsOnTheFullIslandAndPlacesThePlayer) {
    LevelManager& lm = load(0, 0);
    ASSERT_TRUE(lm.levelObject);
    EXPECT_EQ(lm.levelObject->name(), "Level_1");
    ASSERT_TRUE(lm.levelControl);
    ASSERT_TRUE(lm.environmentObject);
    EXPECT_EQ(lm.environmentObject->name(), "DINOISLAND");
    EXPECT_NE(lm.environmentObject->getComponentInChildren<engine::Terrain>(), nullptr);
    EXPECT_TRUE(engine::NavigationWorld::get().hasNavMesh());
    EXPECT_NE(e.findObjectOfType<engine::HudNavigationOverlay>(), nullptr);

    LevelControl& c = *lm.levelControl;
    EXPECT_TRUE(c.isPlaying);
    EXPECT_TRUE(c.Player);
    const engine::Vector3 p = c.Player->transform().position();
    EXPECT_NEAR(p.z, -60.0f, 0.5f);
    EXPECT_EQ(engine::Ui::text("HUD/TotalEnemiesText"), "5");
    ASSERT_TRUE(GamePlayManager::_GamePlayManager);
    // The manager and the level must point at each other's live objects; the HUD and the end of
    // the mission depend on this link.
    EXPECT_EQ(GamePlayManager::_GamePlayManager->levelControl.get(), &c);
    EXPECT_FLOAT_EQ(c.distanceToActivateEnemy, 3.0f);
}

TEST_F(GamePlaySceneTest, EachModeBuildsItsEnvironmentAndMission) {
    struct Case {
        int mode;
        const char* environment;
        const char* mission;
    };
    // Selected 2 gives Level_3 in each case. Modes 3 and 4 share the island, so the environment
    // name alone does not tell the modes apart.
    const Case cases[] = {
        {1, "DINODesert", "Level_3"},
        {2, "DINOSnow", "Level_3"},
        {3, "DINOISLAND", "Level_3"},
        {4, "DINOISLAND", "Level_3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        LevelManager& lm = load(k.mode, 2);
        ASSERT_TRUE(lm.environmentObject);
        EXPECT_EQ(lm.environmentObject->name(), k.environment);
        ASSERT_TRUE(lm.levelObject);
        EXPECT_EQ(lm.levelObject->name(), k.mission);
    }
}

TEST_F(GamePlaySceneTest, WithoutAChosenMissionTheSceneStandsOnTheReducedIsland) {
    // Loads the scene without the helper, because the helper would write the very keys that have
    // to be absent here.
    e.loadSceneNow(SceneNames::GamePlay);
    e.step();
    EXPECT_TRUE(log.containsSubstring("the stored keys"));
    EXPECT_NE(e.findObject("DINOISLAND_Reduced"), nullptr);
}

TEST_F(GamePlaySceneTest, KillingTheFirstForestMissionsFiveRaptorsWinsItAndPaysTheFirstClear) {
    LevelManager& lm = load(0, 0);
    ASSERT_TRUE(lm.levelControl);
    LevelControl& c = *lm.levelControl;
    // Starting from 0 makes the final amount equal to what the mission paid.
    e.store().setInt("Gold", 0);
    // Every dinosaur that shows up falls to one shot, as a hit of the weapons would land it.
    const bool won = e.runUntil(
        [&] {
            // Searches again on each check, because the dinosaurs come in waves and later ones do
            // not exist yet when the run begins.
            for (CharacterDamage* d : e.findObjectsOfType<CharacterDamage>()) {
                // Skips the fallen ones, so that no corpse is hit a second time and the kill count
                // stays at five.
                if (d->hitPoints > 0.0f) {
                    d->ApplyDamage(10000.0f, engine::Vector3::forward(), engine::Vector3::zero(), nullptr,
                                   true, false, nullptr, 0.0f);
                }
            }
            return !c.isPlaying;
        },
        120.0);
    // Fails here if the mission was not won within 120 seconds, since the checks below only make
    // sense after a win.
    ASSERT_TRUE(won);
    EXPECT_EQ(c.TotalKill, 5);
    EXPECT_EQ(c.waveNo, 2);
    EXPECT_EQ(e.store().getInt("lockform10"), 1);
    EXPECT_EQ(e.store().getInt("BurstRifleLevelToGo"), 1);
    EXPECT_EQ(engine::Ui::text("HUD/EnemiesLeftText"), "5");

    // The victory banner, then the reward-gun progress of this first clear, then the coins.
    e.runFor(3.6);
    engine::GameObject* close = engine::Ui::find("HUD/GunRewardPanel/CloseRewardPanelButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(engine::Ui::isVisible(*close));
    // The coins are checked only after this panel is closed, because the payment follows the
    // reward-gun step.
    close->getComponent<engine::Button>()->onClick.invoke();
    // Five kills at 20 give 100, each head shot adds 10 and the first clear adds 500: 600 coins
    // without a head shot.
    EXPECT_EQ(e.store().getInt("Gold"), 5 * 20 + c.HeadShotKill * 10 + 500);
}

TEST_F(GamePlaySceneTest, ThePlayersDeathOffersARevivalAndCoinsBringHimBackWhereHeFell) {
    LevelManager& lm = load(0, 0);
    ASSERT_TRUE(lm.levelControl);
    e.runFor(1.0);
    e.store().setInt("Gold", 1000);
    FPSPlayer* player = e.findObjectOfType<FPSPlayer>();
    ASSERT_NE(player, nullptr);
    player->ApplyDamage(10000.0f);
    // The place of death is recorded during the damage call itself, so it can be read at once,
    // before the body or the player moves.
    const engine::Vector3 fell = GamePlayManager::_GamePlayManager->deadLocation;
    e.runFor(1.3);
    engine::GameObject* panel = engine::Ui::find("HUD/resurgencePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());

    engine::Ui::find("HUD/resurgencePanel/coinsButton")->getComponent<engine::Button>()->onClick.invoke();
    // The revival costs 300 of the 1000 coins, taken as soon as the button is pressed.
    EXPECT_EQ(e.store().getInt("Gold"), 700);
    // The player comes back after a delay, so health and position are checked only after this
    // wait.
    e.runFor(1.1);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(player->hitPoints, player->maximumHitPoints);
    const engine::Vector3 now = player->transform().position();
    // Only x and z are compared; the height may differ between falling and standing up again.
    EXPECT_NEAR(now.x, fell.x, 0.5f);
    EXPECT_NEAR(now.z, fell.z, 0.5f);
    EXPECT_TRUE(lm.levelControl->isPlaying);
}

TEST_F(GamePlaySceneTest, FreePlaysDinosaursGetTheMissionsLinksAndAHeadShotKillCountsWithItsPopups) {
    // Selected 20 is the free-play mission, one past the twenty numbered from 0 to 19.
    LevelManager& lm = load(0, 20);
    ASSERT_TRUE(lm.levelControl);
    LevelControl& c = *lm.levelControl;
    // This message would mean that a body part looked for its weapon link and did not find it.
    EXPECT_FALSE(log.containsSubstring("WeaponBehavior not found"));
    const std::vector<CharacterDamage*> dinosaurs = e.findObjectsOfType<CharacterDamage>();
    ASSERT_EQ(dinosaurs.size(), 8u);
    for (CharacterDamage* d : dinosaurs) {
        EXPECT_EQ(d->levelControl.get(), &c);
        EXPECT_TRUE(d->uiTextController);
        // The argument true includes inactive parts, which need their links as much as the active
        // ones.
        for (LocationDamage* part : d->gameObject().getComponentsInChildren<LocationDamage>(true)) {
            EXPECT_TRUE(part->weaponBehavior) << part->gameObject().name();
            EXPECT_EQ(part->levelcontrol.get(), &c);
        }
    }

    // A killing shot on a head part from close by.
    LocationDamage* head = nullptr;
    for (LocationDamage* part :
         dinosaurs.front()->gameObject().getComponentsInChildren<LocationDamage>(true)) {
        // Any head part will do, so the last one found is kept.
        if (part->headShot) head = part;
    }
    ASSERT_NE(head, nullptr);
    const engine::Vector3 at = head->transform().position();
    // The shot starts five units behind the head along its own direction, which makes it a close
    // one. The damage goes to the body part and not to the dinosaur, because the head-shot count
    // depends on the part that was hit.
    head->ApplyDamage(100000.0f, engine::Vector3::forward(), at - engine::Vector3::forward() * 5.0f,
                      &c.Player->transform(), true, false);
    EXPECT_EQ(c.HeadShotKill, 1);
    EXPECT_FALSE(log.containsSubstring("Error on Null Refrence"));
    ObjectPoolManager* pools = ObjectPoolManager::objectPoolManager.get();
    ASSERT_NE(pools, nullptr);
    // Pooled items stay in the list while hidden, so only active ones count as shown. The result
    // is one text for each visible popup.
    const auto shown = [](const std::vector<engine::Ref<engine::GameObject>>& pool) {
        std::vector<std::string> texts;
        for (const auto& item : pool) {
            if (item && item->activeSelf())
                texts.push_back(item->getComponentInChildren<engine::Text>(true)->text());
        }
        return texts;
    };
    const int reward = GamePlayManager::_GamePlayManager->headShotRewardValue;
    // Exactly one popup is expected. It reads -100 although the shot carried 100000, so the popup
    // does not show the raw damage.
    EXPECT_EQ(shown(pools->uiDamageTextPoolObject), std::vector<std::string>{"-100"});
    // The reward is read from the manager, so the test still holds if its amount changes.
    EXPECT_EQ(shown(pools->uiKillTextPoolObject), std::vector<std::string>{"+" + std::to_string(reward)});
}

TEST_F(GamePlaySceneTest, ThePlayerWalksThroughTheCorpseOfAHornedThatFellInHisWay) {
    LevelManager& lm = load(0, 0);
    ASSERT_TRUE(lm.levelControl);
    e.runFor(1.0);
    auto* walker = e.findObjectOfType<FPSRigidBodyWalker>();
    auto* input = e.findObjectOfType<InputControl>();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(input, nullptr);
    const engine::Vector3 from = walker->transform().position();
    const engine::Vector3 ahead = walker->transform().forward();
    // Puts the animal three units ahead of the player, a little lower than his own position and
    // turned by 90 degrees, so that its body lies across the path.
    engine::GameObject* horned = e.instantiate(*engine::Resources::load("NPCS/Horned"),
                                               from + ahead * 3.0f - engine::Vector3::up() * 0.45f,
                                               engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    ASSERT_NE(horned, nullptr);
    // Gives the new object a frame to start before it is hit.
    e.step();
    horned->getComponent<CharacterDamage>()->ApplyDamage(100000.0f, ahead, from, nullptr, true, false,
                                                         nullptr, 0.0f);
    e.step();
    // Without this check the walk could succeed simply because the corpse had already vanished.
    ASSERT_NE(e.findObject("Horned"), nullptr) << "the corpse lies across the way";
    // 300 frames of 1/64 second are about 4.7 seconds of walking. The forward input is set again
    // before each frame, so it does not rely on the value lasting.
    for (int frame = 0; frame < 300; ++frame) {
        input->moveY = 1.0f;
        e.step();
    }
    // Ten units are well past the corpse at three, so a player who got stuck on it would fail.
    EXPECT_GT((walker->transform().position() - from).magnitude(), 10.0f);
}

TEST_F(GamePlaySceneTest, TheIceAgeDimsTheSunAndTheDesertTakesItsSky) {
    LevelManager& snow = load(2, 0);
    ASSERT_TRUE(snow.DirectionalLight);
    // The sun is dimmed on the light itself, while the colours checked below belong to the global
    // render settings.
    EXPECT_FLOAT_EQ(snow.DirectionalLight->getComponent<engine::Light>()->intensity, 0.1f);
    const engine::RenderSettings& look = engine::RenderSettings::current();
    EXPECT_FLOAT_EQ(look.ambientSkyColor.r, 1.0f);
    EXPECT_FLOAT_EQ(look.ambientEquatorColor.g, 0.5f);
    // Keeps its own hold on the material, because the manager it comes from goes with its scene at
    // the next load.
    const engine::MaterialPtr desertSky = load(1, 0).DesertSkybox;
    EXPECT_EQ(engine::RenderSettings::current().skybox, desertSky);
    // The next forest mission has the scene's own sky and light again.
    load(0, 0);
    EXPECT_NE(engine::RenderSettings::current().skybox, desertSky);
    // Compares with freshly built settings, so the snow's sky colour must not have survived the
    // two loads.
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().ambientSkyColor.r,
                    engine::RenderSettings{}.ambientSkyColor.r);
    EXPECT_EQ(engine::RenderSettings::current().fogMode, engine::FogMode::Linear);
}

TEST_F(GamePlaySceneTest, AMissingMissionIsNamedAndLeavesTheSceneWithoutAController) {
    // Selected 40 asks for Level_41, which has no resource. Mode 0 appears as Mode1 in the path,
    // since both numbers are raised by one.
    LevelManager& lm = load(0, 40);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Level resource not found: Mode1/Level_41"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "levelObject is null after resource load"));
    EXPECT_FALSE(lm.levelControl);
    // The environment does not depend on the mission, so it is built even when the mission cannot
    // be found.
    EXPECT_TRUE(lm.environmentObject);
}

}  // namespace
