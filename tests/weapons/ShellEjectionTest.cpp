/*
 * Follows an ejected pistol shell from the weapon to the ground and back to its pool. eject() does
 * the firing weapon's part: it takes a shell from the pool, hangs it on the weapon object, names
 * the weapon and only then initialises it. The tests then run the engine and watch parentState and
 * the parent, which is the weapon while held, nothing while loose and the pool once returned.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "player/GamePlayFixture.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

using engine::Vector3;

class ShellEjectionTest : public GamePlayFixture {
  protected:
    // A pistol shell handed out at the weapon, held there like the firing weapon holds it.
    ShellEjection& eject() {
        engine::GameObject* holder = rig->weaponObj.get();
        const Vector3 at = holder->transform().position() + Vector3(0.3f, 0.0f, 0.5f);
        engine::GameObject* shell =
            TazmoObjectPool::instance->SpawnPooledObj(6, at, engine::Quaternion::identity());
        EXPECT_NE(shell, nullptr);
        shell->transform().setParent(&holder->transform());
        auto& s = *shell->getComponent<ShellEjection>();
        s.WeaponBehaviorComponent =
            holder->getComponent<PlayerWeapons>()->weaponOrder[1]->getComponent<WeaponBehavior>();
        s.InitializeShell();
        return s;
    }
};

TEST_F(ShellEjectionTest, AShellStaysWithTheWeaponUntilItsParentTimeThenDropsAndSoundsOnce) {
    engine.runFor(1.0);  // past the arsenal's first switch
    ShellEjection& shell = eject();
    // The checks at 0.45 s and 0.55 s bracket the moment of release.
    engine.runFor(0.45);
    EXPECT_TRUE(shell.parentState);
    EXPECT_NE(shell.transform().parent(), nullptr);
    engine.runFor(0.1);
    EXPECT_FALSE(shell.parentState);
    EXPECT_EQ(shell.transform().parent(), nullptr);
    engine.runFor(2.0);  // falls, bounces and rests on the ground
    auto& mixer = engine.module<engine::AudioMixer>();
    // Whichever of the three clips the shell plays, the sum must be one, so later bounces have to
    // stay silent.
    int sounds = 0;
    for (const char* clip : {"shell_1", "shell_2", "shell_3"})
        sounds += mixer.count(engine::AudioAction::Play, clip);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ShellEjectionTest, AShellFiredWhileSprintingIsReleasedAtOnceAndReturnsWhenItsTimeIsUp) {
    engine.runFor(1.0);
    engine::Input::setButton("Forward", true);
    engine::Input::setButton("Sprint", true);
    engine.runFor(0.5);
    ASSERT_TRUE(walker().sprintActive);
    ShellEjection& shell = eject();
    // A single frame is enough here, where a shell ejected without sprinting is still held after
    // 0.45 s.
    engine.step();
    EXPECT_FALSE(shell.parentState);
    engine::Input::setButton("Sprint", false);
    engine::Input::setButton("Forward", false);
    engine.runFor(5.2);
    EXPECT_FALSE(shell.gameObject().activeSelf());
    EXPECT_EQ(shell.transform().parent(), &TazmoObjectPool::instance->transform());
}
