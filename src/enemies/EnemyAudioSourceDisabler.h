#pragma once
// Mutes or unmutes every enemy (the pause panel's sound toggle).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AI;

class EnemyAudioSourceDisabler : public engine::Component {
  public:
    std::vector<engine::Ref<AI>> Enemies;

    void TurnEnemiesAudioSourcesOnOff(bool state);
    void Awake() override;
};
