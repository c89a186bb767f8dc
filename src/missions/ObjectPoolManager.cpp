/*
 * Hands out popups by scanning a pool for its first inactive object; taking one marks nothing, so
 * the caller has to activate it before asking again.
 */
#include "missions/ObjectPoolManager.h"

engine::Ref<ObjectPoolManager> ObjectPoolManager::objectPoolManager;

void ObjectPoolManager::Awake() {
    objectPoolManager = this;
}

// Skips empty references. With items active, inactive, inactive it returns the second.
engine::GameObject* ObjectPoolManager::firstFree(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& item : list) {
        if (engine::GameObject* go = item.get(); go && !go->activeSelf()) return go;
    }
    return nullptr;
}

engine::GameObject* ObjectPoolManager::getuiDamageTextPoolObject() {
    return firstFree(uiDamageTextPoolObject);
}
engine::GameObject* ObjectPoolManager::getuiKillTextPoolObject() {
    return firstFree(uiKillTextPoolObject);
}
engine::GameObject* ObjectPoolManager::getuiHeadshotImagePoolObject() {
    return firstFree(uiHeadshotImagePoolObject);
}
engine::GameObject* ObjectPoolManager::getuiBodyshotImagePoolObject() {
    return firstFree(uiBodyshotImagePoolObject);
}
