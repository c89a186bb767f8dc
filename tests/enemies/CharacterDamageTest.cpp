// Damage by body part, head shots, the retarget rule, death on both paths and the kill counts.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyArena.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCAttack.h"
#include "enemies/RemoveBody.h"
#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/ObjectPoolManager.h"
#include "missions/UITextController.h"
#include "platform/animation/Animator.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using engine::Vector3;

namespace {

// Adds mission services to the arena (level counters, kill rewards and the HUD popup pools) and
// checks what a hit does to a dinosaur and to those services. Hits enter in two ways: through a
// body part, which scales the player's damage and passes it on, or straight into CharacterDamage,
// which skips that scaling. Results are read from the hit points, the brain's flags, the kill
// counters and the active items of the pools. SetUp() must have run before missionRaptor() is
// used, since it hands the level and the popups to each raptor. The counters are kept for a whole
// test, so tests with several kills expect running totals.
class DamageArena : public EnemyArena {
  protected:
    void SetUp() override {
        // The base goes first: it registers the templates and bakes the ground that the raptors
        // need.
        EnemyArena::SetUp();
        engine::GameObject& mission = engine.createObject("LevelsManager");
        level = &mission.addComponent<LevelControl>();
        engine::GameObject& gm = engine.createObject("GameManager");
        manager = &gm.addComponent<GamePlayManager>();
        // The two rewards differ so that a popup tells which one was paid: "+20" for a kill, "+10"
        // for a head shot.
        manager->enemyKillRewardValue = 20;
        manager->headShotRewardValue = 10;
        engine::GameObject& hud = engine.createObject("HUD");
        // This has to come before the two lookups below, which take the popup controller and the
        // pools from the same HUD object.
        addHitPopups(hud, &hud.addComponent<engine::Canvas>());
        popups = hud.getComponent<UITextController>();
        pools = hud.getComponent<ObjectPoolManager>();
    }

    // A raptor wired as a mission spawner would wire it.
    AI& missionRaptor(Vector3 at, const char* path = "NPCS/Raptor") {
        AI& ai = spawn(path, at);
        hp(ai).uiTextController = popups;
        hp(ai).levelControl = level;
        // The level is held in two places, by the damage component and by each body part, so both
        // have to be set.
        for (LocationDamage* part : ai.gameObject().getComponentsInChildren<LocationDamage>(true)) {
            part->levelcontrol = level;
        }
        return ai;
    }
    static LocationDamage& part(AI& ai, const std::string& name) {
        for (LocationDamage* p : ai.gameObject().getComponentsInChildren<LocationDamage>(true)) {
            if (p->gameObject().name() == name) return *p;
        }
        throw std::runtime_error("no part " + name);
    }
    // The texts of the damage-number and kill popups on screen.
    std::vector<std::string> shown(std::vector<engine::Ref<engine::GameObject>>& pool) {
        std::vector<std::string> out;
        for (auto& item : pool) {
            // Pool slots may be empty or hold a popup that is not in use, and both are skipped.
            // The texts come in pool order, not in the order they were shown.
            if (item && item->activeSelf())
                out.push_back(item->getComponentInChildren<engine::Text>(true)->text());
        }
        return out;
    }
    static int activeCount(const std::vector<engine::Ref<engine::GameObject>>& pool) {
        int n = 0;
        for (auto& item : pool) n += (item && item->activeSelf()) ? 1 : 0;
        return n;
    }

    // These point at components of objects in the fixture's engine, which owns them, so they are
    // not deleted here.
    LevelControl* level = nullptr;
    GamePlayManager* manager = nullptr;
    UITextController* popups = nullptr;
    ObjectPoolManager* pools = nullptr;
};

}  // namespace

TEST_F(DamageArena, AHitEqualToTheRemainingHitPointsKillsAtExactlyZeroAndLaterHitsChangeNothing) {
    AI& ai = missionRaptor({0, 0, 20});
    engine.step();
    CharacterDamage& d = hp(ai);
    d.ApplyDamage(40.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(d.hitPoints, 60.0f);
    // 100 - 40 leaves 60, so this hit brings the raptor to exactly 0. Death therefore has to come
    // at zero and not only below it.
    d.ApplyDamage(60.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    EXPECT_FLOAT_EQ(d.hitPoints, 0.0f);
    EXPECT_EQ(level->TotalKill, 1);
    EXPECT_EQ(level->enemiesLeft, 1);
    // A hit on the dead raptor must not count a second kill.
    d.ApplyDamage(60.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    EXPECT_EQ(level->TotalKill, 1);
}

TEST_F(DamageArena, BodyPartsMultiplyOnlyThePlayersDamage) {
    struct Case {
        const char* part;
        bool isPlayer;
        float expectedLoss;
    };
    // For the player the factors are 3 for the head, 1.5 for the neck, 1 for the body, 0.75 for
    // the legs and 0.5 for the tail, so 10 on the legs costs 7.5. The last row hits the head
    // without the player flag and loses the plain 10.
    for (const Case& c : {Case{"Head", true, 30.0f}, Case{"Neck", true, 15.0f}, Case{"Body", true, 10.0f},
                          Case{"Legs", true, 7.5f}, Case{"Tail", true, 5.0f}, Case{"Head", false, 10.0f}}) {
        AI& ai = missionRaptor({0, 0, 30});
        engine.step();
        part(ai, c.part)
            .ApplyDamage(10.0f, Vector3::forward(), Vector3(0, 1, 25), nullptr, c.isPlayer, false);
        EXPECT_FLOAT_EQ(hp(ai).hitPoints, 100.0f - c.expectedLoss) << c.part << " player " << c.isPlayer;
        // The flag is set by a player's head hit even though the raptor survives with 70 hit
        // points, so it does not stand for a kill.
        EXPECT_EQ(hp(ai).headShot, c.isPlayer && std::string(c.part) == "Head");
        // Each case needs a fresh raptor, because the expected loss is taken from a full 100.
        engine.destroy(ai.gameObject());
        engine.step();
    }
}

TEST_F(DamageArena, TheRetargetRuleLooksAtTheHitPointsBeforeTheHit) {
    AI& ai = missionRaptor({0, 0, 30});
    engine.step();
    CharacterDamage& d = hp(ai);
    d.hitPoints = 70.0f;  // 70 %
    // This hit leaves 10 hit points, but the rule looks at the 70 from before it, so the raptor
    // does not turn on the player yet.
    d.ApplyDamage(60.0f, Vector3::forward(), Vector3::zero(), &player.transform(), true, false, nullptr,
                  0.0f);
    EXPECT_FALSE(ai.damaged) << "70 % before the hit";
    EXPECT_FALSE(ai.playerAttacked);
    // Now the value before the hit is 10, so even a single point of damage makes the player its
    // target.
    d.ApplyDamage(1.0f, Vector3::forward(), Vector3::zero(), &player.transform(), true, false, nullptr, 0.0f);
    EXPECT_TRUE(ai.damaged);
    EXPECT_TRUE(ai.playerAttacked);
    EXPECT_EQ(ai.target.get(), &player);
}

TEST_F(DamageArena, AHeadKillFromCloseCountsAHeadShotWithItsPopupsAndNoBodyShotBadge) {
    AI& ai = missionRaptor({0, 0, 10});
    engine.step();
    engine::LogCapture log;
    part(ai, "Head")
        .ApplyDamage(40.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
    // The head factor turns 40 into 120, more than the 100 hit points left. They still end at 0
    // and not at -20, and the popup below reads "-100", not "-120".
    EXPECT_FLOAT_EQ(hp(ai).hitPoints, 0.0f);
    EXPECT_EQ(level->HeadShotKill, 1);
    EXPECT_EQ(level->TotalKill, 1);
    std::vector<std::string> counts;
    for (const auto& line : log.lines())
        if (line.text.rfind("Kills: ", 0) == 0) counts.push_back(line.text);
    EXPECT_EQ(counts, std::vector<std::string>{"Kills: TotalKill 1 HeadShotKill 1 BossKill 0"})
        << "one count line, written once the head shot is counted";
    auto numbers = shown(pools->uiDamageTextPoolObject);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "-100"), numbers.end());
    // The head-shot reward appears alone. A "+20" next to it would mean that the kill had been
    // paid as a body kill too.
    EXPECT_EQ(shown(pools->uiKillTextPoolObject), std::vector<std::string>{"+10"});
    EXPECT_EQ(activeCount(pools->uiHeadshotImagePoolObject), 1);
    EXPECT_EQ(activeCount(pools->uiBodyshotImagePoolObject), 0);
}

TEST_F(DamageArena, AHeadKillFromFifteenMetresOrByABlastIsABodyKillWithoutBadges) {
    // Each round breaks one condition of a head shot. The first hit comes from 15.05 m away
    // without a blast; the second comes from about 5 m, close enough, but is a blast.
    for (bool blast : {false, true}) {
        AI& ai = missionRaptor({0, 0, 16});
        engine.step();
        // The head sits at z 15.05 (the raptor faces the player): 15.05 m from the origin.
        const Vector3 from = blast ? Vector3(0, 1, 10) : Vector3(0, 1.15f, 0);
        part(ai, "Head").ApplyDamage(40.0f, Vector3::forward(), from, &player.transform(), true, blast);
        EXPECT_EQ(level->HeadShotKill, 0) << "blast " << blast;
        EXPECT_EQ(activeCount(pools->uiHeadshotImagePoolObject), 0);
        // A head part was hit, so the ragdoll death shows no kill coins and no body badge either.
        EXPECT_EQ(activeCount(pools->uiBodyshotImagePoolObject), 0);
        engine.runFor(1.0);
    }
    // Both hits do 40 x 3 = 120 damage and kill, so the total rises although HeadShotKill stays at
    // 0.
    EXPECT_EQ(level->TotalKill, 2);
}

TEST_F(DamageArena, ABodyKillShowsTheKillCoinsAndTheBodyShotBadgeButNotInFreePlay) {
    AI& ai = missionRaptor({0, 0, 10});
    engine.step();
    part(ai, "Body")
        .ApplyDamage(200.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
    EXPECT_EQ(shown(pools->uiKillTextPoolObject), std::vector<std::string>{"+20"});
    EXPECT_EQ(activeCount(pools->uiBodyshotImagePoolObject), 1);
    EXPECT_EQ(level->TotalKill, 1);
    // The first kill's popups need this second to leave the screen, as the free-play check below
    // expects no active kill text at all.
    engine.runFor(1.0);

    engine.store().setInt(DataBaseStrings::SelectedLevel, 20);
    AI& other = missionRaptor({5, 0, 10});
    engine.step();
    part(other, "Body")
        .ApplyDamage(200.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
    EXPECT_EQ(activeCount(pools->uiKillTextPoolObject), 0);
    // Free play drops the coins but still counts the kill.
    EXPECT_EQ(level->TotalKill, 2);
}

TEST_F(DamageArena, ARaptorDiesIntoARagdollThatIsRemovedAfterItsStayTime) {
    AI& ai = missionRaptor({0, 0, 10});
    // The reference turns false once the object is destroyed, so the removal can be tested without
    // touching freed memory.
    engine::Ref<engine::GameObject> body = &ai.gameObject();
    engine.step();
    part(ai, "Body")
        .ApplyDamage(200.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
    EXPECT_TRUE(hp(ai).ragdollActive);
    EXPECT_FALSE(ai.enabled());
    EXPECT_TRUE(registry->Npcs.empty());
    // The ragdoll builds up over frames: the flag is set by the hit itself, the bodies are checked
    // for free movement after one step and the joints after a second one.
    engine.step();
    for (auto& b : hp(ai).bodies) EXPECT_FALSE(b->isKinematic());
    engine.step();
    auto joints = ai.gameObject().getComponentsInChildren<engine::CharacterJoint>(true);
    ASSERT_EQ(joints.size(), 2u);
    for (auto* j : joints) EXPECT_TRUE(j->active()) << "the bones hang together as a chain";
    // An animator left running would go on posing the bones against the physics.
    EXPECT_FALSE(ai.objectWithAnims->getComponent<engine::Animator>()->enabled());
    // With the two steps above this is about 3.53 s after the death, short of the 4 s stay; one
    // more second goes past it.
    engine.runFor(3.5);
    EXPECT_TRUE(body) << "still lying there";
    engine.runFor(1.0);
    EXPECT_FALSE(body) << "removed after 4 s";
}

TEST_F(DamageArena, AHornedIsReplacedByItsCorpseAtOnceAndABossCountsOnThatPathToo) {
    AI& horned = missionRaptor({0, 0, 10}, "NPCS/Horned");
    engine::Ref<engine::GameObject> alive = &horned.gameObject();
    hp(horned).EnemyType = "Boss";
    // Read before the kill, because the component that holds it is destroyed together with the
    // living dinosaur.
    const float stay = hp(horned).bodyStayTime;
    engine.step();
    hp(horned).ApplyDamage(500.0f, Vector3::forward(), Vector3(0, 1, 0), nullptr, false, false, nullptr,
                           0.0f);
    engine.step();
    EXPECT_FALSE(alive);
    // The living one was just shown to be gone, so an object found under this name has to be the
    // corpse.
    engine::Ref<engine::GameObject> corpse = engine.findObject("Horned");
    ASSERT_TRUE(corpse) << "the corpse took its place";
    EXPECT_EQ(level->TotalKill, 1);
    // A boss is counted in both totals, not in BossKill alone.
    EXPECT_EQ(level->BossKill, 1);

    // The corpse goes like a ragdoll does, its species' stay time after the death.
    ASSERT_NE(corpse->getComponent<RemoveBody>(), nullptr);
    EXPECT_TRUE(corpse->getComponent<RemoveBody>()->enabled());
    EXPECT_FLOAT_EQ(corpse->getComponent<RemoveBody>()->bodyStayTime, stay);
    // The two waits bracket the stay time: half a second before its end the corpse is there, half
    // a second after it is gone.
    engine.runFor(stay - 0.5);
    EXPECT_TRUE(corpse) << "still lying there";
    engine.runFor(1.0);
    EXPECT_FALSE(corpse) << "removed after " << stay << " s";
}

TEST_F(DamageArena, FriendsCountOnlyAsEnemiesLeft) {
    AI& ai = missionRaptor({0, 0, 10});
    // The same body hit on an enemy would add a kill and show "+20"; only the type differs here.
    hp(ai).EnemyType = "Friend";
    engine.step();
    part(ai, "Body")
        .ApplyDamage(200.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
    EXPECT_EQ(level->TotalKill, 0);
    EXPECT_EQ(level->enemiesLeft, 1);
    EXPECT_EQ(activeCount(pools->uiKillTextPoolObject), 0);
}

TEST_F(DamageArena, ASimpleEnemyReactsToAHitOnceWithinHalfASecond) {
    AI& ai = missionRaptor({0, 0, 10});
    engine.step();
    auto* anim = ai.objectWithAnims->getComponent<engine::Animator>();
    hp(ai).ApplyDamage(5.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    EXPECT_EQ(anim->triggerCount("Hit"), 0) << "another enemy's bite does not stagger it";
    EXPECT_FALSE(hp(ai).BeingHit);
    hp(ai).ApplyDamage(5.0f, Vector3::forward(), Vector3::zero(), nullptr, true, false, nullptr, 0.0f);
    // The second hit comes at the same moment as the first, while BeingHit is set, so it must not
    // play the reaction again.
    hp(ai).ApplyDamage(5.0f, Vector3::forward(), Vector3::zero(), nullptr, true, false, nullptr, 0.0f);
    EXPECT_EQ(anim->triggerCount("Hit"), 1);
    EXPECT_TRUE(hp(ai).BeingHit);
    engine.runFor(0.55);
    EXPECT_FALSE(hp(ai).BeingHit);
}

TEST_F(DamageArena, ABodyPartWithoutItsBrainLogsAndIgnoresTheHit) {
    AI& ai = missionRaptor({0, 0, 10});
    engine.step();
    LocationDamage& tail = part(ai, "Tail");
    tail.AIComponent = nullptr;
    engine::LogCapture log;
    tail.ApplyDamage(50.0f, Vector3::forward(), Vector3::zero(), nullptr, true, false);
    // Had the hit gone through, the tail factor would have made it 25 and left 75.
    EXPECT_FLOAT_EQ(hp(ai).hitPoints, 100.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(DamageArena, ACowardlyRaptorFleesHomeAtFiftyAndRecoversOnce) {
    AI& ai = missionRaptor({0, 0, 20});
    ai.enemyBehaviour = EnemyBehaviour::Coward;
    ai.shootRange = 3.0f;
    engine.runFor(1.5);
    // 100 - 50 lands exactly on the limit for fleeing, which is included.
    hp(ai).ApplyDamage(50.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    engine.runFor(0.1);
    EXPECT_TRUE(ai.RunningForLife);
    // Together with the 0.1 s above this makes 10.6 s, just past the 10 s recovery.
    engine.runFor(10.5);
    EXPECT_TRUE(ai.gotLifeBackOnce);
    EXPECT_FLOAT_EQ(hp(ai).hitPoints, 100.0f);
    // The same hit brings it from 100 to 50 again, so only the recovery it has already used keeps
    // it from fleeing.
    hp(ai).ApplyDamage(50.0f, Vector3::forward(), Vector3::zero(), nullptr, false, false, nullptr, 0.0f);
    engine.runFor(0.1);
    EXPECT_FALSE(ai.RunningForLife) << "it never flees again";
}
