#include "enemies/SpownGrenade.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "weapons/TazmoObjectPool.h"

void SpownGrenade::OnTriggerEnter(engine::Collider& other) {
    engine::Log::error("SpownGrenade");
    engine::Log::info("{0}", other.gameObject().tag());
    if (!other.gameObject().compareTag("Hali")) return;
    if (TazmoObjectPool* pools = TazmoObjectPool::instance.get())
        pools->SpawnPooledObj(TazmoObjectPool::kBombPool, transform().position(),
                              engine::Quaternion::identity());
}

void SpownGrenade::spawnBomb(engine::Transform& trans) {
    engine::Log::error("SpownGrenade 2");
    if (TazmoObjectPool* pools = TazmoObjectPool::instance.get())
        pools->SpawnPooledObj(TazmoObjectPool::kBombPool, trans.position(), engine::Quaternion::identity());
}
