// Target choice by faction and distance, and the registry's book-keeping.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/EnemyArena.h"
#include "enemies/NPCRegistry.h"

using engine::Vector3;

// Factions 1, 2 and 3 may each target the other two but never their own. The last two rows cover
// choosers outside that group: 4 may not target 2, and 0 may not target 1.
TEST(NPCRegistryRules, TheFactionTable) {
    struct Case {
        int chooser, other;
        bool may;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 2, true}, Case{1, 3, true}, Case{2, 1, true},
                          Case{2, 2, false}, Case{2, 3, true}, Case{3, 1, true}, Case{3, 2, true},
                          Case{3, 3, false}, Case{4, 2, false}, Case{0, 1, false}}) {
        EXPECT_EQ(NPCRegistry::mayTarget(c.chooser, c.other), c.may) << c.chooser << " -> " << c.other;
    }
}

TEST_F(EnemyArena, AFriendlyChooserNeverPicksThePlayerUnlessHunting) {
    AI& friendly = raptor({0.0f, 0.0f, 3.0f});
    friendly.standWatch = true;
    // The first frame lets the raptor enter the registry. The faction is changed after it and also
    // handed to the search as the last argument, so the two values have to agree.
    engine.step();
    friendly.factionNum = 1;
    registry->FindClosestTarget(nullptr, friendly, friendly.transform().position(), 30.0f, 1);
    EXPECT_EQ(friendly.target.get(), nullptr);
    // Nothing but this flag changes between the two searches, so it alone turns the refused player
    // into the target.
    friendly.huntPlayer = true;
    registry->FindClosestTarget(nullptr, friendly, friendly.transform().position(), 30.0f, 1);
    EXPECT_EQ(friendly.target.get(), &player);
}

TEST_F(EnemyArena, ThePlayerWinsOnlyWhenNearerThanTheBestEnemy) {
    AI& chooser = raptor({0.0f, 0.0f, 10.0f});
    AI& rival = raptor({0.0f, 0.0f, 20.0f});
    chooser.standWatch = rival.standWatch = true;
    engine.step();
    rival.factionNum = 3;
    const Vector3 me = chooser.transform().position();
    player.transform().setPosition(me + Vector3(0.0f, 0.0f, -5.0f));
    registry->FindClosestTarget(nullptr, chooser, me, 30.0f, 2);
    EXPECT_EQ(chooser.target.get(), &player) << "player 5 m, rival 10 m";
    // A player target has no brain, so the field must be null; a value left from an earlier
    // dinosaur target would describe the wrong object.
    EXPECT_EQ(chooser.TargetAIComponent.get(), nullptr);

    // Half a metre beyond the rival is enough to lose. The second search starts with the player as
    // the current target and must replace it along with the brain and the eye height.
    player.transform().setPosition(me + Vector3(0.0f, 0.0f, -10.5f));
    registry->FindClosestTarget(nullptr, chooser, me, 30.0f, 2);
    EXPECT_EQ(chooser.target.get(), &rival.gameObject()) << "player 10.5 m, rival 10 m";
    EXPECT_EQ(chooser.TargetAIComponent.get(), &rival);
    EXPECT_FLOAT_EQ(chooser.targetEyeHeight, rival.eyeHeight);
}

TEST_F(EnemyArena, WithNoCandidateAndThePlayerOutOfRangeTheOldTargetStays) {
    // The chooser stands at z = 35 and searches 30 m. Its own entry is the only one in the
    // registry, and the search must not pick it either.
    AI& chooser = raptor({0.0f, 0.0f, 35.0f});
    chooser.standWatch = true;
    engine.step();
    engine::GameObject& old = engine.createObject("Old");
    chooser.target = &old;
    registry->FindClosestTarget(nullptr, chooser, chooser.transform().position(), 30.0f, 2);
    EXPECT_EQ(chooser.target.get(), &old);
}

TEST_F(EnemyArena, UnregisterRemovesTheBrainAndDestroyedEntriesAreSkipped) {
    AI& a = raptor({0.0f, 0.0f, 10.0f});
    AI& b = raptor({5.0f, 0.0f, 10.0f});
    a.standWatch = b.standWatch = true;
    engine.step();
    ASSERT_EQ(registry->Npcs.size(), 2u);
    registry->UnregisterNPC(a);
    // An assertion that stops the test, because the next line reads entry 0.
    ASSERT_EQ(registry->Npcs.size(), 1u);
    EXPECT_EQ(registry->Npcs[0].get(), &b);
    // No UnregisterNPC call is made for b here, so the later search has to cope with whatever
    // entry it leaves behind. It must still reach the player and not stop or fail at b.
    engine.destroy(b.gameObject());
    engine.step();
    AI& c = raptor({-5.0f, 0.0f, 10.0f});
    c.standWatch = true;
    engine.step();
    registry->FindClosestTarget(nullptr, c, c.transform().position(), 30.0f, 3);
    EXPECT_EQ(c.target.get(), &player);
}
