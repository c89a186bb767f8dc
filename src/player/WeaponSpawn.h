#pragma once
// Puts a weapon pickup in place, and a new one a set time after the last was taken.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

class WeaponSpawn : public engine::Component {
  public:
    const engine::ObjectTemplate* gunTemplate = nullptr;
    float spawnTime = 30.0f;

    engine::Ref<engine::GameObject> gunInstance;
    float timeLeft = 0.0f;

    void Start() override;
    void Update() override;
};
