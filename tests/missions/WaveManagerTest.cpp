/*
 * Runs a wave director with two spawners through its warm-up, the release of the spawners and the
 * change of waves. The fixture wires the director, the spawners and the two readouts together by
 * hand before the first step. The director then copies each wave's settings to the spawners and
 * holds them until the warm-up ends, and the readouts show its progress as text.
 */
#include <gtest/gtest.h>

#include "enemies/NPCSpawner.h"
#include "missions/WarmupText.h"
#include "missions/WaveManager.h"
#include "missions/WaveText.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

class WaveManagerTest : public ::testing::Test {
  protected:
    WaveManagerTest() {
        engine::Log::setConsoleEnabled(false);
        // The template builds an empty object, so spawned dinosaurs do nothing and none is killed
        // unless a test says so.
        const engine::ObjectTemplate& t =
            engine::Resources::add({"Test/WaveDino", true, [](engine::GameObject&) {}});
        engine::GameObject& holder = e.createObject("WaveDirector");
        director = &holder.addComponent<WaveManager>();
        for (int i = 0; i < 2; ++i) {
            auto& s = e.createObject("Spawner" + std::to_string(i)).addComponent<NPCSpawner>();
            s.WaveManager = director;
            director->NpcSpawners.emplace_back(&s);
            spawners.push_back(&s);
        }
        // Each wave holds four lists: how many to spawn, how many may be active, the delay between
        // spawns and the template. Entry i belongs to spawner i, so each list needs as many
        // entries as there are spawners.
        director->waves = {{{2, 1}, {1, 1}, {0.5f, 0.5f}, {&t, &t}},
                           {{3, 3}, {2, 2}, {0.2f, 0.2f}, {&t, &t}}};
        director->warmupTime = 2.0f;
        wave = &readout<WaveText>("WaveText");
        warmup = &readout<WarmupText>("WarmupText");
        director->WaveText = wave;
        director->WarmupText = warmup;
    }
    template <class T>
    T& readout(const char* name) {
        engine::GameObject& o = engine::Ui::createObject(name);
        o.addComponent<engine::Text>();
        return o.addComponent<T>();
    }
    std::string text(engine::Component& c) { return c.getComponent<engine::Text>()->text(); }

    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    WaveManager* director = nullptr;
    std::vector<NPCSpawner*> spawners;
    WaveText* wave = nullptr;
    WarmupText* warmup = nullptr;
};

TEST_F(WaveManagerTest, AWaveWarmsUpWithItsSpawnersHeldThenReleasesThem) {
    e.step();
    EXPECT_EQ(director->waveNumber, 1);
    // The director's count is the sum over its spawners, 2 + 1 = 3.
    EXPECT_EQ(director->NpcsToSpawn, 3);
    EXPECT_EQ(spawners[0]->NpcsToSpawn, 2);
    EXPECT_EQ(spawners[1]->maxActiveNpcs, 1);
    EXPECT_FLOAT_EQ(spawners[0]->spawnDelay, 0.5f);
    EXPECT_TRUE(spawners[0]->pauseSpawning);
    EXPECT_TRUE(spawners[0]->huntPlayer);
    EXPECT_FALSE(spawners[0]->unlimitedSpawning);
    e.runFor(1.0);
    // Just over 1 s of the 2 s warm-up has passed, so what is left rounds to 1.
    EXPECT_EQ(text(*warmup), "Warmup Time : 1");
    EXPECT_EQ(text(*wave), "Wave 1 - Remaining : 3");
    e.runFor(1.1);
    EXPECT_FALSE(spawners[0]->pauseSpawning);
    EXPECT_EQ(text(*warmup), "INCOMING WAVE");
    e.runFor(1.0);
    EXPECT_EQ(spawners[0]->spawnedNpcAmt, 2);  // its count of 2, one per delay of 0.5 s
    // Another second is time for two more spawns, so a count still at 2 shows that the spawner
    // stopped at its limit.
    e.runFor(1.0);
    EXPECT_EQ(spawners[0]->spawnedNpcAmt, 2);
}

TEST_F(WaveManagerTest, TheNextWaveShowsTheCompletedOneFirstAndTheLastStartsAgainAtOne) {
    e.runFor(2.5);
    // Sets the kill count by hand to end the wave, as nothing here dies. StartWave then moves on
    // to the next one.
    director->killedNpcs = director->NpcsToSpawn;
    director->startRoutine(director->StartWave());
    e.step();
    EXPECT_EQ(director->waveNumber, 2);
    EXPECT_EQ(text(*warmup), "WAVE COMPLETE");
    e.runFor(3.1);
    // The second wave asks for 3 + 3 = 6. Its settings are in place after the completed text has
    // had its time, with the spawners held again for the warm-up.
    EXPECT_EQ(director->NpcsToSpawn, 6);
    EXPECT_TRUE(spawners[1]->pauseSpawning);
    director->startRoutine(director->StartWave());
    // Checked without a step, as the routine runs up to its first wait as soon as it is started.
    // After wave 2 of 2 the number wraps to 1 and lastWave is set.
    EXPECT_EQ(director->waveNumber, 1);
    EXPECT_TRUE(director->lastWave);
}

}  // namespace
