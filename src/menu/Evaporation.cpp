/*
 * Shows a short-lived notice by copying a template, writing the text into the copy's own
 * Evaporation component and scheduling the copy's removal.
 */
#include "menu/Evaporation.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

void Evaporation::ShowCopy(const engine::ObjectTemplate* evaporationTemplate, const std::string& text) {
    if (evaporationTemplate == nullptr) return;
    engine::GameObject* copy = engine::Engine::get().instantiate(*evaporationTemplate);
    if (copy == nullptr) return;
    auto* notice = copy->getComponent<Evaporation>();
    if (notice != nullptr && notice->EvaporationText) {
        notice->EvaporationText->setText(text);
    } else {
        engine::Log::error("The notice template has no Evaporation text; \"{0}\" is not shown", text);
    }
    // Also reached when the text could not be written, so that copy goes too.
    engine::destroy(*copy, kShownSeconds);
}
