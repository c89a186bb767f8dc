#include "content/world/PickupContent.h"

#include <string>

#include "content/rig/RigAssets.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/AmmoPickup.h"
#include "player/DrinkPickup.h"
#include "player/FoodPickup.h"
#include "player/GemPickup.h"
#include "player/HealthPickup.h"

namespace {

constexpr int kFirstFirearm = 1;
constexpr int kLastFirearm = 10;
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
