#pragma once
// A homing rocket: it flies along its nose, turning toward the player a few degrees each physics step,
// and bursts on the first thing it hits, hurting the player when that is what it hit.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
struct ObjectTemplate;
}  // namespace engine
class RocketSound;

class RocketController : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody> rocketRigidbody;
    float turn = 0.0f;            // degrees per physics step
    float rocketVelocity = 0.0f;  // metres per second
    const engine::ObjectTemplate* Explositin = nullptr;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> rocketTraget;  // the player
    engine::Ref<RocketSound> Sound;                // the launcher's sounds, set at launch

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    bool burst_ = false;  // only the first collision counts
};
