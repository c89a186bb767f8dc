// Weapons lying in the world: taking one, a clip for an owned one, a full arsenal giving one up, the
// trial weapon's stored sequence, and a dropped weapon thrown down as its pickup.

#include <gtest/gtest.h>

#include "foundation/DataBaseStrings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"
#include "player/GamePlayFixture.h"
#include "player/PickupLinks.h"
#include "player/TryWeapon.h"
#include "player/WeaponPickup.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using namespace engine;

namespace {

class WeaponPickupTest : public GamePlayFixture {
  protected:
    void SetUp() override {
        settle();
        engine.runFor(2.0);  // past the arsenal's first seconds, so selections take their time
    }
    PlayerWeapons& arsenal() const { return *PickupLinks::arsenal(); }
    WeaponBehavior& slot(int i) const {
        return *arsenal().weaponOrder[std::size_t(i)]->getComponent<WeaponBehavior>();
    }
    // The content's pickup at a spot behind the player, out of the aim, so only the test's message takes it.
    GameObject& place(const char* path) {
        GameObject* go = engine::instantiate(
            *Resources::load(path), player->position() - player->forward() * 4.0f + Vector3(0, 0.5f, 0),
            Quaternion::identity());
        EXPECT_NE(go, nullptr) << path;
        engine.step();
        return *go;
    }
    void use(GameObject& pickup) {
        pickup.sendMessageUpwards("PickUpItem", MessageArg(&player->gameObject()));
        engine.runFor(0.3);  // the selection it starts
    }
    void own(std::initializer_list<int> slots) {
        for (int s : slots) slot(s).haveWeapon = true;
        arsenal().UpdateTotalWeapons();
    }
    void hold(int s) {
        arsenal().startRoutine(arsenal().SelectWeapon(s));
        engine.runFor(0.3);
        ASSERT_EQ(arsenal().currentWeapon, s);
    }
    // The player's aim stops taking what it looks at, so a thrown gun lands without being taken back.
    void looksAway() { state().setEnabled(false); }
    int played(const char* clip) { return engine.module<AudioMixer>().count(AudioAction::Play, clip); }
    int pickupsOf(int s) {
        int n = 0;
        for (WeaponPickup* p : engine.findObjectsOfType<WeaponPickup>())
            if (p->weaponNumber == s) ++n;
        return n;
    }
};

}  // namespace

TEST_F(WeaponPickupTest, AWeaponNotOwnedIsGivenSelectedAndCounted) {
    own({1});
    const int before = arsenal().totalWeapons;
    GameObject& pickup = place("Pickup/Weapon_4");
    Ref<GameObject> go = &pickup;
    use(pickup);
    EXPECT_FALSE(go);
    EXPECT_TRUE(slot(4).haveWeapon);
    EXPECT_FALSE(slot(4).dropWillDupe);
    EXPECT_EQ(arsenal().currentWeapon, 4);
    EXPECT_EQ(arsenal().totalWeapons, before + 1);
    EXPECT_EQ(played("pickup/weapon"), 1);
}

TEST_F(WeaponPickupTest, AnOwnedWeaponTakesAClipUpToItsMaximumOrStaysWhenFull) {
    own({4});
    WeaponBehavior& gun = slot(4);
    gun.bulletsPerClip = 6;
    gun.maxAmmo = 40;
    struct Case {
        int ammo;
        int expected;
        bool taken;
    } cases[] = {{10, 16, true}, {38, 40, true}, {40, 40, false}};
    for (const Case& c : cases) {
        gun.ammo = c.ammo;
        Ref<GameObject> go = &place("Pickup/Weapon_4");
        const int fullBefore = played("pickup/full");
        use(*go);
        EXPECT_EQ(gun.ammo, c.expected) << c.ammo;
        EXPECT_EQ(bool(go), !c.taken) << c.ammo;
        EXPECT_EQ(played("pickup/full") - fullBefore, c.taken ? 0 : 1) << c.ammo;
        if (go) {
            EXPECT_TRUE(go->getComponent<WeaponPickup>()->cannotBeTaken()) << c.ammo;
            engine::destroy(*go);
        }
    }
}

TEST_F(WeaponPickupTest, AFullArsenalThrowsTheWeaponInHandDownAsItsPickup) {
    own({1, 2, 3});
    arsenal().maxWeapons = arsenal().totalWeapons;
    hold(3);
    GameObject& pickup = place("Pickup/Weapon_4");
    EXPECT_TRUE(pickup.getComponent<WeaponPickup>()->replacesCurrent());
    use(pickup);
    EXPECT_FALSE(slot(3).haveWeapon);
    EXPECT_TRUE(slot(4).haveWeapon);
    EXPECT_EQ(arsenal().currentWeapon, 4);
    EXPECT_EQ(arsenal().totalWeapons, arsenal().maxWeapons);
    ASSERT_EQ(pickupsOf(3), 1) << "the revolver lies in the world again";
    const WeaponPickup* dropped = engine.findObjectOfType<WeaponPickup>();
    const Vector3 ahead = dropped->transform().position() - player->position();
    EXPECT_GT(Vector3::dot(ahead, player->forward()), 0.0f) << "thrown ahead of the player";
}

TEST_F(WeaponPickupTest, WhoGivesWayWhenTheWeaponInHandMayNotBeDropped) {
    // The backup weapon never goes: the first droppable weapon above it does, or none and the arsenal
    // holds one more.
    struct Case {
        std::initializer_list<int> owned;
        int givenUp;  // 0: none
    } cases[] = {{{1, 5, 7}, 5}, {{1}, 0}};
    for (const Case& c : cases) {
        for (int s = 1; s < 14; ++s) slot(s).haveWeapon = false;
        own(c.owned);
        arsenal().maxWeapons = arsenal().totalWeapons;
        hold(1);
        GameObject& pickup = place("Pickup/Weapon_4");
        EXPECT_FALSE(pickup.getComponent<WeaponPickup>()->replacesCurrent());
        use(pickup);
        EXPECT_TRUE(slot(4).haveWeapon);
        EXPECT_TRUE(slot(1).haveWeapon);
        if (c.givenUp) {
            EXPECT_FALSE(slot(c.givenUp).haveWeapon);
            EXPECT_EQ(pickupsOf(c.givenUp), 1);
        } else {
            EXPECT_EQ(arsenal().totalWeapons, arsenal().maxWeapons + 1);
        }
    }
}

TEST_F(WeaponPickupTest, APickupThatStaysLendsItsWeaponWithoutDroppingAnother) {
    own({2, 3});
    arsenal().maxWeapons = arsenal().totalWeapons;
    hold(3);
    GameObject& pickup = place("Pickup/Weapon_4");
    pickup.getComponent<WeaponPickup>()->removeOnUse = false;
    Ref<GameObject> go = &pickup;
    use(pickup);
    EXPECT_TRUE(go);
    EXPECT_FALSE(slot(3).haveWeapon);
    EXPECT_EQ(pickupsOf(3), 0) << "only marked as not owned";
    EXPECT_TRUE(slot(4).dropWillDupe) << "and the lent weapon may not be dropped";
}

TEST_F(WeaponPickupTest, AWeaponNumberTheArsenalLacksCannotBeTakenAndSaysSoOnce) {
    LogCapture log;
    GameObject& pickup = place("Pickup/Weapon_4");
    auto& p = *pickup.getComponent<WeaponPickup>();
    p.weaponNumber = 42;
    p.Start();
    use(pickup);
    use(pickup);
    EXPECT_TRUE(p.cannotBeTaken());
    int lines = 0;
    for (const LogLine& line : log.lines())
        if (line.text.find("no arsenal weapon numbered 42") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(WeaponPickupTest, DestroyWeaponRemovesTheDroppedPickupAfterItsWait) {
    GameObject& pickup = place("Pickup/Weapon_4");
    Ref<GameObject> go = &pickup;
    auto& p = *pickup.getComponent<WeaponPickup>();
    p.startRoutine(p.DestroyWeapon(5.0f));
    engine.runFor(4.9);
    EXPECT_TRUE(go);
    engine.runFor(0.2);
    EXPECT_FALSE(go);
}

TEST_F(WeaponPickupTest, TheTrialWeaponHandsOutItsListOnceInTheStoredOrder) {
    auto& store = SettingsStore::current();
    store.setInt(DataBaseStrings::CurrentGunToShow, 0);
    GameObject& pickup = place("Pickup/TryWeapon");
    Ref<GameObject> go = &pickup;
    const std::vector<int> list = pickup.getComponent<TryWeapon>()->GunsToShow;
    ASSERT_EQ(list, (std::vector<int>{8, 10, 11, 12, 5}));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_FALSE(slot(list[i]).haveWeapon);
        use(pickup);
        EXPECT_TRUE(slot(list[i]).haveWeapon) << list[i];
        EXPECT_TRUE(slot(list[i]).dropWillDupe) << "a lent weapon is not dropped";
        EXPECT_EQ(store.getInt(DataBaseStrings::CurrentGunToShow, -9), int(i) + 1);
    }
    EXPECT_EQ(arsenal().currentWeapon, 5);
    const int ammo = slot(5).ammo;
    use(pickup);
    EXPECT_EQ(slot(5).ammo, ammo) << "used up: nothing more";
    EXPECT_EQ(store.getInt(DataBaseStrings::CurrentGunToShow, -9), 5);
    EXPECT_TRUE(go) << "the trial pickup stays";
}

TEST_F(WeaponPickupTest, TheTrialWeaponGivesAClipForAnOwnedWeaponAndIgnoresAnEditedIndex) {
    auto& store = SettingsStore::current();
    GameObject& pickup = place("Pickup/TryWeapon");
    own({8});
    WeaponBehavior& gun = slot(8);
    gun.ammo = gun.maxAmmo;
    store.setInt(DataBaseStrings::CurrentGunToShow, 0);
    use(pickup);
    EXPECT_EQ(gun.ammo, gun.maxAmmo + gun.bulletsPerClip) << "no cap";
    EXPECT_EQ(store.getInt(DataBaseStrings::CurrentGunToShow, -9), 1);
    for (int edited : {-1, -2, 99}) {
        store.setInt(DataBaseStrings::CurrentGunToShow, edited);
        use(pickup);
        EXPECT_EQ(store.getInt(DataBaseStrings::CurrentGunToShow, -9), edited);
    }
    EXPECT_FALSE(slot(10).haveWeapon);
}

TEST_F(WeaponPickupTest, DroppingTheLastCountedWeaponFallsBackToTheBackupOrTheHands) {
    looksAway();
    struct Case {
        float hitPoints;
        int expected;
    } cases[] = {{100.0f, 1}, {1.0f, 0}};
    for (const Case& c : cases) {
        for (int s = 1; s < 14; ++s) slot(s).haveWeapon = false;
        own({1, 4});
        hold(4);
        state().hitPoints = c.hitPoints;
        arsenal().DropWeapon(4);
        engine.runFor(0.3);
        EXPECT_EQ(arsenal().totalWeapons, 0);
        EXPECT_EQ(arsenal().currentWeapon, c.expected) << c.hitPoints;
        EXPECT_GE(pickupsOf(4), 1);
        state().hitPoints = 100.0f;
    }
}

TEST_F(WeaponPickupTest, DroppingOneOfSeveralSelectsTheNextSkippingTheBackup) {
    looksAway();
    own({1, 3, 6});
    hold(6);
    arsenal().DropWeapon(6);
    engine.runFor(1.0);  // the switch to 6 ends, then the next weapon comes up
    EXPECT_EQ(arsenal().currentWeapon, 3) << "from 6 upward, wrapping past the hands and the backup";
    arsenal().DropWeapon(9);  // not owned: nothing
    EXPECT_EQ(pickupsOf(9), 0);
}
