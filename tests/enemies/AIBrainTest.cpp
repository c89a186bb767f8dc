// The brain on a real mesh with real templates: spawn choice, registration, hunting, watching, giving up.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/EnemyArena.h"
#include "enemies/NPCAttack.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"

using engine::Vector3;

// The spawn routine is called by hand after huntPlayer is set, because it is what turns the flag
// into a faction, an attack range and a target. The player is the target even before the first
// frame, without any sighting.
TEST_F(EnemyArena, AHuntingRaptorJoinsFactionTwoAndRunsToThePlayerWithoutSeeingIt) {
    AI& ai = raptor({0.0f, 0.0f, 25.0f});
    ai.shootRange = 5.0f;
    ai.huntPlayer = true;
    ai.SpawnNPC();
    EXPECT_EQ(ai.factionNum, 2);
    EXPECT_FLOAT_EQ(ai.attackRange, AI::kHuntAttackRange);
    EXPECT_EQ(ai.target.get(), &player);
    engine.step();
    ASSERT_EQ(registry->Npcs.size(), 1u);
    run(5.0);
    const float d = Vector3::distance(ai.transform().position(), player.transform().position());
    EXPECT_LT(d, 4.0f) << "the raptor closes in";
    EXPECT_TRUE(ai.isShooting) << "and attacks";
}

TEST_F(EnemyArena, ARaptorOffTheMeshLogsAndDoesNothing) {
    // The capture has to exist before the raptor does, since the error is logged while the raptor
    // is being created.
    engine::LogCapture log;
    AI& ai = raptor({200.0f, 0.0f, 200.0f});
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error,
                     "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or "
                     "reposition NPC closer to navmesh."));
    // With no mesh under it the brain starts no routine, so it stays idle instead of failing again
    // on later frames.
    EXPECT_EQ(ai.runningRoutineCount(), 0);
}

TEST_F(EnemyArena, RandomSpawnChanceZeroRemovesTheDinosaurAtItsFirstFrameAndTheRegistrySkipsIt) {
    AI& keep = raptor({5.0f, 0.0f, 20.0f});
    AI& gone = raptor({-5.0f, 0.0f, 20.0f});
    // The chance can still be changed here, because it is not used until the first frame.
    gone.randomSpawnChance = 0.0f;
    // These references turn false once their object is destroyed. A plain C++ reference to the
    // removed raptor could not be tested after that.
    engine::Ref<engine::GameObject> goneObject = &gone.gameObject();
    engine::Ref<engine::GameObject> kept = &keep.gameObject();
    engine.step();
    engine.step();
    EXPECT_FALSE(goneObject);
    EXPECT_TRUE(kept);
    int live = 0;
    // An entry whose dinosaur is gone may remain in the list as an empty reference, so live
    // entries are counted and not the size of the list.
    for (auto& entry : registry->Npcs) live += entry ? 1 : 0;
    EXPECT_EQ(live, 1);
}

TEST_F(EnemyArena, AWatchingRaptorSeesThePlayerInRangeChargesAndBites) {
    AI& ai = raptor({0.0f, 0.0f, 18.0f});
    ai.shootRange = 5.0f;
    // Both the base range and the range in use are set, so that the raptor can notice a player 18
    // m away from the start.
    ai.attackRange = 20.0f;
    ai.attackRangeAmt = 20.0f;
    run(1.5);
    EXPECT_EQ(ai.target.get(), &player) << "the registry hands it the player within range";
    run(5.0);
    EXPECT_TRUE(ai.targetVisible);
    EXPECT_LT(Vector3::distance(ai.transform().position(), player.transform().position()), 5.5f);
    EXPECT_TRUE(ai.isShooting);
    auto* anim = ai.objectWithAnims->getComponent<engine::Animator>();
    EXPECT_GE(anim->triggerCount("Attack"), 1);
}

TEST_F(EnemyArena, APlayerBeyondTheEngageRangeIsNotNoticed) {
    // One metre outside the range of 30 m, so this tests the limit itself and not just a great
    // distance.
    AI& ai = raptor({0.0f, 0.0f, 31.0f});
    ai.attackRange = 30.0f;
    run(3.0);
    EXPECT_EQ(ai.target.get(), nullptr);
    EXPECT_LT(Vector3::distance(ai.transform().position(), ai.startPosition), 0.5f) << "it stays home";
}

TEST_F(EnemyArena, AHitWithinSixSecondsWidensTheEngageRangeSixFold) {
    AI& ai = raptor({0.0f, 0.0f, 40.0f});
    ai.attackRange = 10.0f;
    // The brain copies the base range into attackRangeAmt on its own passes, so it needs some time
    // before the value can be read.
    run(1.2);
    EXPECT_FLOAT_EQ(ai.attackRangeAmt, 10.0f);
    // Stamping the current time imitates a fresh hit. The range in use grows from 10 m to 60 m,
    // which now includes the player at 40 m.
    ai.attackedTime = engine::Time::time();
    run(0.4);
    EXPECT_FLOAT_EQ(ai.attackRangeAmt, 60.0f);
    run(6.5);
    // By now it has noticed the player at 40 m; once it was hit long enough ago the range is back.
    ai.attackedTime = -16.0f;
    // A raptor with a target would go on with its attack, so the target is cleared to bring it
    // back to the watch pass that restores the range.
    ai.target = nullptr;
    run(1.8);  // an attack under way ends first (at most 1.45 s), then the watch pass
    EXPECT_FLOAT_EQ(ai.attackRangeAmt, 10.0f);
}

TEST_F(EnemyArena, APlayerBehindTheRaptorIsNotSeenUnlessItWasHitOrHeard) {
    // Facing away from the player (yaw 0 looks along +z, the player is at -z).
    AI& ai = raptor({0.0f, 0.0f, 10.0f}, 0.0f);
    ai.standWatch = true;
    run(1.2);
    // Target and eye height are set by hand, so that CanSeeTarget can be called directly and its
    // result does not depend on when the brain would next look.
    ai.target = &player;
    ai.targetEyeHeight = 0.5f;
    ai.CanSeeTarget();
    EXPECT_TRUE(ai.playerIsBehind);
    EXPECT_FALSE(ai.targetVisible);

    // Nothing has moved since the last look. The fresh hit time alone makes the raptor disregard
    // that the player is behind it.
    ai.attackedTime = engine::Time::time();
    ai.CanSeeTarget();
    EXPECT_FALSE(ai.playerIsBehind);
    EXPECT_TRUE(ai.targetVisible);
}

TEST_F(EnemyArena, AWallBetweenBlocksTheSightRay) {
    AI& ai = raptor({0.0f, 0.0f, 10.0f});
    ai.standWatch = true;
    engine::GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0.0f, 1.0f, 5.0f});
    // The wall reaches from 0.5 m below the ground to 2.5 m above it and is 6 m wide, so the ray
    // can pass neither over it nor beside it.
    wall.addComponent<engine::BoxCollider>().setSize({6.0f, 3.0f, 0.5f});
    run(1.2);
    ai.target = &player;
    ai.targetEyeHeight = 0.5f;
    ai.CanSeeTarget();
    EXPECT_TRUE(ai.sightBlocked);
    EXPECT_FALSE(ai.targetVisible);
    // Taking the wall out of play and looking again shows that it alone blocked the view.
    wall.setActive(false);
    ai.CanSeeTarget();
    EXPECT_TRUE(ai.targetVisible);
}

TEST_F(EnemyArena, ATargetLostFromSightIsGivenUpSixSecondsAfterTheLastSighting) {
    // A friendly character that the player has hurt: the registry never hands it the player, so only the
    // attack loop's own memory keeps the target.
    AI& ai = raptor({0.0f, 0.0f, 12.0f});
    ai.factionNum = 1;
    ai.playerAttacked = true;
    ai.shootRange = 3.0f;
    // With both speeds at zero the raptor cannot walk around the wall and see the player again,
    // which would start the six seconds anew.
    ai.runSpeed = ai.walkSpeed = 0.0f;
    run(1.2);
    ai.target = &player;
    ai.targetEyeHeight = 0.5f;
    run(0.7);
    ASSERT_TRUE(ai.targetVisible);
    engine::GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0.0f, 1.0f, 6.0f});
    wall.addComponent<engine::BoxCollider>().setSize({30.0f, 4.0f, 0.5f});
    // The two waits lie on either side of the limit: after 5 s the target is still kept, and after
    // 6.5 s it must be gone.
    run(5.0);
    EXPECT_EQ(ai.target.get(), &player) << "still searching";
    run(1.5);
    EXPECT_EQ(ai.target.get(), nullptr) << "given up";
}

TEST_F(EnemyArena, ASightRayStopsAtTheFirstDinosaurInTheWayAndReadsPastItsOwnBody) {
    AI& back = raptor({0.0f, 0.0f, 12.0f});
    AI& front = raptor({0.0f, 0.0f, 6.0f});
    // Both stand watch so that they keep their places and the front raptor stays on the line
    // between the other one and the player.
    back.standWatch = front.standWatch = true;
    run(1.2);
    back.target = &player;
    back.targetEyeHeight = 0.5f;
    // The ray starts at the raptor's own body, so its own colliders must be passed over before the
    // front raptor can count as the first obstacle.
    back.CanSeeTarget();
    EXPECT_TRUE(back.sightBlocked) << "the raptor in front blocks it";
    ASSERT_EQ(back.hits.size(), 1u) << "nothing past the first hit that is not its own is read";
    EXPECT_TRUE(back.hits[0].collider()->transform().isChildOf(front.transform()));

    // A ray whose nearest hit is its own head gives every hit, nearest first, its own parts included.
    const Vector3 ahead =
        back.transform().position() + back.transform().forward() * 3.0f + Vector3(0, 1.15f, 0);
    // The ray starts 3 m in front of the raptor at a height of 1.15 m and points back at it, so it
    // meets the raptor's own parts first.
    const std::vector<engine::RaycastHit> all = back.rayHits(ahead, -back.transform().forward(), 20.0f);
    ASSERT_GE(all.size(), 2u);
    EXPECT_TRUE(all[0].collider()->transform().isChildOf(back.transform()));
    // Equal distances are allowed, because two colliders may be hit at the same point.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
}
