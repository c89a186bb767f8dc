// Dinosaurs in the real gameplay scene with the player's rig: hearing shots, the behind rule against the
// real player, and the example hunt's spawns.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/enemies/EnemyContent.h"
#include "content/scenes/Scenes.h"
#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/CustomEnemySpawner.h"
#include "enemies/EnemyLinks.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCRegistry.h"
#include "missions/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Vector3;

namespace {

// Each test gets its own engine with the whole gameplay scene loaded, so raptors, weapon state and
// settings on the player's components don't carry over between tests through the scene.
class GamePlayHunt : public ::testing::Test {
  protected:
    // Content has to be registered and the hand-over prepared before the scene loads. One step
    // then runs before the player is looked up. The player is made invulnerable so that a raptor
    // that reaches it can't end a hunt test early; the bite test switches this off again.
    void SetUp() override {
        ContentRegistry::registerAll();
        prepareGamePlayHandOver();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.step();
        player = EnemyLinks::findPlayer();
        ASSERT_NE(player, nullptr);
        if (auto* fps = player->getComponent<FPSPlayer>()) fps->invulnerable = true;
    }
    // A raptor some metres straight ahead of the player, turned away from it.
    AI& raptorAhead(float metres) {
        // Ahead means world +z, and the identity rotation faces +z too, so the raptor looks the
        // same way as the player and has its back to it. Height is set to 0 whatever the player's
        // height. Both instantiate and getComponent are dereferenced unchecked, so the template
        // must exist and carry an AI.
        const Vector3 at = player->transform().position() + Vector3(0.0f, 0.0f, metres);
        engine::GameObject* go =
            engine.instantiate(*engine::Resources::load("NPCS/Raptor"), Vector3(at.x, 0.0f, at.z),
                               engine::Quaternion::identity());
        return *go->getComponent<AI>();
    }
    // Looked up afresh through the weapon holder on each call. The result can be null, so the
    // tests assert on it before use.
    WeaponBehavior* weapon() {
        return EnemyLinks::currentWeapon(EnemyLinks::weaponsUnder(EnemyLinks::findWeaponHolder()));
    }

    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 60.0)};
    engine::GameObject* player = nullptr;
};

}  // namespace

TEST_F(GamePlayHunt, AShotWithinHearingWakesARaptorThatCannotSeeThePlayerBehindIt) {
    AI& ai = raptorAhead(15.0f);
    ai.shootRange = 5.0f;  // a bite's reach, as the missions set it
    ASSERT_TRUE(ai.FPSWalker) << "the brain found the player's walker";
    // Two quiet seconds come first, to show that nearness alone doesn't set heardPlayer at 15 m.
    engine.runFor(2.0);
    EXPECT_FALSE(ai.heardPlayer);
    EXPECT_TRUE(ai.playerIsBehind || ai.target.get() == nullptr) << "turned away, it does not see the player";
    WeaponBehavior* w = weapon();
    ASSERT_NE(w, nullptr);
    // Stamping the start time with the current time is all a shot amounts to here: no round is
    // fired, so the raptor reacts to the time stamp and not to a hit.
    w->shootStartTime = engine::Time::time();
    engine.runFor(0.7);
    EXPECT_TRUE(ai.heardPlayer);
    engine.runFor(3.0);
    // It starts 15 m away, so ending under 6 m means it has closed more than 9 m since the shot.
    EXPECT_LT(Vector3::distance(ai.transform().position(), player->transform().position()), 6.0f)
        << "it charged";
}

TEST_F(GamePlayHunt, AShotBeyondTheListenRangeOrASilentShotIsNotHeard) {
    AI& far = raptorAhead(35.0f);
    far.listenRange = 30.0f;
    // This raptor keeps the listen range of its template and acts as the control: it must miss the
    // silent shot and then hear the loud one from the same spot.
    AI& near = raptorAhead(12.0f);
    engine.runFor(2.0);
    WeaponBehavior* w = weapon();
    ASSERT_NE(w, nullptr);
    w->silentShots = true;
    w->shootStartTime = engine::Time::time();
    engine.runFor(0.7);
    EXPECT_FALSE(near.heardPlayer) << "silent";
    w->silentShots = false;
    // The stamp is renewed because the earlier one belongs to the silent shot. The far raptor is
    // checked only after this loud shot, when silence can no longer explain why it heard nothing.
    w->shootStartTime = engine::Time::time();
    engine.runFor(0.7);
    EXPECT_TRUE(near.heardPlayer);
    EXPECT_FALSE(far.heardPlayer) << "35 m is beyond hearing";
}

TEST_F(GamePlayHunt, TheExampleSpawnsPlaceConfiguredRaptorsAheadOfThePlayer) {
    placeExampleSpawns({"Raptor", "Raptor", "Raptor"});
    std::vector<CustomEnemySpawner*> spawners;
    for (CustomEnemySpawner* s : engine.findObjectsOfType<CustomEnemySpawner>()) {
        // The scene may hold other spawners, so only those with the name given to example raptors
        // are counted, one for each entry in the list.
        if (s->gameObject().name() == "Spawn_Raptor") spawners.push_back(s);
    }
    ASSERT_EQ(spawners.size(), 3u);
    for (CustomEnemySpawner* s : spawners) {
        ASSERT_TRUE(s->EnemyAI);
        // The expected reach is read from the spawner's own level control, so the test follows the
        // mission's setting instead of repeating a number.
        EXPECT_FLOAT_EQ(s->EnemyAI->shootRange, s->levelControl->_shootRange);
        const float d = Vector3::distance(s->transform().position(), player->transform().position());
        EXPECT_GT(d, 13.0f);
        EXPECT_LT(d, 20.0f) << "within the engage range";
    }
}

TEST_F(GamePlayHunt, ACrouchedOrProneRealPlayerIsPickedOnlyWithinTheSneakRange) {
    AI& ai = raptorAhead(15.0f);
    ai.standWatch = true;
    // One step runs before the registry reference is read from the brain.
    engine.step();
    NPCRegistry* registry = ai.NPCRegistryComponent.get();
    ASSERT_NE(registry, nullptr);
    auto* walker = player->getComponent<FPSRigidBodyWalker>();
    ASSERT_NE(walker, nullptr);
    struct Case {
        bool crouched, prone, heard;
        float range;
        bool picked;
    };
    // The player stands about 15 m away: 0.4 x 40 = 16 covers it, 0.4 x 30 = 12 and 0.3 x 40 = 12 do not.
    for (const Case& c : {Case{false, false, false, 30.0f, true}, Case{true, false, false, 30.0f, false},
                          Case{true, false, false, 40.0f, true}, Case{false, true, false, 40.0f, false},
                          Case{true, false, true, 30.0f, true}}) {
        // The stance is written straight to the walker, and the engine isn't stepped before the
        // search, so no update can overwrite it in between.
        walker->crouched = c.crouched;
        walker->prone = c.prone;
        ai.heardPlayer = c.heard;
        // Without this reset, a pick from the case before would still be there and a failed search
        // would look like a success.
        ai.target = nullptr;
        registry->FindClosestTarget(nullptr, ai, ai.transform().position(), c.range, 2);
        EXPECT_EQ(ai.target.get() == player, c.picked) << "crouched " << c.crouched << " prone " << c.prone
                                                       << " heard " << c.heard << " range " << c.range;
    }
    walker->crouched = walker->prone = false;
}

TEST_F(GamePlayHunt, AShotIsNotHeardWithinTwoAndAHalfSecondsOfLettingGoOfACarriedObject) {
    AI& ai = raptorAhead(12.0f);
    auto* walker = player->getComponent<FPSRigidBodyWalker>();
    ASSERT_NE(walker, nullptr);
    WeaponBehavior* w = weapon();
    ASSERT_NE(w, nullptr);
    engine.runFor(3.0);
    ASSERT_FALSE(ai.heardPlayer);

    // A throw lets go of the object and counts as a shot at the same moment: never heard.
    walker->dropTime = engine::Time::time();
    w->shootStartTime = engine::Time::time();
    // Three seconds outlast the two and a half second limit, which shows that the shot is dropped
    // for good and not merely heard late.
    engine.runFor(3.0);
    EXPECT_FALSE(ai.heardPlayer) << "the throw";

    // A real shot one second after a drop is not heard either; one 2.6 s after it is.
    walker->dropTime = engine::Time::time();
    engine.runFor(1.0);
    w->shootStartTime = engine::Time::time();
    engine.runFor(1.0);
    EXPECT_FALSE(ai.heardPlayer) << "a shot 1 s after the drop";
    engine.runFor(0.8);
    // The waits since the drop add up to 1.0 + 1.0 + 0.8 s, which puts this shot past the two and
    // a half second limit. Only the stamp is new; the raptor hasn't been moved or reset.
    w->shootStartTime = engine::Time::time();
    engine.runFor(0.7);
    EXPECT_TRUE(ai.heardPlayer) << "a shot 2.6 s after the drop";
}

// This test doesn't use the fixture because the log capture has to exist before the scene loads;
// otherwise navigation messages written during loading would be missed.
TEST(GamePlayDummy, TheIslandsTrainingDummyStandsOnTheMeshTakesHitsAndNeverMoves) {
    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 60.0)};
    engine::LogCapture log;
    ContentRegistry::registerAll();
    prepareGamePlayHandOver();
    engine.loadSceneNow(SceneNames::GamePlay);
    engine.step();
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("Navmesh"), std::string::npos) << line.text;
    }
    engine::GameObject* dummy = engine::GameObject::find("TargetDummy");
    ASSERT_NE(dummy, nullptr);
    AI* brain = dummy->getComponent<AI>();
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(brain->agent);
    EXPECT_TRUE(brain->agent->isOnNavMesh());
    const Vector3 at = dummy->transform().position();
    // A centre 1 m above the ground means a block 2 m tall.
    EXPECT_NEAR(at.y, 1.0f, 0.1f) << "the block's centre stays half its height above the ground";

    auto* damage = dummy->getComponent<CharacterDamage>();
    damage->ApplyDamage(400.0f, Vector3::forward(), Vector3::zero(), &EnemyLinks::findPlayer()->transform(),
                        true, false, nullptr, 0.0f);
    // The full 400 is taken off, so the dummy started with 1000. The second hit then leaves it
    // alive, and the five seconds that follow watch a dummy that has been hurt by the player but
    // not destroyed.
    EXPECT_FLOAT_EQ(damage->hitPoints, 600.0f);
    damage->ApplyDamage(100.0f, Vector3::forward(), Vector3::zero(), &EnemyLinks::findPlayer()->transform(),
                        true, false, nullptr, 0.0f);
    engine.runFor(5.0);
    EXPECT_LT(Vector3::distance(dummy->transform().position(), at), 0.05f)
        << "it does not come for the player";
    EXPECT_FALSE(brain->isShooting);
}

TEST_F(GamePlayHunt, ABiteHurtsThePlayerOnlyWhenAimedAtItAndAMissRepeatsTheLastBite) {
    auto* fps = player->getComponent<FPSPlayer>();
    ASSERT_NE(fps, nullptr);
    // The fixture made the player invulnerable, and the losses measured below need that off.
    fps->invulnerable = false;
    const Vector3 at = player->transform().position() + Vector3(0.0f, 0.0f, 2.0f);
    // Turned by 180 degrees, this raptor faces the player from 2 m away, unlike those from
    // raptorAhead.
    AI& ai = *engine
                  .instantiate(*engine::Resources::load("NPCS/Raptor"), Vector3(at.x, 0.0f, at.z),
                               engine::Quaternion::euler(0.0f, 180.0f, 0.0f))
                  ->getComponent<AI>();
    AI& other = raptorAhead(12.0f);
    engine.runFor(0.1);
    for (AI* brain : {&ai, &other}) {  // the test aims and fires the bite itself
        // Both brains are disabled and their routines stopped, so neither can choose a target,
        // move or bite between the measured bites.
        brain->setEnabled(false);
        brain->stopAllRoutines();
    }
    NPCAttack& bite = *ai.getComponent<NPCAttack>();
    // A point 20 m above the eye gives an aim that passes well clear of the player, while the
    // target can still be set to the player.
    const Vector3 sky = ai.eyePoint() + Vector3(0.0f, 20.0f, 0.0f);
    const Vector3 playerEye = player->transform().position() + Vector3::up() * ai.playerEyeHeight();

    // One bite each: what the player loses.
    auto biteAt = [&](engine::GameObject* target, AI* targetBrain, Vector3 aim) {
        // These three fields are what a bite reads from the brain, so they are set by hand before
        // each one. The loss is taken straight after Fire, and only then does the engine run for
        // the fire interval plus 0.05 s, so that the next bite is ready and the wait can't affect
        // the figure.
        ai.target = target;
        ai.TargetAIComponent = targetBrain;
        ai.lastVisibleTargetPosition = aim;
        const float before = fps->hitPoints;
        bite.Fire();
        const float lost = before - fps->hitPoints;
        engine.runFor(bite.fireRate + 0.05);
        return lost;
    };
    // The order of these bites matters. The damage amount is drawn when a bite strikes and is
    // kept: a miss before any strike costs 0, the strike draws between one and two times the base
    // damage, and the next miss costs that same amount again.
    EXPECT_EQ(biteAt(player, nullptr, sky), 0.0f) << "nothing drawn before the first bite that strikes";
    const float struck = biteAt(player, nullptr, playerEye);
    EXPECT_GE(struck, bite.damage);
    EXPECT_LE(struck, 2.0f * bite.damage);
    EXPECT_FLOAT_EQ(biteAt(player, nullptr, sky), struck) << "a miss lands the last drawn amount";
    // The kept amount is no longer zero here, so the zero loss comes from the target not being the
    // player.
    EXPECT_EQ(biteAt(&other.gameObject(), &other, sky), 0.0f)
        << "a bite at another dinosaur spares the player";
}

TEST_F(GamePlayHunt, AMeleeHitFromBehindTakesThirtyTwoTimesItsDamage) {
    WeaponBehavior* held = weapon();
    ASSERT_NE(held, nullptr);
    // A fresh raptor for each hit, so that each sum starts from the same 100 hit points.
    AI& shot = raptorAhead(15.0f);
    AI& faced = raptorAhead(18.0f);
    AI& stabbed = raptorAhead(21.0f);
    engine.runFor(0.1);
    const Vector3 from = player->transform().position();
    // All three really have their backs to the player, so playerIsBehind is forced to suit the
    // case. It holds because the engine isn't stepped between setting it and applying the damage.
    // The melee flag is cleared again so that it can't leak into the next hit.
    auto hit = [&](AI& ai, bool behind, bool melee) {
        held->meleeActive = melee;
        ai.playerIsBehind = behind;
        CharacterDamage& hp = *ai.getComponent<CharacterDamage>();
        hp.ApplyDamage(10.0f, Vector3::forward(), from, &player->transform(), true, false, nullptr, 0.0f);
        held->meleeActive = false;
        return hp.hitPoints;
    };
    EXPECT_FLOAT_EQ(hit(shot, true, false), 90.0f) << "a firearm from behind: the plain damage";
    EXPECT_FLOAT_EQ(hit(faced, false, true), 90.0f) << "a knife from the front: the plain damage";
    // 10 x 32 = 320, and 100 - 320 = -220: hit points aren't held at zero.
    EXPECT_FLOAT_EQ(hit(stabbed, true, true), -220.0f) << "a knife from behind: 32 times, and it dies";
    engine.step();
    EXPECT_TRUE(stabbed.dieCheck || !stabbed.enabled());
}
