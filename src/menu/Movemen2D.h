#pragma once
// A sliding decoration: along X and/or Y it grows its local coordinate by `speed` each frame (per frame,
// not per second) up to `endPos`, pauses there for `time` seconds, and jumps back to `startPos`.

#include "platform/scene/Component.h"

class Movemen2D : public engine::Component {
  public:
    // ---- editor-set ------------------------------------------------------------------------------------
    float speed = 0.0f;
    float endPos = 0.0f;
    float startPos = 0.0f;
    float time = 0.0f;  // pause at the end, seconds
    bool X = false;
    bool Y = false;

    // ---- state -----------------------------------------------------------------------------------------
    float localtime = 0.0f;  // seconds paused so far; both axes share it
    bool moving = false;     // not used

    // Puts the object at its start position on the moving axis.
    void Start() override;
    // One X step, then one Y step.
    void Update() override;

  private:
    void step(int axis);
};
