#pragma once
// On the child of each pooled bullet mark: keeps the mark for markDuration seconds, fades it out, and
// returns its holder to the pool.

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class FadeOutDecals : public engine::Component {
  public:
    int markDuration = 10;  // seconds fully visible
    float startTime = 0.0f;
    engine::Ref<engine::Renderer> RendererComponent;
    engine::Color tempColor = engine::Color::white();
    engine::Ref<engine::GameObject> parentObj;  // the pooled holder
    int poolIndex = -1;                         // the pool the holder belongs to, set on hand-out

    void InitializeDecal();

    void Awake() override;
    void Update() override;
};
