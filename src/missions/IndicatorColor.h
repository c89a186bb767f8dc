#pragma once
// Colours a dinosaur's indicator (and, if asked, the dinosaur itself) with a set or a random colour.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class IndicatorColor : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::Color Color = engine::Color::white();
    bool RandomColor = false;
    bool ChangeGameobjectColor = false;
    bool ChangeChildrenColor = false;

    void Start() override;

    void ChangeColor(engine::Color colour, bool random, bool changeObject, bool changeChildren);

  private:
    // Waits for the indicator's panel, then tints every graphic under it.
    engine::Routine ColorPanel(engine::Color colour);
};
