#include "player/PickupLinks.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "weapons/ArrowObject.h"
#include "weapons/FadeOutDecals.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

namespace PickupLinks {

namespace {
CameraControl* rig() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->getComponent<CameraControl>() : nullptr;
}
}  // namespace

FPSPlayer* player() {
    CameraControl* r = rig();
    return r && r->playerObj ? r->playerObj->getComponent<FPSPlayer>() : nullptr;
}

PlayerWeapons* arsenal() {
    CameraControl* r = rig();
    if (!r) return nullptr;
    if (r->PlayerWeaponsComponent) return r->PlayerWeaponsComponent.get();
    return r->weaponObj ? r->weaponObj->getComponentInChildren<PlayerWeapons>(true) : nullptr;
}

WeaponBehavior* weaponNumbered(PlayerWeapons* weapons, int weaponNumber) {
    if (!weapons) return nullptr;
    for (const auto& w : weapons->weaponOrder) {
        auto* behavior = w ? w->getComponent<WeaponBehavior>() : nullptr;
        if (behavior && behavior->weaponNumber == weaponNumber) return behavior;
    }
    return nullptr;
}

void ignorePlayer(engine::GameObject& pickup) {
    CameraControl* r = rig();
    if (!r || !r->playerObj || !r->playerObj->activeInHierarchy()) return;
    std::vector<engine::Collider*> body = r->playerObj->getComponents<engine::Collider>();
    for (engine::Collider* mine : pickup.getComponentsInChildren<engine::Collider>(true))
        for (engine::Collider* theirs : body) engine::Physics::ignoreCollision(*mine, *theirs);
}

void playSound(engine::AudioClip* clip, engine::Vector3 at, float volume) {
    if (clip) PlayAudioAtPos::PlayClipAt(clip, at, volume, 1.0f, 1.0f, 1.0f, 500.0f);
}

void FreePooledObjects(engine::GameObject& pickup) {
    ArrowObject::DropStuckArrows(pickup);
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) return;
    for (FadeOutDecals* mark : pickup.getComponentsInChildren<FadeOutDecals>(true)) {
        engine::GameObject* holder = mark->parentObj ? mark->parentObj.get() : &mark->gameObject();
        if (mark->poolIndex >= 0) pools->RecyclePooledObj(mark->poolIndex, holder);
    }
}

void restoreHealth(FPSPlayer& player, float amount) {
    const float missing = std::max(0.0f, player.maximumHitPoints - player.hitPoints);
    player.HealPlayer(std::min(amount, missing), false, true);
}

void removePickup(engine::GameObject& pickup) {
    FreePooledObjects(pickup);
    engine::destroy(pickup);
}

void answerPickUp(engine::Component& pickup, std::function<void(engine::GameObject* user)> handler) {
    pickup.answerMessage("PickUpItem", [handler = std::move(handler)](const engine::MessageArg& arg) {
        auto* const* user = std::any_cast<engine::GameObject*>(&arg);
        handler(user ? *user : nullptr);
    });
}

}  // namespace PickupLinks
