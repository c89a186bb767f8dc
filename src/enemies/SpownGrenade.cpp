/*
 * Drops a pooled bomb when an object tagged Hali enters the trigger or when spawnBomb is called.
 * Both paths meet in dropBomb, which uses the pool's shared instance.
 */
#include "enemies/SpownGrenade.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "weapons/TazmoObjectPool.h"

void SpownGrenade::OnTriggerEnter(engine::Collider& other) {
    engine::Log::error("SpownGrenade");
    engine::Log::info("{0}", other.gameObject().tag());
    if (other.gameObject().compareTag("Hali")) dropBomb(transform().position());
}

void SpownGrenade::spawnBomb(engine::Transform& trans) {
    engine::Log::error("SpownGrenade 2");
    // Only the position is passed on; the bomb starts with identity rotation.
    dropBomb(trans.position());
}

void SpownGrenade::dropBomb(engine::Vector3 position) {
    // With no pool, or no bomb from it, the drop is silently skipped.
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) return;
    engine::GameObject* bomb =
        pools->SpawnPooledObj(TazmoObjectPool::kBombPool, position, engine::Quaternion::identity());
    if (!bomb) return;
    // Covers every pair: two colliders here and three on the bomb make six calls.
    for (engine::Collider* mine : gameObject().getComponents<engine::Collider>())
        for (engine::Collider* its : bomb->getComponentsInChildren<engine::Collider>(true))
            engine::Physics::ignoreCollision(*mine, *its);
}
