// Friendly characters: the player's use command (follow and stay, the joke counter) and the guide's walk
// from move trigger to move trigger.

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyArena.h"
#include "enemies/MoveTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"

using engine::Vector3;

namespace {

class Followers : public EnemyArena {
  protected:
    // A friendly raptor that follows on use, with only follow lines (so a stay line says nothing).
    AI& friendAt(Vector3 at) {
        AI& ai = raptor(at);
        ai.factionNum = 1;
        ai.followOnUse = true;
        ai.standWatch = true;
        ai.followFx1 = &engine::AudioClip::create("friend/follow", 1.0f);
        return ai;
    }
    // Voice lines and jokes said so far.
    int lines() {
        const auto& mixer = engine.module<engine::AudioMixer>();
        return mixer.count(engine::AudioAction::PlayOneShot, "friend/follow") +
               mixer.count(engine::AudioAction::PlayOneShot, "friend/joke");
    }
    float distanceToPlayer(AI& ai) {
        return Vector3::distance(ai.transform().position(), player.transform().position());
    }
    // Degrees between the character's forward and the flat direction to the player.
    float angleToPlayer(AI& ai) {
        Vector3 to = player.transform().position() - ai.transform().position();
        to.y = 0.0f;
        return Vector3::angle(ai.transform().forward(), to);
    }
};

// A trigger volume around a point, with the character's goal of that leg.
MoveTrigger& leg(engine::Engine& e, const char* name, Vector3 at, AI& npc, Vector3 goal, bool starting) {
    engine::GameObject& volume = e.createObject(name);
    volume.transform().setPosition(at);
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setSize({4.0f, 4.0f, 4.0f});
    box.setIsTrigger(true);
    engine::GameObject& target = e.createObject(std::string(name) + "_Goal");
    target.transform().setPosition(goal);
    auto& trigger = volume.addComponent<MoveTrigger>();
    trigger.npcToMove = &npc;
    trigger.movePosition = &target;
    trigger.runToGoal = true;
    trigger.isStartingTrigger = starting;
    return trigger;
}

}  // namespace

TEST_F(Followers, AUsePressMakesAFriendFollowTheNextMakesItStayAndPressesWithinHalfASecondCountOnce) {
    AI& ai = friendAt({0.0f, 0.0f, 6.0f});
    run(1.2);
    ASSERT_EQ(lines(), 0);

    ai.CommandNPC();
    EXPECT_TRUE(ai.followPlayer);
    EXPECT_EQ(lines(), 1) << "a follow line";
    ai.CommandNPC();  // the same moment: not a second command
    EXPECT_TRUE(ai.followPlayer);

    // The player walks off 14 m: the friend runs after it and stops within reach.
    player.transform().setPosition({0.0f, 1.0f, -14.0f});
    run(4.0);
    EXPECT_LT(distanceToPlayer(ai), ai.pickNextDestDist + 1.0f);
    EXPECT_LT(angleToPlayer(ai), 30.0f);

    ai.CommandNPC();
    EXPECT_FALSE(ai.followPlayer);
    EXPECT_EQ(ai.startPosition, ai.transform().position()) << "it waits where it stands";
    EXPECT_EQ(lines(), 1) << "no stay line is set";
    player.transform().setPosition({0.0f, 1.0f, -30.0f});
    run(3.0);
    EXPECT_LT(Vector3::distance(ai.transform().position(), ai.startPosition), 0.5f) << "it stays";
    EXPECT_EQ(ai.target.get(), nullptr) << "a friend never turns on the player by itself";
}

TEST_F(Followers, ThirtyFiveQuickPressesTellAJokeAndADeadFriendIgnoresCommands) {
    AI& ai = friendAt({0.0f, 0.0f, 6.0f});
    ai.jokeFx = &engine::AudioClip::create("friend/joke", 3.0f);
    run(1.2);
    const float first = engine::Time::time();
    // The first press starts the count at 0; the 35th takes it past 33.
    for (int press = 0; press < 35; ++press) {
        ai.CommandNPC();
        run(0.2);
    }
    EXPECT_GE(ai.jokePlaying, first);
    EXPECT_EQ(ai.jokeCount, 0);
    const int spoken = lines();
    const bool following = ai.followPlayer;
    run(0.6);
    ai.CommandNPC();
    EXPECT_EQ(lines(), spoken) << "no line while the joke plays";
    EXPECT_NE(ai.followPlayer, following) << "the command itself still works";

    run(1.0);
    hp(ai).ApplyDamage(1000.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    run(0.1);
    const bool before = ai.followPlayer;
    ai.CommandNPC();
    EXPECT_EQ(ai.followPlayer, before);
}

TEST_F(Followers, AGuideWalksEachLegWhenThePlayerReachesItsTriggerAndTurnsToThePlayerOnArrival) {
    // The player needs a body for trigger volumes to notice it.
    auto& body = player.addComponent<engine::Rigidbody>();
    body.setIsKinematic(true);
    AI& guide = friendAt({4.0f, 0.0f, 2.0f});
    MoveTrigger& first = leg(engine, "Leg1", {0.0f, 1.0f, 0.0f}, guide, {4.0f, 0.0f, 16.0f}, true);
    MoveTrigger& second = leg(engine, "Leg2", {0.0f, 1.0f, 12.0f}, guide, {4.0f, 0.0f, 30.0f}, false);
    first.nextMoveTrigger = &second;
    engine.step();
    EXPECT_FALSE(guide.followOnUse) << "a guide is not ordered about";
    EXPECT_TRUE(guide.leadPlayer);
    EXPECT_FALSE(second.gameObject().activeSelf()) << "only the starting leg waits for the player";

    // The player stands in the first volume from the start.
    run(0.2);
    EXPECT_TRUE(first.moved);
    EXPECT_TRUE(guide.followed);
    EXPECT_TRUE(guide.orderedMove) << "the leg runs";
    EXPECT_EQ(guide.startPosition, Vector3(4.0f, 0.0f, 16.0f));
    EXPECT_TRUE(second.gameObject().activeSelf()) << "the next leg is shown";

    // While the guide is on its way, the next volume does not send it on.
    player.transform().setPosition({0.0f, 1.0f, 12.0f});
    run(0.3);
    EXPECT_FALSE(second.moved);

    // On arrival it turns to the player and the first volume goes away; then the second leg starts.
    run(4.0);
    EXPECT_TRUE(first.rotated);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(second.moved);
    EXPECT_EQ(guide.startPosition, Vector3(4.0f, 0.0f, 30.0f));
    run(4.0);
    EXPECT_TRUE(second.rotated);
    EXPECT_FALSE(guide.followed);
    EXPECT_LT(Vector3::distance(guide.transform().position(), {4.0f, 0.0f, 30.0f}), guide.pickNextDestDist);
    run(2.0);
    EXPECT_LT(angleToPlayer(guide), 20.0f) << "facing the player";
}

TEST_F(Followers, TheGroupMoveSendsFollowingAndOrderedFriendsRunningAndOneOfThemSaysSo) {
    AI& follower = friendAt({-3.0f, 0.0f, 6.0f});
    AI& ordered = friendAt({0.0f, 0.0f, 6.0f});
    AI& guide = friendAt({3.0f, 0.0f, 6.0f});
    AI& idle = friendAt({6.0f, 0.0f, 6.0f});
    AI& enemy = raptor({30.0f, 0.0f, -35.0f});  // beyond every friend's reach
    for (AI* ai : {&follower, &ordered, &guide})
        ai->moveToFx1 = ai->moveToFx2 = &engine::AudioClip::create("friend/moveto", 1.0f);
    run(1.2);
    follower.followPlayer = true;
    ordered.orderedMove = true;
    guide.followPlayer = guide.leadPlayer = true;
    enemy.followPlayer = true;

    const Vector3 there(-10.0f, 0.0f, 20.0f);
    registry->MoveFolowingNpcs(there);
    for (AI* ai : {&follower, &ordered}) {
        EXPECT_EQ(ai->startPosition, there);
        EXPECT_TRUE(ai->orderedMove) << "running";
        EXPECT_FALSE(ai->followPlayer);
    }
    EXPECT_TRUE(guide.followPlayer) << "a guide keeps leading";
    EXPECT_NE(idle.startPosition, there) << "a waiting friend stays";
    EXPECT_NE(enemy.startPosition, there) << "not a friend";
    EXPECT_EQ(engine.module<engine::AudioMixer>().count(engine::AudioAction::PlayOneShot, "friend/moveto"),
              1);

    run(4.0);
    EXPECT_LT(Vector3::distance(follower.transform().position(), there), follower.pickNextDestDist + 0.5f);
    EXPECT_LT(Vector3::distance(ordered.transform().position(), there), ordered.pickNextDestDist + 0.5f);
}

TEST_F(Followers, ALegWithoutItsGoalLogsOnceAndLeavesTheGuideWhereItIs) {
    auto& body = player.addComponent<engine::Rigidbody>();
    body.setIsKinematic(true);
    AI& guide = friendAt({4.0f, 0.0f, 2.0f});
    MoveTrigger& first = leg(engine, "Leg1", {0.0f, 1.0f, 0.0f}, guide, {4.0f, 0.0f, 16.0f}, true);
    first.movePosition = nullptr;
    engine::LogCapture log;
    run(1.0);
    int lines = 0;
    for (const engine::LogLine& line : log.lines())
        lines += line.text.find("MoveTrigger: 'Leg1' has no movePosition") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(first.moved);
    EXPECT_FALSE(guide.followed);
}
