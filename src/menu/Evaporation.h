#pragma once
// The notice template of too few coins or gems: the skin shops create a copy, write its text and remove it
// two seconds later.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class Evaporation : public engine::Component {
  public:
    static constexpr float kShownSeconds = 2.0f;  // how long a copy stays

    engine::Ref<engine::Text> EvaporationText;

    // A copy of the template with this text, removed after kShownSeconds; nothing without a template.
    static void ShowCopy(const engine::ObjectTemplate* evaporationTemplate, const std::string& text);
};
