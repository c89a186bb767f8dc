#pragma once
// Where the play-through driver finds the menu's and the mission's controls: the content's own paths.

#include <optional>
#include <string_view>

#include "autoplay/PlayThroughPlan.h"

// The plan for playing `mission` and then `missions` - 1 more in a row.
autoplay::PlayThroughPlan playThroughPlan(const autoplay::MissionChoice& mission, int missions);

// "forest:3", "desert:free", "iceage:20": a mode name and a mission number (1..20) or "free".
std::optional<autoplay::MissionChoice> parseMissionChoice(std::string_view text);
