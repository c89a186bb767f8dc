#pragma once
// The HUD's touch controls that feed the input layer: the joystick and the track-pad turn drags into the
// movement and look axes, and the held buttons feed the named buttons. The play-through driver and tests
// operate them the way a finger would.

#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

// A virtual stick: a drag of up to `radius` pixels from its centre sets both axes, -1..1; releasing it
// centres them.
class HudJoystick : public engine::Component {
  public:
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    float radius = 100.0f;  // pixels of drag for a full deflection

    void drag(engine::Vector2 offsetPixels);
    void release();
    engine::Vector2 deflection() const { return deflection_; }

    void OnDisable() override;

  private:
    engine::Vector2 deflection_;
};

// A look pad: each drag gives this frame's look axes, pixels × `pixelsToAxis`; no drag, no look.
class HudTrackPad : public engine::Component {
  public:
    std::string axisX = "Joystick Look X";
    std::string axisY = "Joystick Look Y";
    float pixelsToAxis = 0.02f;

    void drag(engine::Vector2 deltaPixels);

    void LateUpdate() override;

  private:
    bool draggedThisFrame_ = false;
    bool fed_ = false;
};

// A button held by the finger: pointer down holds the named input button, pointer up releases it.
class HudHoldButton : public engine::Component {
  public:
    std::string buttonName;

    void press();
    void release();

    void OnDisable() override;

  private:
    bool held_ = false;
};
