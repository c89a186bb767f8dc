/*
 * Start arms the launch flag and the first Update spends it, so force and torque are written once
 * and later changes to speed or torqueSpeed have no effect.
 */
#include "player/RPGScript.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

void RPGScript::Start() {
    myTransform = &transform();
    constantForce = getComponent<engine::ConstantForce>();
    if (!constantForce)
        engine::Log::error("RPGScript on {0}: no ConstantForce on the object", gameObject().name());
    launch = true;
}

void RPGScript::Update() {
    if (!launch) return;
    launch = false;
    if (!constantForce) return;
    constantForce->relativeForce = engine::Vector3::forward() * speed;
    constantForce->relativeTorque = {0.0f, 0.0f, torqueSpeed};
}
