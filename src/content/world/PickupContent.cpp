#include "content/world/PickupContent.h"

#include <string>

#include "content/rig/RigAssets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/AmmoPickup.h"
#include "player/DrinkPickup.h"
#include "player/FoodPickup.h"
#include "player/GemPickup.h"
#include "player/HealthPickup.h"
#include "player/TryWeapon.h"
#include "player/WeaponPickup.h"

namespace {

constexpr int kFirstFirearm = 1;
constexpr int kLastFirearm = 10;
// The last slot a weapon pickup exists for: the launcher, the crossbow and the machete follow the firearms.
constexpr int kLastPickupWeapon = 13;
// The other slots that take ammunition: the grenade launcher, the crossbow and the grenades.
constexpr int kOtherAmmoSlots[] = {11, 12, 14};

// A pickup lies on layer 0 with one solid collider, tagged for the use ray.
void body(engine::GameObject& root) {
    root.setTag("Usable");
    root.setLayer(0);
    root.addComponent<engine::BoxCollider>().setSize({0.5f, 0.4f, 0.5f});
}

void add(std::string path, void (*build)(engine::GameObject&)) {
    engine::Resources::add({std::move(path), true, build});
}

void ammo(int slot) {
    engine::Resources::add({"Pickup/Ammo_" + std::to_string(slot), true, [slot](engine::GameObject& root) {
                                body(root);
                                auto& p = root.addComponent<AmmoPickup>();
                                p.weaponNumber = slot;
                                p.ammoToAdd = slot <= kLastFirearm ? 12 : 2;
                                p.pickupSound = rigClip("pickup/ammo");
                                p.fullSound = rigClip("pickup/full");
                            }});
}

// A weapon lying in the world: placed in a level, or thrown down when the player gives it up, so it has a
// body of its own.
void weapon(int slot) {
    engine::Resources::add({"Pickup/Weapon_" + std::to_string(slot), true, [slot](engine::GameObject& root) {
                                body(root);
                                root.addComponent<engine::Rigidbody>().setMass(2.0f);
                                auto& p = root.addComponent<WeaponPickup>();
                                p.weaponNumber = slot;
                                p.pickupSound = rigClip("pickup/weapon");
                                p.fullSound = rigClip("pickup/full");
                            }});
}

}  // namespace

void registerPickupTemplates() {
    add("Pickup/Health", [](engine::GameObject& root) {
        body(root);
        auto& p = root.addComponent<HealthPickup>();
        p.healthToAdd = 25.0f;
        p.fullSound = rigClip("pickup/health");
    });
    add("Pickup/Gem", [](engine::GameObject& root) {
        body(root);
        root.addComponent<GemPickup>();
        auto& p = root.addComponent<HealthPickup>();
        p.isgem = true;
        p.pickupSound = rigClip("pickup/gem");
    });
    add("Pickup/Injection", [](engine::GameObject& root) {
        body(root);
        auto& p = root.addComponent<HealthPickup>();
        p.isInjection = true;
        p.injectionSound = rigClip("wpn/injection");
    });
    for (int slot = kFirstFirearm; slot <= kLastFirearm; ++slot) ammo(slot);
    for (int slot : kOtherAmmoSlots) ammo(slot);
    for (int slot = kFirstFirearm; slot <= kLastPickupWeapon; ++slot) weapon(slot);
    add("Pickup/TryWeapon", [](engine::GameObject& root) {
        body(root);
        root.addComponent<TryWeapon>();
    });
    add("Pickup/Food", [](engine::GameObject& root) {
        body(root);
        auto& p = root.addComponent<FoodPickup>();
        p.pickupSound = rigClip("pickup/eat");
        p.fullSound = rigClip("pickup/full");
    });
    add("Pickup/Drink", [](engine::GameObject& root) {
        body(root);
        auto& p = root.addComponent<DrinkPickup>();
        p.pickupSound = rigClip("pickup/drink");
        p.fullSound = rigClip("pickup/full");
    });
}
