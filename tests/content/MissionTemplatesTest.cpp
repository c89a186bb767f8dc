// The mission templates and environments built from the tables: waves, species, cowards, bosses,
// delays, ranges, free play, extras, and the environments' ground, walls and navigation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ContentRegistry.h"
#include "content/data/Missions.h"
#include "content/missions/GamePlayManagers.h"
#include "content/missions/MissionTemplates.h"
#include "enemies/CustomEnemySpawner.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/StartPosRainy.h"
#include "missions/StartPosition.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace {

// No test of this fixture steps a frame, so missions are examined as they stand right after
// instantiation, before play can move, release or remove anything.
class MissionTemplatesTest : public ::testing::Test {
  protected:
    MissionTemplatesTest() {
        // Only the console output is switched off; the log capture member still receives the
        // messages, and the test of the extras relies on that.
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
    }
    // Each call adds one more mission to the same engine and leaves the earlier ones in place. The
    // returned reference points into that scene object, so it is good only while the object
    // exists.
    LevelControl& mission(const std::string& path) {
        const engine::ObjectTemplate* t = engine::Resources::load(path);
        EXPECT_NE(t, nullptr) << path;
        engine::GameObject* root = e.instantiate(*t);
        return *root->getComponent<LevelControl>();
    }
    // Wave and entry both count from 0. Neither is checked here, so callers must first make sure
    // that the wave and the entry exist.
    static const CustomEnemySpawner& spawnerOf(const LevelControl& c, int w, int i) {
        return *c.enemyWave[static_cast<std::size_t>(w)]
                    .enemyRefrence[static_cast<std::size_t>(i)]
                    ->getComponent<CustomEnemySpawner>();
    }
    engine::Engine e;
    engine::LogCapture log;
};

// Folders count from 0 and missions from 1, which makes 4 x 21 = 84 templates. The two loads after
// the loop step just past each end, a fifth mode and a 22nd mission, and must find nothing.
TEST_F(MissionTemplatesTest, EveryMissionOfEveryFolderIsThere) {
    for (int folder = 0; folder < 4; ++folder) {
        for (int n = 1; n <= 21; ++n) {
            EXPECT_NE(engine::Resources::load(mission_content::missionTemplatePath(folder, n)), nullptr)
                << folder << "/" << n;
        }
    }
    EXPECT_EQ(engine::Resources::load("Mode5/Level_1"), nullptr);
    EXPECT_EQ(engine::Resources::load("Mode1/Level_22"), nullptr);
}

TEST_F(MissionTemplatesTest, TheFirstForestMissionIsTwoWavesOfRaptors) {
    LevelControl& c = mission("Mode1/Level_1");
    ASSERT_EQ(c.enemyWave.size(), 2u);
    EXPECT_EQ(c.enemyWave[0].enemyRefrence.size(), 2u);
    EXPECT_EQ(c.enemyWave[1].enemyRefrence.size(), 3u);
    EXPECT_FLOAT_EQ(c.enemyWave[0].enemyAciveDelay, 1.95f);
    EXPECT_FLOAT_EQ(c._shootRange, 5.0f);
    EXPECT_FLOAT_EQ(c._attackRange, 20.0f);
    EXPECT_FLOAT_EQ(c._listenRange, 30.0f);
    EXPECT_EQ(c.EnemyInitHealthValue, 100);
    EXPECT_EQ(c.EnemyIncrementHealthValue, 10);
    EXPECT_FALSE(c.isIncludeBoss);
    EXPECT_FALSE(c.StartingCutscene);
    ASSERT_TRUE(c.StartPoint);
    const engine::Vector3 start = c.StartPoint->transform().position();
    for (int w = 0; w < 2; ++w) {
        for (std::size_t i = 0; i < c.enemyWave[w].enemyRefrence.size(); ++i) {
            const CustomEnemySpawner& s = spawnerOf(c, w, static_cast<int>(i));
            EXPECT_EQ(s.EnemyNameToInstantiate, "Raptor");
            // Cowards alternate within a wave, starting with a brave one: the wave of two has one
            // coward (entry 1), and the wave of three also has one, between two brave ones.
            EXPECT_EQ(s.isEnemyCoward, i % 2 == 1);
            // An entry comes out by being switched on, so one that was already active would not
            // wait for its wave.
            EXPECT_FALSE(s.gameObject().activeSelf());
            EXPECT_EQ(s.levelControl.get(), &c);
            // On the arc 15 to 22 m ahead of the start, facing it (the second wave between the first's).
            const engine::Vector3 p = s.transform().position();
            // Distance is taken on the ground plane, leaving height out. The bounds that follow
            // allow 0.1 m beyond the arc at either end for rounding.
            const float d = std::hypot(p.x - start.x, p.z - start.z);
            EXPECT_GE(d, 14.9f);
            EXPECT_LE(d, 22.1f);
            EXPECT_GT(p.z, start.z);
            const engine::Vector3 f = s.transform().forward();
            // The forward vector has length 1, so this dot product is d times the cosine of the
            // angle to the start. At d = 20 it must exceed 19.8, which allows an error of about 8
            // degrees.
            EXPECT_GT(f.x * (start.x - p.x) + f.z * (start.z - p.z), 0.99f * d);  // it looks at the start
        }
    }
}

// A dinosaur of a later wave never comes out where one of an earlier wave may lie dead: a living one
// standing in a body is hidden by it from every side.
TEST_F(MissionTemplatesTest, NoTwoWavesPutADinosaurOnTheSameSpot) {
    for (int folder = 0; folder < 4; ++folder) {
        // A sample that takes in short and long missions, with a boss (5 and 20) and without one
        // (1 and 13).
        for (int n : {1, 5, 13, 20}) {
            const std::string path = mission_content::missionTemplatePath(folder, n);
            LevelControl& c = mission(path);
            // Starts far above any real distance, so the first pair replaces it. A mission with
            // fewer than two waves would keep it and pass.
            float closest = 1e9f;
            for (std::size_t a = 0; a < c.enemyWave.size(); ++a) {
                // Starting at a + 1 takes each pair of waves once and never sets a wave against
                // itself; four waves give 6 pairs. Spacing inside one wave is not tested here.
                for (std::size_t b = a + 1; b < c.enemyWave.size(); ++b) {
                    for (const auto& p : c.enemyWave[a].enemyRefrence) {
                        for (const auto& q : c.enemyWave[b].enemyRefrence) {
                            const engine::Vector3 d = p->transform().position() - q->transform().position();
                            closest = std::min(closest, std::hypot(d.x, d.z));
                        }
                    }
                }
            }
            EXPECT_GT(closest, 1.5f) << path;
        }
    }
}

TEST_F(MissionTemplatesTest, WavesBossesAndDelaysFollowTheMissionNumber) {
    struct Case {
        int folder, n;
        std::vector<int> sizes;  // the boss included
        bool boss;
        float delay;
    };
    // The delay falls by 0.05 s per mission from 2.0: mission 4 gives 2.0 - 0.2 = 1.8 and mission
    // 20 gives 1.0. Waves grow by one entry up to 8, and a boss comes on top, so mission 5 ends
    // with 5 + 1 = 6 and mission 20 with 8 + 1 = 9.
    const Case cases[] = {
        {0, 4, {3, 4}, false, 1.8f},       {1, 5, {3, 4, 6}, true, 1.75f},
        {2, 12, {5, 6, 7}, false, 1.4f},   {3, 13, {6, 7, 8, 8}, false, 1.35f},
        {0, 20, {8, 8, 8, 9}, true, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(mission_content::missionTemplatePath(k.folder, k.n));
        LevelControl& c = mission(mission_content::missionTemplatePath(k.folder, k.n));
        // Fatal on purpose: the loop below indexes the waves by the expected count and would run
        // past the end if there were fewer.
        ASSERT_EQ(c.enemyWave.size(), k.sizes.size());
        for (std::size_t w = 0; w < k.sizes.size(); ++w) {
            EXPECT_EQ(c.enemyWave[w].enemyRefrence.size(), static_cast<std::size_t>(k.sizes[w]));
            EXPECT_FLOAT_EQ(c.enemyWave[w].enemyAciveDelay, k.delay);
        }
        EXPECT_EQ(c.isIncludeBoss, k.boss);
        if (k.boss) {
            // The boss is the last entry of the last wave. For sizes 3, 4, 6 that is wave 2, entry
            // 5, both counted from 0.
            const int last = static_cast<int>(k.sizes.size()) - 1;
            EXPECT_EQ(c.bossWaveNo, std::vector<int>{last});
            const CustomEnemySpawner& rex = spawnerOf(c, last, k.sizes.back() - 1);
            EXPECT_EQ(rex.EnemyNameToInstantiate, "Rex");
            EXPECT_FALSE(rex.isEnemyCoward);
            EXPECT_TRUE(c.BossAlert);
        }
    }
}

TEST_F(MissionTemplatesTest, SpeciesComeFromTheModesPoolInTurn) {
    LevelControl& desert = mission("Mode2/Level_3");
    // Pool Raptor, Spitter, Horned: entry i of wave w is pool[(i + w) mod 3].
    EXPECT_EQ(spawnerOf(desert, 0, 0).EnemyNameToInstantiate, "Raptor");
    EXPECT_EQ(spawnerOf(desert, 0, 1).EnemyNameToInstantiate, "Spitter");
    EXPECT_TRUE(spawnerOf(desert, 0, 1).isEnemyCoward);
    // Here i = 1 and w = 1, so the index is 2 mod 3 = 2, the third species. As an odd entry it
    // would be a coward by the alternation, which makes it the case that shows the Horned
    // exception.
    EXPECT_EQ(spawnerOf(desert, 1, 1).EnemyNameToInstantiate, "Horned");
    EXPECT_FALSE(spawnerOf(desert, 1, 1).isEnemyCoward);  // the charger is always brave
    LevelControl& sniper = mission("Mode4/Level_3");
    // The ranges are the other way round from the first forest mission: attack reaches farther
    // than listening here (25 against 20), where the forest has 20 against 30.
    EXPECT_FLOAT_EQ(sniper._attackRange, 25.0f);
    EXPECT_FLOAT_EQ(sniper._listenRange, 20.0f);
    EXPECT_FLOAT_EQ(sniper.StartPoint->transform().position().y, 6.0f);
}

TEST_F(MissionTemplatesTest, FreePlayHasEightSpawnersWaitingForTheHandOverAndItsMarkers) {
    LevelControl& c = mission("Mode4/Level_21");
    EXPECT_TRUE(c.enemyWave.empty());
    // Without the argument the search skips inactive objects. Finding none here and eight with
    // true shows that the spawners exist and are all inactive.
    EXPECT_TRUE(c.gameObject().getComponentsInChildren<CustomEnemySpawner>().empty());
    const auto spawners = c.gameObject().getComponentsInChildren<CustomEnemySpawner>(true);
    ASSERT_EQ(spawners.size(), 8u);
    EXPECT_EQ(spawners[6]->EnemyNameToInstantiate, "RaptorGallery");
    EXPECT_EQ(spawners[7]->EnemyNameToInstantiate, "RaptorGallery");
    EXPECT_NE(c.gameObject().getComponentInChildren<StartPosition>(), nullptr);
    EXPECT_NE(c.gameObject().getComponentInChildren<StartPosRainy>(), nullptr);
    LevelControl& forest = mission("Mode1/Level_21");
    // The rainy start marker belongs to the fourth mode's free play; the first mode's has none, so
    // code that looks for it must cope with a null result.
    EXPECT_EQ(forest.gameObject().getComponentInChildren<StartPosRainy>(), nullptr);
}

TEST_F(MissionTemplatesTest, ExtrasComeFromTheirTemplatesOrTheirPlaceIsNamedInTheLog) {
    EXPECT_TRUE(mission("Mode2/Level_1").StartingCutscene);
    struct Case {
        const char* mission;
        const char* extra;
        std::size_t count;
    };
    const Case cases[] = {{"Mode2/Level_8", "Ord/Heli", 1}, {"Mode3/Level_12", "Ord/MissileLauncher", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        LevelControl& m = mission(c.mission);
        // Drops the four characters of "Ord/", so "Ord/Heli" becomes "Heli". An extra from a
        // folder with a name of another length would need a different cut.
        const std::string name = std::string(c.extra).substr(4);  // the template's root is named after it
        std::size_t placed = 0;
        // The comparison adds 1 or 0 per child. Only direct children are looked at, so an extra
        // nested deeper would not be counted.
        for (engine::Transform* child : m.transform().children())
            placed += child->gameObject().name() == name;
        // Both states of the content are accepted. With the template registered the exact count
        // must be placed; without it nothing may be placed, and the log must name both the mission
        // and the template.
        if (engine::Resources::load(c.extra)) {
            EXPECT_EQ(placed, c.count);
        } else {
            EXPECT_EQ(placed, 0u);
            EXPECT_TRUE(log.containsSubstring(std::string("Mission ") + c.mission + ": no template \"" +
                                              c.extra + "\"; its place stays empty"));
        }
    }
    // A mission without extras reaches for none.
    mission("Mode1/Level_8");
    // The log still holds the messages of the missions loaded above, so the search text includes
    // this mission's own path to keep those from matching.
    EXPECT_FALSE(log.containsSubstring("Mission Mode1/Level_8: no template \"Ord/"));
}

TEST_F(MissionTemplatesTest, EachEnvironmentHasGroundWallsAndANavigationMeshAroundTheStart) {
    for (const char* path : {"Assets/DINOISLAND", "Assets/DINODesert", "Assets/DINOSnow"}) {
        SCOPED_TRACE(path);
        e.loadSceneNow("Startup");
        const engine::ObjectTemplate* t = engine::Resources::load(path);
        ASSERT_NE(t, nullptr);
        engine::GameObject* root = e.instantiate(*t);
        int walls = 0;
        int ground = 0;
        for (engine::Collider* c : root->getComponentsInChildren<engine::Collider>()) {
            // Walls and ground are told apart by layer number alone, 20 and 10, so moving either
            // to another layer changes these counts.
            if (c->gameObject().layer() == 20) ++walls;
            if (c->gameObject().layer() == 10) ++ground;
        }
        EXPECT_EQ(walls, 4);
        EXPECT_GE(ground, 1);
        engine::NavigationWorld& nav = engine::NavigationWorld::get();
        // Sampling needs a baked mesh, so a failed bake ends the test here.
        ASSERT_TRUE(nav.bake());
        engine::NavMeshHit hit;
        // The point has to lie within 1 m of the mesh. The mask -1 has all bits set and so admits
        // every area.
        EXPECT_TRUE(nav.samplePosition({0.0f, 0.0f, -60.0f}, hit, 1.0f, -1));
        EXPECT_TRUE(nav.samplePosition({0.0f, 0.0f, -40.0f}, hit, 1.0f, -1));
    }
}

}  // namespace

namespace {

TEST(GamePlayManagersContentTest, TheManagersCarryTheirTablesAndTheHudWhatTheMissionNeeds) {
    engine::Log::setConsoleEnabled(false);
    engine::Engine e;
    engine::LogCapture log;
    GamePlayManager* m = nullptr;
    engine::GameObject* hud = nullptr;
    {
        // The managers and the HUD are created while this scope is open. Both pointers are used
        // after it closes, so the objects have to outlive it.
        engine::Engine::BuildScope scope(e);
        hud = &engine::Ui::createObject("HUD");
        m = &mission_content::buildGamePlayManagers(*hud);
    }
    // The reward guns: three, each earned by at least one first clear.
    ASSERT_EQ(m->RewardGuns.size(), 3u);
    // A gun needing 0 clears would be earned before anything was played.
    for (const auto& gun : m->RewardGuns) EXPECT_GE(gun.gunLevelsToUnlock, 1) << gun.name;
    // Prices bound to buttons are never negative (a negative price would pay the player).
    EXPECT_GE(mission_content::kPrices.ammunition, 0);
    EXPECT_GE(mission_content::kPrices.revive, 0);
    // Without the navigation overlay a mission never starts.
    EXPECT_NE(hud->getComponentInChildren<engine::HudNavigationOverlay>(true), nullptr);
    EXPECT_TRUE(m->levelLoadFade);
    EXPECT_TRUE(m->autoFire);
    EXPECT_FALSE(m->autoFire->isOn());  // the fire buttons show at the start
    EXPECT_EQ(m->MainMenuSceneName, "GameUI");
    EXPECT_EQ(m->enemyKillRewardValue, 20);
    EXPECT_EQ(m->headShotRewardValue, 10);
    EXPECT_EQ(m->bossKillRewardValue, 100);
}

}  // namespace
