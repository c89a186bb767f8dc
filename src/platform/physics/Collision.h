#pragma once
// What physics reports: ray and sweep hits, and the contacts of a collision event.
// Every reference here is a weak handle, so a hit or collision kept across frames reads empty once
// its collider or object is gone.

#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders. UseGlobal follows Physics::queriesHitTriggers() (true by default:
// the player's bullet ray relies on hitting triggers).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;  // the triangle of a mesh or terrain hit, else -1

    Collider* collider() const { return collider_.get(); }
    // The hit collider's attached body (its own object's or an ancestor's), or null.
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The hit collider's object.
    GameObject* gameObject() const;
    // The body's transform when there is a body, else the collider's.
    Transform* transform() const;

    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
};

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, toward the receiver (a ball landing on flat ground gets +y).
    Vector3 normal;
    float separation = 0.0f;  // negative while penetrating

    Collider* thisCollider() const { return thisCollider_.get(); }
    Collider* otherCollider() const { return otherCollider_.get(); }

    Ref<Collider> thisCollider_;
    Ref<Collider> otherCollider_;
};

// A collision event as the receiving side sees it: everything names the other party.
struct Collision {
    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }

    // Velocity of the other party relative to the receiver, taken before the step resolved the contact.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
};

}  // namespace engine
