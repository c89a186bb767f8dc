#pragma once
// A patrol route: the children of its node, in child order.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

class WaypointGroup : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    engine::Transform* myTransform = nullptr;
    bool drawWaypoints = true;  // editor drawing only

    // The index of a waypoint in wayPoints, or -1.
    int indexOf(const engine::GameObject* waypoint) const;
    // Fills wayPoints from the children (Start does it; builders and tests may call it earlier).
    void collect();

    void Start() override;
};
