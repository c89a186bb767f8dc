/*
 * Checks what pickups do to health, ammunition, hunger, thirst and the stored counts, and when
 * they stay or vanish. The fixture places a pickup near the player and takes it by sending the
 * same message as the use ray, so no aiming is needed. Results are read from the player, the
 * weapon slots, the settings store and the mixer. Gems and grenades live in the store, so those
 * tests write it before use. Weak references show whether a taken object has gone.
 */
#include <gtest/gtest.h>

#include "foundation/DataBaseStrings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/SettingsStore.h"
#include "player/AmmoPickup.h"
#include "player/DrinkPickup.h"
#include "player/FoodPickup.h"
#include "player/GamePlayFixture.h"
#include "player/HealthPickup.h"
#include "player/PickupLinks.h"
#include "player/WeaponSpawn.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using namespace engine;

namespace {

// Pickups lying in front of the player in the real gameplay scene, taken by the message the use ray sends.
class PickupsTest : public GamePlayFixture {
  protected:
    template <class T>
    T& pickup(const char* name) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject(name);
        go.setTag("Usable");
        go.transform().setPosition(player->position() + Vector3(0.0f, 0.5f, 2.0f));
        go.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});
        return go.addComponent<T>();
    }
    void use(Component& p) {
        p.gameObject().sendMessageUpwards("PickUpItem", MessageArg(&player->gameObject()));
        engine.step();
    }
    // Counts plays since the start of the test, so repeated cases have to compare differences.
    int played(const char* clip) { return engine.module<AudioMixer>().count(AudioAction::Play, clip); }
    PlayerWeapons& arsenal() const { return *PickupLinks::arsenal(); }
    WeaponBehavior& slot(int i) const {
        return *arsenal().weaponOrder[std::size_t(i)]->getComponent<WeaponBehavior>();
    }

    AudioClip& taken = AudioClip::create("pickup/taken", 0.3f);
    AudioClip& full = AudioClip::create("pickup/full", 0.3f);
};

}  // namespace

TEST_F(PickupsTest, AHealthPackHealsAndGoesButStaysAtFullHealth) {
    auto& pack = pickup<HealthPickup>("HealthPack");
    pack.fullSound = &full;
    settle();
    // Pickup and player's capsule ignore each other, so a pack on the ground can't block the
    // player.
    EXPECT_TRUE(Physics::getIgnoreCollision(*pack.getComponent<Collider>(),
                                            *player->gameObject().getComponent<CapsuleCollider>()));
    state().hitPoints = state().maximumHitPoints;
    use(pack);
    EXPECT_TRUE(pack.isActiveAndEnabled());  // stays
    // The full clip stays silent when the pack is refused; here it is heard on a successful heal
    // instead.
    EXPECT_EQ(played("pickup/full"), 0);

    // The pack is destroyed when taken, so its own reference must not be used afterwards. This Ref
    // simply turns false.
    Ref<GameObject> go = &pack.gameObject();
    GameObject& effect = engine.createObject("PackEffect");
    effect.setActive(false);
    pack.HealthEffect = &effect;
    state().hitPoints = 50.0f;
    use(pack);
    EXPECT_FLOAT_EQ(state().hitPoints, 75.0f);
    EXPECT_EQ(played("pickup/full"), 1);
    EXPECT_FALSE(go);
    EXPECT_TRUE(effect.activeSelf());  // shown for 3 s after the pack has gone
    engine.runFor(3.1);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(PickupsTest, AGemRaisesTheStoredCountByOne) {
    auto& gem = pickup<HealthPickup>("Gem");
    gem.isgem = true;
    gem.pickupSound = &taken;
    settle();
    auto& store = SettingsStore::current();
    store.setInt(DataBaseStrings::Gems, 7);
    Ref<GameObject> go = &gem.gameObject();
    use(gem);
    EXPECT_EQ(store.getInt(DataBaseStrings::Gems, 0), 8);
    EXPECT_EQ(played("pickup/taken"), 1);
    EXPECT_FALSE(go);
}

TEST_F(PickupsTest, AmmunitionFillsUpToTheMaximum) {
    settle();
    WeaponBehavior& gun = slot(1);
    struct Case {
        int ammo;
        int expected;
        // A box holds 2 rounds: 20 becomes 22, 29 stops at the maximum of 30 but still uses up the
        // box, and at 30 the box is refused with the full sound.
        bool taken;
    } cases[] = {{29, 30, true}, {20, 22, true}, {30, 30, false}};
    for (const Case& c : cases) {
        auto& ammo = pickup<AmmoPickup>("Ammo");
        ammo.weaponNumber = gun.weaponNumber;
        ammo.fullSound = &full;
        engine.step();
        gun.maxAmmo = 30;
        gun.ammo = c.ammo;
        Ref<GameObject> go = &ammo.gameObject();
        const int fullBefore = played("pickup/full");
        use(ammo);
        EXPECT_EQ(gun.ammo, c.expected) << c.ammo;
        EXPECT_EQ(bool(go), !c.taken) << c.ammo;
        EXPECT_EQ(played("pickup/full") - fullBefore, c.taken ? 0 : 1) << c.ammo;
        // A refused box is still lying there and is removed by hand before the test goes on.
        if (go) engine::destroy(*go);
    }
}

TEST_F(PickupsTest, GrenadesGoIntoTheStoreAndTheRecordFollowsIt) {
    settle();
    auto& store = SettingsStore::current();
    const int grenades = arsenal().GrenadeIndex;
    WeaponBehavior& record = slot(grenades);
    struct Case {
        int stored;
        int expected;
    } cases[] = {{20, 22}, {29, 30}};  // near the cap only what fits is stored
    for (const Case& c : cases) {
        store.setInt(DataBaseStrings::GrenadeCount, c.stored);
        // The store was written directly, so the weapon record has to be brought in line with it
        // before the box is taken.
        arsenal().UpdateGrenadeCount();
        record.maxAmmo = 30;
        auto& box = pickup<AmmoPickup>("Grenades");
        box.weaponNumber = grenades;
        engine.step();
        use(box);
        EXPECT_EQ(store.getInt(DataBaseStrings::GrenadeCount, 0), c.expected) << c.stored;
        EXPECT_EQ(record.ammo, c.expected) << c.stored;
    }
}

TEST_F(PickupsTest, FoodAndDrinkOnlyWorkWhileHungerOrThirstIsInUse) {
    auto& food = pickup<FoodPickup>("Food");
    food.fullSound = &full;
    food.pickupSound = &taken;
    auto& drink = pickup<DrinkPickup>("Drink");
    drink.pickupSound = &taken;
    settle();
    use(food);
    EXPECT_EQ(played("pickup/full"), 1);  // hunger is not in use: it stays

    state().usePlayerHunger = true;
    state().hungerPoints = 40.0f;
    // Two points below the maximum leaves room to see that food also heals, besides lowering
    // hunger by 15.
    state().hitPoints = state().maximumHitPoints - 2.0f;
    Ref<GameObject> go = &food.gameObject();
    use(food);
    EXPECT_FLOAT_EQ(state().hungerPoints, 25.0f);
    EXPECT_GE(state().hitPoints, state().maximumHitPoints);  // the 2 missing points, plus the carried bonus
    EXPECT_FALSE(go);

    state().usePlayerThirst = true;
    state().thirstPoints = 10.0f;
    use(drink);
    // Thirst stops at zero and does not go negative.
    EXPECT_FLOAT_EQ(state().thirstPoints, 0.0f);
    // One play for the food and one for the drink; the refused food used the other clip.
    EXPECT_EQ(played("pickup/taken"), 2);
}

TEST_F(PickupsTest, TheWeaponSpawnerRefillsItsSpotAfterTheSpawnTime) {
    ObjectTemplate gun{"Pickup/TestGun", true, [](GameObject&) {}};
    GameObject& go = engine.createObject("WeaponSpawn");
    auto& spawner = go.addComponent<WeaponSpawn>();
    spawner.gunTemplate = &gun;
    engine.step();
    ASSERT_TRUE(spawner.gunInstance);
    engine::destroy(*spawner.gunInstance);
    // This step lets the spawner see that its gun has gone. The runs after it end at 29.9 s and
    // 30.1 s, on either side of the spawn time.
    engine.step();
    engine.runFor(29.9);
    EXPECT_FALSE(spawner.gunInstance);
    engine.runFor(0.2);
    EXPECT_TRUE(spawner.gunInstance);

    // Without a template the spawner names itself once and stays idle.
    LogCapture log;
    GameObject& bare = engine.createObject("BareSpawn");
    auto& idle = bare.addComponent<WeaponSpawn>();
    engine.runFor(1.0);
    EXPECT_FALSE(idle.gunInstance);
    EXPECT_FALSE(idle.enabled());
    // One error after 64 frames shows that the spawner switched itself off instead of reporting
    // again on later frames.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.containsSubstring("WeaponSpawn on BareSpawn: no weapon template"));
}

TEST_F(PickupsTest, TheContentsPickupTemplatesWork) {
    for (const char* path :
         {"Pickup/Health", "Pickup/Gem", "Pickup/Injection", "Pickup/Ammo_1", "Pickup/Ammo_10",
          "Pickup/Ammo_11", "Pickup/Ammo_12", "Pickup/Ammo_14", "Pickup/Food", "Pickup/Drink"})
        EXPECT_NE(Resources::load(path), nullptr) << path;

    settle();
    auto& store = SettingsStore::current();
    store.setInt(DataBaseStrings::GrenadeCount, 3);
    arsenal().UpdateGrenadeCount();
    // This box comes from the content's own template and not from the pickup helper, so its tag,
    // collider and weapon number are under test too. Taking it raises the stored 3 to 5.
    GameObject* box = engine::instantiate(*Resources::load("Pickup/Ammo_14"),
                                          player->position() + Vector3(0, 0.5f, 2), Quaternion::identity());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->compareTag("Usable"));
    engine.step();
    use(*box->getComponent<AmmoPickup>());
    EXPECT_EQ(store.getInt(DataBaseStrings::GrenadeCount, 0), 5);
}
