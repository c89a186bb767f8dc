#pragma once
// A rocket prop's one-shot push: on its first frame the object's constant force drives it forward and
// spins it about its own axis.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class Collider;
class ConstantForce;
class GameObject;
class Transform;
}  // namespace engine

class RPGScript : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float speed = 0.0f;
    float torqueSpeed = 0.0f;
    // Set in the editor, not used by the push.
    engine::Ref<engine::GameObject> explosiveObject;
    engine::Ref<engine::Collider> hitCollider;
    engine::AudioClip* audioClip = nullptr;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<engine::ConstantForce> constantForce;
    bool launch = false;
    engine::Transform* myTransform = nullptr;

    void Start() override;
    void Update() override;
};
