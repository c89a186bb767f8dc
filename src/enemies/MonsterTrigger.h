#pragma once
// An ambush: the listed enemies stay hidden until the player enters the volume (once).

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MonsterTrigger : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
