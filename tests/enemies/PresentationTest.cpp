// Skins by mission, routes, ambush triggers, the blink and the raptor's calls.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/BlendShapeTrigger.h"
#include "enemies/EnemyArena.h"
#include "enemies/MonsterItemTrap.h"
#include "enemies/MonsterTrigger.h"
#include "enemies/NPCMaterialChanger.h"
#include "enemies/RaptorSoundEffects.h"
#include "enemies/WaypointGroup.h"
#include "foundation/DataBaseStrings.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Mesh.h"
#include "platform/store/SettingsStore.h"

using engine::Vector3;

// The index is level / 5 - 1 when the level divides by 5, and -1 for no special skin otherwise: 10
// gives 1 and 20 gives 3. Level 0 divides by 5 too and still gives -1.
TEST(NPCMaterialChangerRules, SpecialSkinsComeEveryFifthMission) {
    struct Case {
        int level, index;
    };
    for (const Case& c : {Case{0, -1}, Case{1, -1}, Case{4, -1}, Case{5, 0}, Case{7, -1}, Case{10, 1},
                          Case{15, 2}, Case{19, -1}, Case{20, 3}, Case{25, 4}}) {
        EXPECT_EQ(NPCMaterialChanger::GetSpecialSkinIndexBasedOnLevel(c.level), c.index) << c.level;
    }
}

// Material names count from 1 while the index counts from 0, so mission 10 has index 1 and wears
// raptor_special2. In mode 4 the iron skin wins, even on mission 10, which would otherwise bring a
// special one.
TEST_F(EnemyArena, ARaptorWearsTheSpecialSkinOfItsMissionOrElseANormalOne) {
    struct Case {
        int mode, level;
        std::string material;
    };
    for (const Case& c : {Case{0, 3, "mat/dino/raptor"}, Case{0, 10, "mat/dino/raptor_special2"},
                          Case{0, 20, "mat/dino/raptor_special4"}, Case{4, 10, "mat/dino/raptor_iron"}}) {
        // Mode and level must be stored before the spawn: the material is checked with no frame in
        // between, so it is chosen while the raptor is being created.
        engine.store().setInt(DataBaseStrings::Mode, c.mode);
        engine.store().setInt(DataBaseStrings::SelectedLevel, c.level);
        AI& ai = spawn(c.mode == 4 ? "NPCS Ironman/Raptor" : "NPCS/Raptor", {0.0f, 0.0f, 20.0f});
        auto* mesh = ai.objectWithAnims->getComponent<engine::SkinnedMeshRenderer>();
        EXPECT_EQ(mesh->sharedMaterial()->name(), c.material) << c.mode << "/" << c.level;
        engine.destroy(ai.gameObject());
        engine.step();
    }
}

TEST_F(EnemyArena, APatrolRunsBackAndForthAlongItsRoute) {
    engine::GameObject& route = engine.createObject("Route");
    // Three waypoints at x = -10, 0 and 10, made as children of the route before collect is
    // called. The raptor stands on the first of them.
    for (int i = 0; i < 3; ++i) {
        engine.createObject("P" + std::to_string(i), &route.transform())
            .transform()
            .setPosition({10.0f * static_cast<float>(i) - 10.0f, 0.0f, 20.0f});
    }
    auto& group = route.addComponent<WaypointGroup>();
    group.collect();
    AI& ai = raptor({-10.0f, 0.0f, 20.0f});
    ai.attackRange = 1.0f;  // it never notices the player
    ai.waypointGroup = &group;
    // The route is assigned before this call, which sets the first waypoint; curWayPoint is read
    // right after it, before any frame.
    ai.SpawnNPC();
    std::vector<int> visited{group.indexOf(ai.curWayPoint.get())};
    // The frame limit makes a raptor that gets stuck fail the comparison below instead of looping
    // for ever.
    for (int frame = 0; frame < 60 * 40 && visited.size() < 5; ++frame) {
        engine.step();
        const int i = group.indexOf(ai.curWayPoint.get());
        // Only changes of waypoint are recorded, so the many frames spent walking to one point
        // give one entry. The expected list shows the turn at both ends: 1, 2, back to 1, 0, then
        // 1 again.
        if (visited.empty() || visited.back() != i) visited.push_back(i);
    }
    // It starts on waypoint 0, so its first pass already heads for 1.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1, 0, 1}));
}

TEST_F(EnemyArena, ARouteOfOneWaypointEndsInWatchingThere) {
    engine::GameObject& route = engine.createObject("Route");
    engine.createObject("Only", &route.transform()).transform().setPosition({10.0f, 0.0f, 25.0f});
    auto& group = route.addComponent<WaypointGroup>();
    group.collect();
    AI& ai = raptor({0.0f, 0.0f, 25.0f});
    ai.attackRange = 1.0f;
    ai.waypointGroup = &group;
    ai.SpawnNPC();
    // The waypoint is 10 m from the raptor, to be covered within these 6 s.
    engine.runFor(6.0);
    // The start position must become the waypoint itself, while the body may stop up to 3 m short
    // of it.
    EXPECT_LT(Vector3::distance(ai.startPosition, Vector3(10.0f, 0.0f, 25.0f)), 0.01f);
    EXPECT_LT(Vector3::distance(ai.transform().position(), Vector3(10.0f, 0.0f, 25.0f)), 3.0f);
}

TEST_F(EnemyArena, AMonsterTriggerRevealsItsDinosaursOnceAndATrapOnEveryUse) {
    AI& hidden = raptor({0.0f, 0.0f, 20.0f});
    engine::GameObject& volume = engine.createObject("Ambush");
    auto& trigger = volume.addComponent<MonsterTrigger>();
    trigger.npcsToTrigger = {&hidden.gameObject()};
    // The volume destroys itself after its one use, so the test watches it through a Ref, which
    // turns false; the plain reference could not be asked any more.
    engine::Ref<engine::GameObject> volumeRef = &volume;
    engine.step();
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    // The handler is called directly with the player's collider, so no physics contact is needed.
    // The raptor is revealed in the call; the volume is gone one frame later.
    trigger.OnTriggerEnter(playerCapsule);
    EXPECT_TRUE(hidden.gameObject().activeSelf());
    engine.step();
    EXPECT_FALSE(volumeRef);

    engine::GameObject& item = engine.createObject("Crate");
    auto& trap = item.addComponent<MonsterItemTrap>();
    // The raptor revealed above is used again: the trap hides it in its first frame, as the
    // trigger did.
    trap.npcsToTrigger = {&hidden.gameObject()};
    engine.step();
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    // The trap is reached by the name of its method, so renaming ActivateObject there would break
    // this call without a compile error.
    item.sendMessage("ActivateObject");
    EXPECT_TRUE(hidden.gameObject().activeSelf());
    // Hidden again by hand, so that the second message has something to reveal.
    hidden.gameObject().setActive(false);
    item.sendMessage("ActivateObject");
    EXPECT_TRUE(hidden.gameObject().activeSelf());
}

TEST_F(EnemyArena, TheHornedBlinksEveryThreeSecondsWithinAFewFrames) {
    AI& horned = spawn("NPCS/Horned", {0.0f, 0.0f, 20.0f});
    auto* blink = horned.objectWithAnims->getComponent<BlendShapeTrigger>();
    auto* mesh = blink->targetMesh.get();
    ASSERT_NE(mesh, nullptr);
    engine::Random::script({0.9f});  // not the double pulse
    engine.runFor(2.9);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(1), 0.0f);
    // The weight rises and falls inside the 20 frames, so the largest value is tracked frame by
    // frame; a single look at the end would show only 0.
    float peak = 0.0f;
    for (int i = 0; i < 20; ++i) {
        engine.step();
        peak = std::max(peak, mesh->getBlendShapeWeight(1));
    }
    EXPECT_FLOAT_EQ(peak, 100.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(1), 0.0f) << "back down within 20 frames";
}

TEST_F(EnemyArena, RaptorCallsPlayTheirClipAndMissingClipsPlayNothing) {
    AI& ai = raptor({0.0f, 0.0f, 20.0f});
    auto* sounds = ai.getComponent<RaptorSoundEffects>();
    engine.step();
    auto* source = sounds->audioSource.get();
    ASSERT_NE(source, nullptr);
    sounds->Call3();
    EXPECT_EQ(source->oneShotCount(), 1);
    // With two clips left the valid indices are 0 and 1, so the third call has nothing to play.
    // The count must stay at 1 through this call and through Bark.
    sounds->callClips.resize(2);
    sounds->Call3();
    sounds->Bark();  // an empty list
    EXPECT_EQ(source->oneShotCount(), 1);
}
