/*
 * Builds the pooled copies in Start and hands them out by a rotating index per pool. Awake claims
 * the static instance, so callers can reach it before Start, but Start fills nothing until it has
 * found the player's collider. SpawnPooledObj places a copy, moves the turn on and activates it;
 * RecyclePooledObj checks membership, then parks the copy and switches it off. makeCopy serves
 * both the first filling and the replacement of destroyed copies.
 */
#include "weapons/TazmoObjectPool.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"

engine::Ref<TazmoObjectPool> TazmoObjectPool::instance;

void TazmoObjectPool::Awake() {
    instance = this;
    myTransform = &transform();
}

void TazmoObjectPool::Start() {
    myTransform = &transform();
    engine::Collider* capsule = nullptr;
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>()) {
            if (const FPSRigidBodyWalker* walker = rig->FPSWalkerComponent.get()) {
                capsule = walker->getComponent<engine::Collider>();
            } else if (const engine::GameObject* player = rig->playerObj.get()) {
                // The rig fills its references when it starts; the walker may not have been found yet.
                if (const FPSRigidBodyWalker* w = player->getComponent<FPSRigidBodyWalker>())
                    capsule = w->getComponent<engine::Collider>();
            }
        }
    }
    // Without the collider the whole filling is given up, also for pools that do not ignore the
    // player, and a later spawn then reports an empty pool.
    if (!capsule) {
        engine::Log::error(
            "TazmoObjectPool: the main camera carries no camera rig with a walker; no pool is filled");
        return;
    }
    FPSWalkerCapsule = capsule;

    for (auto& pool : objRegistry) {
        for (int i = 0; i < pool.poolSize; ++i) {
            engine::GameObject* copy = makeCopy(pool);
            // The first failed copy ends the filling of this pool, so later code counts pooledObjs
            // and does not rely on poolSize.
            if (!copy) break;
            pool.pooledObjs.emplace_back(copy);
        }
    }
}

engine::GameObject* TazmoObjectPool::makeCopy(MultiDimensionalPool& pool) {
    if (!pool.poolTemplate) return nullptr;
    engine::GameObject* copy =
        engine::instantiate(*pool.poolTemplate, myTransform->position(), myTransform->rotation());
    if (!copy) return nullptr;
    // Done here and not in Start, so that a replacement made during play ignores the player just
    // as the first copies do.
    if (pool.ignorePlayerCollision) {
        engine::Collider* own = copy->getComponent<engine::Collider>();
        engine::Collider* body = FPSWalkerCapsule.get();
        if (own && body) engine::Physics::ignoreCollision(*own, *body, true);
    }
    copy->setActive(false);
    copy->transform().setParent(myTransform);
    return copy;
}

bool TazmoObjectPool::validIndex(int objRegIndex, const char* caller) const {
    if (objRegIndex < 0 || objRegIndex >= static_cast<int>(objRegistry.size())) {
        engine::Log::error("TazmoObjectPool.{0}: pool index {1} is outside the registry ({2} entries)",
                           caller, objRegIndex, static_cast<int>(objRegistry.size()));
        return false;
    }
    return true;
}

engine::GameObject* TazmoObjectPool::SpawnPooledObj(int objRegIndex, engine::Vector3 spawnPosition,
                                                    engine::Quaternion spawnRotation) {
    if (!validIndex(objRegIndex, "SpawnPooledObj")) return nullptr;
    MultiDimensionalPool& pool = objRegistry[static_cast<std::size_t>(objRegIndex)];
    const int count = static_cast<int>(pool.pooledObjs.size());
    if (count == 0) {
        engine::Log::error("TazmoObjectPool.SpawnPooledObj: pool {0} is empty", objRegIndex);
        return nullptr;
    }
    // nextActive can be set from outside; a value beyond the copies starts again at the first one.
    if (pool.nextActive < 0 || pool.nextActive >= count) pool.nextActive = 0;

    // This is a reference to the entry itself, so assigning the fresh copy below replaces the
    // destroyed one in the pool.
    engine::Ref<engine::GameObject>& slot = pool.pooledObjs[static_cast<std::size_t>(pool.nextActive)];
    if (!slot || slot->isDestroyed()) {
        // The copy went with an object it had been parented to (a mark on a destroyed prop): replace it so
        // the pool keeps its size.
        engine::Log::warning(
            "TazmoObjectPool.SpawnPooledObj: object {0} of pool {1} was destroyed; making a new copy",
            pool.nextActive, objRegIndex);
        engine::GameObject* fresh = makeCopy(pool);
        if (!fresh) {
            engine::Log::error(
                "TazmoObjectPool.SpawnPooledObj: pool {0} has no template to replace object {1}", objRegIndex,
                pool.nextActive);
            return nullptr;
        }
        slot = fresh;
    }
    engine::GameObject& obj = *slot;
    // The pose is set before activation, so an idle copy wakes at its new place and not at its old
    // one.
    obj.transform().setPositionAndRotation(spawnPosition, spawnRotation);
    // The turn moves on only when a copy is really handed out. A pool of three goes 0, 1, 2 and
    // back to 0.
    pool.nextActive = pool.nextActive + 1 >= count ? 0 : pool.nextActive + 1;
    obj.setActive(true);
    return &obj;
}

engine::GameObject* TazmoObjectPool::RecyclePooledObj(int objRegIndex, engine::GameObject* obj) {
    if (!validIndex(objRegIndex, "RecyclePooledObj")) return nullptr;
    MultiDimensionalPool& pool = objRegistry[static_cast<std::size_t>(objRegIndex)];
    if (!obj) {
        engine::Log::error("TazmoObjectPool.RecyclePooledObj: no object given for pool {0}", objRegIndex);
        return nullptr;
    }
    // The search by identity keeps an object of another pool from being parked and switched off
    // here.
    for (const auto& ref : pool.pooledObjs) {
        if (ref.get() == obj) {
            obj->transform().setParent(myTransform);
            obj->setActive(false);
            return obj;
        }
    }
    engine::Log::error("TazmoObjectPool.RecyclePooledObj: {0} is not in pool {1}", obj->name(), objRegIndex);
    return nullptr;
}
