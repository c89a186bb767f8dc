#pragma once
// Lets the player carry physics objects: holding use grabs a body in reach, a fire press throws it along
// the aim, releasing use or leaving reach drops it.

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class DragRigidbody : public engine::Component {
  public:
    // ---- editor-set ----------------------------------------------------------------------------------
    float reachDistance = 2.5f;
    float spring = 75.0f;
    float damper = 1.0f;
    float drag = 10.0f;
    float angularDrag = 5.0f;
    float distance = 0.2f;
    float throwForce = 7.0f;
    int layersToDrag = 1;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody> heldBody;
    float oldDrag = 0.0f;
    float oldAngularDrag = 0.0f;
};
