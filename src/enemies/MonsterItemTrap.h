#pragma once
// A usable object that reveals the listed hidden enemies each time the player uses it ("ActivateObject").

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MonsterItemTrap : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    void ActivateObject();

    void Awake() override;
    void Start() override;
};
