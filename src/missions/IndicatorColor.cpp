/*
 * Gives an object, its children and its indicator panel one colour. ChangeColor paints the
 * renderers at once and leaves the panel to the ColorPanel routine, since the panel may not exist
 * yet.
 */
#include "missions/IndicatorColor.h"

#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTarget.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

void IndicatorColor::Start() {
    ChangeColor(Color, RandomColor, ChangeGameobjectColor, ChangeChildrenColor);
}

void IndicatorColor::ChangeColor(engine::Color colour, bool random, bool changeObject, bool changeChildren) {
    if (random) {
        const float r = engine::Random::value();
        const float g = engine::Random::value();
        const float b = engine::Random::value();
        colour = engine::Color(r, g, b, 1.0f);
    }
    // Stored after the random pick, so the field holds the colour really used.
    Color = colour;
    if (changeObject)
        if (auto* r = getComponent<engine::Renderer>()) r->material()->setColor(colour);
    if (changeChildren)
        for (engine::Renderer* r : gameObject().getComponentsInChildren<engine::Renderer>(true))
            r->material()->setColor(colour);
    if (getComponent<IndicatorTarget>()) startRoutine(ColorPanel(colour));
}

engine::Routine IndicatorColor::ColorPanel(engine::Color colour) {
    IndicatorTarget* target = getComponent<IndicatorTarget>();
    while (target && !target->indicatorPanel()) {
        co_await engine::NextFrame{};
        // Fetched again after each frame, because the component may have gone during the wait; the
        // routine then ends without painting.
        target = getComponent<IndicatorTarget>();
    }
    if (!target) co_return;
    for (engine::Graphic* g :
         target->indicatorPanel()->gameObject().getComponentsInChildren<engine::Graphic>(true))
        g->setColor(colour);
}
