#pragma once
// A leg of a friendly guide's walk: while the player stands in the volume the guide goes to
// movePosition, and on arrival it turns to face the player; the next leg's trigger is shown.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class AI;

class MoveTrigger : public engine::Component {
  public:
    engine::Ref<AI> npcToMove;
    engine::Ref<engine::GameObject> movePosition;
    bool runToGoal = false;
    engine::Ref<MoveTrigger> nextMoveTrigger;
    bool isStartingTrigger = false;
    std::vector<engine::AudioClip*> followSnds;
    float followVol = 0.7f;
    bool moved = false;
    bool rotated = false;

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

  private:
    bool warned_ = false;
};
