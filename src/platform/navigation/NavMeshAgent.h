#pragma once
// A navigation agent: moves its object over the navigation mesh toward a destination, turning it toward
// the direction of travel. Code may also move the object directly (side-steps): the agent carries on from
// where the object is instead of snapping back.

#include <limits>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;

    // ---- editor values (read every frame)
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;        // the object's height above the mesh
    float speed = 3.5f;             // m/s
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // m/s^2
    float stoppingDistance = 0.0f;  // stops this far from the destination
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    bool obstacleAvoidance = true;  // steer around other agents
    int areaMask = NavMesh::AllAreas;

    // ---- travelling
    // Asks for a path to the mesh point nearest to target. It is planned in the navigation update of the
    // same frame (after the updates and routines, before animation and the late updates), whatever its
    // length, and the agent's first move that frame follows it: pathPending is true until then, and from
    // then on hasPath, pathStatus, path and remainingDistance hold. False when the agent is off the mesh or
    // the target is too far from it.
    bool setDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    // Stops moving but keeps the path; resume() goes on along it.
    void stop() { isStopped_ = true; }
    void resume() { isStopped_ = false; }
    bool isStopped() const { return isStopped_; }
    void setIsStopped(bool value) { isStopped_ = value; }
    void resetPath();
    // Moves the agent to the mesh point nearest position, dropping its path.
    bool warp(const Vector3& position);

    // ---- state
    bool isOnNavMesh() const;
    // A path toward the destination that the agent has not finished (false again once it arrived).
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Distance left along the path: 0 on arrival or without a destination, infinity while a destination
    // has no path.
    float remainingDistance() const;
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 desiredVelocity() const;
    Vector3 nextPosition() const;
    Vector3 steeringTarget() const;
    // The current path's corners from the agent's position on.
    NavMeshPath path() const;
    bool calculatePath(const Vector3& target, NavMeshPath& out) const;

  protected:
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;
    bool enginePart() const override { return true; }

  private:
    friend class NavigationWorld;
    friend struct NavigationWorld::Impl;

    Vector3 destination_;
    bool isStopped_ = false;
    bool hasDestination_ = false;
    bool registered_ = false;
    int crowdIndex_ = -1;
    unsigned int targetRef_ = 0;
    unsigned long long writtenVersion_ = 0;
    // parameters last given to the crowd
    float appliedSpeed_ = -1.0f, appliedAccel_ = -1.0f, appliedRadius_ = -1.0f, appliedHeight_ = -1.0f;
    bool appliedAvoidance_ = true;
};

}  // namespace engine
