#pragma once
// Lets the player carry physics objects: holding use grabs a body in reach, a fire press throws it along
// the aim, releasing use or leaving reach drops it. While a body is held the walker's holdingObject is on
// (the weapon is lowered and nothing is used); this component is its only writer.

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class CameraControl;

class DragRigidbody : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kHoldDelay =
        0.3f;  // use must stay down this long after its last press and release
    static constexpr float kReachSlack = 1.4f;  // a held body farther than this times the reach is let go

    // ---- editor-set ----------------------------------------------------------------------------------
    float reachDistance = 2.5f;
    float spring = 75.0f;
    float damper = 1.0f;
    float drag = 10.0f;
    float angularDrag = 5.0f;
    float distance = 0.2f;  // the spring's slack
    float throwForce = 7.0f;
    int layersToDrag = 1;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody> heldBody;
    engine::Ref<engine::GameObject>
        dragger;  // the kinematic holder the body hangs from, made on the first grab
    engine::Ref<engine::SpringJoint> springJoint;
    float grabDistance = 0.0f;  // how far along the aim the holder stays
    float oldDrag = 0.0f;
    float oldAngularDrag = 0.0f;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<InputControl> InputComponent;

    // Lets the held body go: the walker's holdingObject off, its dropTime noted, the spring freed.
    void DropObject();

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    float reach() const;
    void tryGrab(const engine::Transform& view);
    void grab(engine::Rigidbody& body, engine::Vector3 point, float along);
    void throwBody(engine::Rigidbody& body, engine::Vector3 aim);
    bool waitForRelease_ = false;
    bool fireHeld_ =
        false;  // fire was held last frame  // after a throw, nothing is grabbed until use is let go
};
