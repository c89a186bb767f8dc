#pragma once
// Rigid bodies: a dynamic body is moved by the simulation and writes its pose back to its transform after
// each step; a kinematic body follows its transform (code, animation or a navigation agent moves it) and
// pushes dynamic bodies out of its way. The colliders on its object and below it (down to the next body)
// are its shape. A dynamic body parented under a kinematic one rides it: the parent's move carries it once,
// and its velocity reads relative to the parent. Also: ConstantForce (a force applied every step) and
// SpringJoint.

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

// How a force argument is applied:
//   Force          continuous, mass-dependent: v += F / m * step, over the next step
//   Acceleration   continuous, mass-independent: v += a * step
//   Impulse        instant, mass-dependent: v += J / m
//   VelocityChange instant, mass-independent: v += dv
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Recorded only: a headless run draws nothing between steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // ---- editor values
    float mass() const { return mass_; }
    void setMass(float m);                // clamped to at least 1e-7
    float drag() const { return drag_; }  // v *= max(0, 1 - drag * step) each step
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool value);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    int constraints() const { return constraints_; }
    void setConstraints(int c);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
    void setFreezeRotation(bool value);
    float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s, 7 by default
    void setMaxAngularVelocity(float w);

    // ---- motion
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(const Vector3& w);
    // The body's pose (its object's world pose); setting it teleports the body and its transform.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    // Kinematic moves through the next step (velocity derived from the move, so contacts are pushed).
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& q);
    Vector3 worldCenterOfMass() const { return position(); }
    Vector3 getPointVelocity(const Vector3& worldPoint) const;

    // ---- forces (ignored by kinematic bodies)
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // A blast at `center`: strength force * (1 - d / radius) with d the distance from the centre to the
    // body (nothing beyond the radius; radius 0 means no falloff), directed from the centre lowered by
    // upwardsModifier toward the body. Applied in `mode` (an impulse by default).
    void addExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Impulse);

    // ---- sleeping
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // ---- state
    bool inWorld() const { return body_ != nullptr; }
    // The colliders that make up this body (solid parts and the triggers that ride along).
    std::vector<Collider*> attachedColliders() const;

  protected:
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;
    bool enginePart() const override { return true; }

  private:
    friend class PhysicsWorld;
    void applyLinear(const Vector3& dv);
    void applyAngular(const Vector3& dw);
    Vector3 linearFactor() const;
    Vector3 angularFactor() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    int constraints_ = RigidbodyConstraintsNone;
    float maxAngularVelocity_ = 7.0f;

    // values kept while the body is not in the world
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;

    // world bookkeeping (PhysicsWorld)
    btRigidBody* body_ = nullptr;
    btCompoundShape* compound_ = nullptr;
    std::vector<Collider*> parts_;   // colliders in the compound
    std::vector<Collider*> riders_;  // standalone colliders that follow the body (triggers, concave)
    std::uint64_t id_ = 0;
    std::size_t slot_ = 0;
    unsigned long long syncedVersion_ = 0;
    unsigned layerBits_ = 0;  // layers of its colliders, for query syncing
    bool massDirty_ = true;
    bool hasPendingMove_ = false;
    Vector3 preStepVelocity_;
};

// Applies a force and torque to the body on its object every physics step (Force mode).
class ConstantForce : public Component {
  public:
    Vector3 force;
    Vector3 relativeForce;  // in the body's local axes
    Vector3 torque;
    Vector3 relativeTorque;

  protected:
    void engineEnable() override;
    void engineDisable() override;
};

// Pulls the body's anchor toward the connected body's anchor (or a world point when there is none) once
// their distance leaves [minDistance, maxDistance]: F = spring * excess + damper * closing speed. A joint
// without a body on its object does nothing; clearing the connected body or destroying the joint releases it.
class SpringJoint : public Component {
  public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;           // local to this body
    Vector3 connectedAnchor;  // local to the connected body, or a world point without one
    // Sets connectedAnchor when the joint starts working so that both anchors meet where they are.
    bool autoConfigureConnectedAnchor = true;
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float breakForce = std::numeric_limits<float>::infinity();

    bool broken() const { return broken_; }

  protected:
    void engineEnable() override;
    void engineDisable() override;

  private:
    friend class PhysicsWorld;
    bool configured_ = false;
    bool broken_ = false;
    Rigidbody* configuredFor_ = nullptr;
};

}  // namespace engine
