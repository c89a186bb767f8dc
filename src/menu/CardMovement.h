#pragma once
// A reward card's flight to the header once every card is turned: straight toward its target at a fixed
// speed, then it hides. It remembers where it was first placed and goes back there when reset.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class CardMovement : public engine::Component {
  public:
    static constexpr float kArrivedDistance = 0.001f;

    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Vector3 targetLocation;
    float moveMentSpeed = 100.0f;  // units per second
    float minScale = 0.4f;         // not used in the flight
    float sclaeSpeed = 0.1f;       // not used in the flight
    bool scale = true;

    // ---- state -----------------------------------------------------------------------------------------
    bool startMovement = false;
    engine::Vector3 oldPos;  // the first local position

    void OnEnable() override;  // remembers the first local position (once) and returns to it
    void Update() override;    // the flight

    void StartMovement() { startMovement = true; }
    // Back at the first position, scale 1, stopped and hidden.
    void ResetPosition();
    void SetTarget(const engine::Vector3& target) { targetLocation = target; }
    void RefreshPos();

  private:
    bool rememberedPosition_ = false;
};
