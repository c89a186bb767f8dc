// The attack's timing, aim, ammunition and what its ray hurts.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyArena.h"
#include "enemies/NPCAttack.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Time.h"

using engine::Vector3;

namespace {
// Callers use the reference straight away, so the object must carry an NPCAttack: a null result
// from getComponent would be dereferenced here.
NPCAttack& attackOf(AI& ai) {
    return *ai.getComponent<NPCAttack>();
}
}  // namespace

// The Shoot routine runs up to its first wait inside startRoutine, which is why the animator
// checks need no frame in between. The shot then comes within 0.36 s. The end follows the shot by
// delayShootTime plus at most 0.75 s, so it comes no later than 0.36 + 0.36 + 0.75 = 1.47 s,
// inside the 1.51 s that have run at the last check.
TEST_F(EnemyArena, TheAttackFiresAfterTheShotDelayAndTheAttackStateEndsAfterItsDuration) {
    AI& ai = raptor({0.0f, 0.0f, 20.0f});
    ai.standWatch = true;
    ai.attackRange = ai.attackRangeAmt = 5.0f;  // the player stays out of reach: it does not chase
    engine.runFor(1.2);
    ai.target = &player;
    ai.targetEyeHeight = 0.5f;
    auto* anim = ai.objectWithAnims->getComponent<engine::Animator>();
    ai.startRoutine(ai.Shoot());
    EXPECT_EQ(anim->getInteger("AnimState"), 3);
    EXPECT_EQ(anim->triggerCount("Attack"), 1);
    EXPECT_FALSE(ai.attackFinished);
    EXPECT_FALSE(ai.isShooting);
    engine.runFor(0.36);
    EXPECT_TRUE(ai.isShooting) << "fired after delayShootTime";
    // The next attack time lies about 2 s ahead; the tolerance covers the frames that passed
    // between the shot and this check.
    EXPECT_NEAR(ai.attackTime, engine::Time::time() + 2.0f, 0.05f);
    EXPECT_EQ(attackOf(ai).bulletsLeft, attackOf(ai).bulletsPerClip - 1);
    engine.runFor(0.3);
    EXPECT_FALSE(ai.attackFinished) << "the attack lasts at least delayShootTime after the shot";
    engine.runFor(0.85);
    EXPECT_TRUE(ai.attackFinished) << "and at most 0.75 s more";
    EXPECT_EQ(anim->getInteger("AnimState"), 0);
}

TEST_F(EnemyArena, InBulletTimeAShotIsSkippedButStillEndsItsBurst) {
    AI& ai = raptor({0.0f, 0.0f, 20.0f});
    ai.standWatch = true;
    engine.runFor(1.2);
    ai.target = &player;
    NPCAttack& attack = attackOf(ai);
    attack.burstShots = 3;
    attack.fireRate = 0.0f;
    // Any shot of the burst would lower bulletsLeft or raise shotsFired. Both must stay put while
    // doneShooting still turns true, or the brain would wait for a burst that never ends.
    engine::Time::setTimeScale(0.5f);
    const int before = attack.bulletsLeft;
    attack.Fire();
    engine.runFor(0.5);
    EXPECT_EQ(attack.bulletsLeft, before) << "no ammunition used in bullet time";
    EXPECT_TRUE(attack.doneShooting) << "the burst ended";
    EXPECT_EQ(attack.shotsFired, 0);
    // The time scale is set through a static function, not through the fixture's engine object, so
    // the test puts it back itself.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(EnemyArena, ASimpleEnemyReloadsItsClipFromTheReserve) {
    AI& spitter = spawn("NPCS/Spitter", {0.0f, 0.0f, 20.0f});
    spitter.standWatch = true;
    engine.runFor(1.2);
    NPCAttack& attack = attackOf(spitter);
    // The numbers below rest on this clip size: with room for 4 rounds and only 2 in reserve, the
    // reload must end at 2 in the clip and 0 in reserve, not at 4 and -2.
    ASSERT_EQ(attack.bulletsPerClip, 4);
    attack.bulletsLeft = 1;
    attack.ammo = 2;
    attack.Fire();
    EXPECT_TRUE(attack.reloading);
    // The extra 0.05 s makes sure that a frame past the end of the reload has run.
    engine.runFor(attack.reloadTime + 0.05);
    EXPECT_FALSE(attack.reloading);
    EXPECT_EQ(attack.bulletsLeft, 2) << "the reserve was below a clip: all of it";
    EXPECT_EQ(attack.ammo, 0);
    EXPECT_EQ(spitter.objectWithAnims->getComponent<engine::Animator>()->triggerCount("Reload"), 1);
}

TEST_F(EnemyArena, AnAttackThatStrikesAnotherDinosaurHurtsItWithoutTheBodyPartMultiplier) {
    AI& biter = raptor({0.0f, 0.0f, 10.0f});
    AI& victim = raptor({0.0f, 0.0f, 8.0f}, 0.0f);
    biter.standWatch = victim.standWatch = true;
    engine.runFor(1.2);
    victim.factionNum = 3;
    biter.target = &victim.gameObject();
    // The brain is set together with the target object, the same pair that the registry fills in
    // when it picks a dinosaur.
    biter.TargetAIComponent = &victim;
    biter.lastVisibleTargetPosition = victim.transform().position() + Vector3(0.0f, 0.8f, 0.0f);
    // With no spread and a scripted random value the ray goes to the aim point and the damage
    // repeats from run to run. No frame runs between Fire and the check, so the hit has to land
    // within the call itself.
    attackOf(biter).inaccuracy = 0.0f;
    engine::Random::script({0.0f});
    attackOf(biter).Fire();
    // This takes for granted that the victim started with 100 hit points. The loss is checked as a
    // range, 3 to 6, and a multiplied hit could leave it.
    const float lost = 100.0f - hp(victim).hitPoints;
    EXPECT_GE(lost, 3.0f);
    EXPECT_LE(lost, 6.0f);
    EXPECT_FALSE(hp(victim).headShot);
}

TEST_F(EnemyArena, ANonSimpleEnemyNeverReloadsAndStopsAttackingWithAnEmptyClip) {
    AI& horned = spawn("NPCS/Horned", {0.0f, 0.0f, 20.0f});
    horned.standWatch = true;
    engine.runFor(1.2);
    NPCAttack& attack = attackOf(horned);
    // An empty clip sends the simple enemy of the reload test into reloading; here the same call
    // has to leave both flags down.
    attack.bulletsLeft = 0;
    attack.Fire();
    EXPECT_FALSE(attack.reloading);
    EXPECT_FALSE(attack.shooting);
}
