#pragma once
// Pulses one blend shape of a mesh on a timer (a blink): the weight rises to its maximum and falls back.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class BlendShapeTrigger : public engine::Component {
  public:
    std::string title = "New Blend Shape Trigger";
    engine::Ref<engine::SkinnedMeshRenderer> targetMesh;  // its own mesh when empty
    int shapeIndex = 1;
    int shapeMinWeight = 0;
    int shapeMaxWeight = 100;
    bool useTimer = false;
    bool useTimerVariation = false;
    float shapeTimer = 3.0f;
    float blendSpeed = 1600.0f;
    bool blend = false;

    void BlendA(bool repeat);
    void BlendB(bool repeat);
    engine::Routine BlendTimerA();
    engine::Routine BlendTimerB();

    void Awake() override;
    void Update() override;
};
