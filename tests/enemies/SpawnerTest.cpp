// The mission spawner's templates, errors and hit points, and the wave spawner's pacing.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/CustomEnemySpawner.h"
#include "enemies/EnemyArena.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCSpawner.h"
#include "foundation/DataBaseStrings.h"
#include "missions/LevelControl.h"
#include "missions/WaveManager.h"
#include "platform/store/SettingsStore.h"

using engine::Vector3;

namespace {

// Adds the LevelControl that a mission spawner looks for when it wakes; without one it logs an
// error and creates no enemy.
class SpawnerArena : public EnemyArena {
  protected:
    void SetUp() override {
        EnemyArena::SetUp();
        level = &engine.createObject("LevelsManager").addComponent<LevelControl>();
    }
    // A placed mission spawner; it works when it wakes, at the end of the creation.
    CustomEnemySpawner& place(const std::string& name, Vector3 at = {0.0f, 0.0f, 20.0f}) {
        // The scope holds back waking until place returns. The name and position are therefore in
        // time for the spawner, and EnemyAI is already decided when the caller gets the reference.
        // Fields that a caller sets afterwards come too late to shape the enemy.
        engine::Engine::BuildScope scope(engine);
        engine::GameObject& go = engine.createObject("Spawner");
        go.transform().setPosition(at);
        auto& s = go.addComponent<CustomEnemySpawner>();
        s.EnemyNameToInstantiate = name;
        return s;
    }
    LevelControl* level = nullptr;
};

}  // namespace

// The result is base + step × mission: 100 + 10 × 19 = 290. Mission -50 would give -400 and is
// raised to 1. Mission 2000000000 gives 20000000100, which does not fit an int and is cut to the
// largest one; in 32-bit arithmetic the product would have overflowed first.
TEST(CustomEnemySpawnerRules, HitPointsScaleByMissionInSixtyFourBitsAndClampToAtLeastOne) {
    EXPECT_EQ(CustomEnemySpawner::scaledHitPoints(100, 10, 0), 100);
    EXPECT_EQ(CustomEnemySpawner::scaledHitPoints(100, 10, 19), 290);
    EXPECT_EQ(CustomEnemySpawner::scaledHitPoints(100, 10, 20), 300);
    EXPECT_EQ(CustomEnemySpawner::scaledHitPoints(100, 10, -50), 1);
    EXPECT_EQ(CustomEnemySpawner::scaledHitPoints(100, 10, 2000000000), std::numeric_limits<int>::max());
}

TEST_F(SpawnerArena, TheSpawnerConfiguresItsRaptorFromTheMission) {
    engine.store().setInt(DataBaseStrings::SelectedLevel, 19);
    // The ranges go into the controller before place, because the spawner copies them to its enemy
    // as it wakes.
    level->_shootRange = 5.0f;
    level->_attackRange = 20.0f;
    level->_listenRange = 30.0f;
    CustomEnemySpawner& s = place("Raptor");
    s.isEnemyCoward = true;  // set before waking in content; here the defaults hold
    AI* ai = s.EnemyAI.get();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->transform().parent(), &s.transform());
    EXPECT_FLOAT_EQ(ai->shootRange, 5.0f);
    EXPECT_FLOAT_EQ(ai->attackRange, 20.0f);
    CharacterDamage& d = hp(*ai);
    EXPECT_FLOAT_EQ(d.hitPoints, 290.0f);
    EXPECT_FLOAT_EQ(d.initialHitPoints, 290.0f) << "the bar and the recovery use the mission's hit points";
    EXPECT_EQ(d.levelControl.get(), level);
    // The body parts hold their own reference to the controller, apart from the one in
    // CharacterDamage, so every part is checked.
    for (LocationDamage* part : ai->gameObject().getComponentsInChildren<LocationDamage>(true)) {
        EXPECT_EQ(part->levelcontrol.get(), level);
    }
}

TEST_F(SpawnerArena, TheSpiderModeLoadsTheArmouredTemplatesAndABossKeepsItsHitPoints) {
    engine.store().setInt(DataBaseStrings::Mode, 4);
    engine.store().setInt(DataBaseStrings::SelectedLevel, 10);
    CustomEnemySpawner& rex = place("Rex");
    ASSERT_TRUE(rex.EnemyAI);
    // The boss stays at 600 on mission 10, while the raptor below follows the mission: 100 + 10 ×
    // 10 = 200.
    EXPECT_FLOAT_EQ(hp(*rex.EnemyAI).hitPoints, 600.0f);
    CustomEnemySpawner& raptor = place("Raptor", {5.0f, 0.0f, 20.0f});
    ASSERT_TRUE(raptor.EnemyAI);
    EXPECT_FLOAT_EQ(hp(*raptor.EnemyAI).hitPoints, 200.0f);
    // Starting from 0 makes the check fail when no part is named Body.
    float body = 0.0f;
    for (LocationDamage* part : raptor.EnemyAI->gameObject().getComponentsInChildren<LocationDamage>(true)) {
        if (part->gameObject().name() == "Body") body = part->damageMultiplier;
    }
    EXPECT_FLOAT_EQ(body, 0.7f) << "armoured";
}

TEST_F(SpawnerArena, MissingTemplateOrControllerWriteTheirErrors) {
    {
        // The inner block ends this capture before the next one starts, so each check sees only
        // the messages of its own spawner.
        engine::LogCapture log;
        place("Stegosaurus");
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 "CustomEnemySpawner: Enemy resource not found for 'Stegosaurus'"));
    }
    // The controller has to be gone before the next spawner looks for one; the frame after destroy
    // completes the removal. The fixture's level pointer must not be used from here on.
    engine.destroy(level->gameObject());
    engine.step();
    engine::LogCapture log;
    CustomEnemySpawner& s = place("Raptor");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "CustomEnemySpawner: LevelControl not found in scene"));
    EXPECT_FALSE(s.EnemyAI);
}

// Spawns fall due about every 30 s: at 0, 30, 60 and 90 s. The checks at about 29, 31, 93 and 124
// s must therefore see 1, 2, 3 and again 3, since the spawn due at 90 s is held back by the limit.
TEST_F(EnemyArena, AWaveSpawnerKeepsThreeAliveOneEveryThirtySecondsAndReportsDeaths) {
    engine::GameObject& go = engine.createObject("WaveSpawner");
    go.transform().setPosition({0.0f, 0.0f, 30.0f});
    auto& spawner = go.addComponent<NPCSpawner>();
    spawner.NPCTemplate = engine::Resources::load("NPCS/Raptor");
    auto& director = engine.createObject("Waves").addComponent<WaveManager>();
    spawner.WaveManager = &director;
    spawner.NpcsToSpawn = 2;
    engine.step();
    engine.step();
    EXPECT_EQ(spawner.liveNpcCount(), 1) << "the first at once";
    engine.runFor(29.0);
    EXPECT_EQ(spawner.liveNpcCount(), 1);
    engine.runFor(2.0);
    EXPECT_EQ(spawner.liveNpcCount(), 2);
    engine.runFor(62.0);
    EXPECT_EQ(spawner.liveNpcCount(), 3) << "at most three";
    engine.runFor(31.0);
    EXPECT_EQ(spawner.liveNpcCount(), 3);

    // The kill count starts from 0, and the wave size is far above one, so that a single death is
    // counted without finishing the wave.
    director.killedNpcs = 0;
    director.NpcsToSpawn = 100;  // the wave is far from over
    AI* first = spawner.Npcs.front().get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->spawned);
    EXPECT_EQ(first->NPCSpawnerComponent.get(), &spawner);
    // The report is made directly and the raptor is not killed first, so this one call has to do
    // both: take the entry out of the live count, 3 to 2, and raise the director's kills from 0 to
    // 1.
    spawner.UnregisterSpawnedNPC(*first);
    EXPECT_EQ(director.killedNpcs, 1);
    EXPECT_EQ(spawner.liveNpcCount(), 2);
}
