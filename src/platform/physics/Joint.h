#pragma once
// Joints on Bullet's constraints, for ragdolls and hinged props: a joint on an object with a Rigidbody
// holds that body to its connected body (or, without one, to the point in the world where it was when the
// joint started working). The two bodies of a joint do not collide with each other.
//
//   HingeJoint       turns about one axis, optionally within limits (a knee, a door, a jaw);
//   CharacterJoint   twists about its axis and swings within a cone around it (a neck, a spine, a tail).
//
// Anchors and axes are in the local space of the joint's object. A joint whose constraint takes more than
// breakForce breaks for good (broken() turns true). Joints start working when both bodies are in the
// world, and are rebuilt when one of them leaves and comes back.

#include <limits>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// An angle range in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

class Joint : public Component {
  public:
    ~Joint() override;

    // ---- editor values (read when the joint starts working)
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;                   // local to this object
    Vector3 axis = Vector3(1, 0, 0);  // local to this object
    float breakForce = std::numeric_limits<float>::infinity();

    bool broken() const { return broken_; }
    // Whether the constraint is in the world now.
    bool active() const { return constraint_ != nullptr; }

  protected:
    Joint() = default;
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;
    bool enginePart() const override { return true; }
    btTypedConstraint* constraint() const { return constraint_; }

  private:
    friend class PhysicsWorld;
    bool broken_ = false;
    btTypedConstraint* constraint_ = nullptr;  // owned by the world
    Rigidbody* builtFor_ = nullptr;            // the bodies it was built between
    Rigidbody* builtTo_ = nullptr;
    bool registered_ = false;
};

class HingeJoint : public Joint {
  public:
    bool useLimits = false;
    JointLimits limits;  // degrees about the axis, from the pose where the joint started

    // The angle about the axis from that pose, degrees (0 while not working).
    float angle() const;
};

// The twist about `axis` is held within [lowTwistLimit, highTwistLimit] and the swing of the axis within
// swing1Limit (toward swingAxis) and swing2Limit (toward axis x swingAxis), all in degrees.
class CharacterJoint : public Joint {
  public:
    Vector3 swingAxis = Vector3(0, 1, 0);
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
};

}  // namespace engine
