#pragma once
// A hanging prop that drops when it is shot, caught in a blast or bumped: its body's gravity comes on
// and its sound plays, once.

#include "platform/scene/Component.h"

namespace engine {
class Transform;
}

class AppleFall : public engine::Component {
  public:
    engine::Transform* myTransform = nullptr;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Any hit makes it fall; the amount does not matter.
    void ApplyDamage(float damage);

  private:
    void Fall();
};
