#pragma once
// The mission templates "Mode1/Level_1" .. "Mode4/Level_21": one parametric builder over the tables of
// content/data/Missions.h.

#include <string>

namespace mission_content {

// "Mode<folder + 1>/Level_<n>" for folder 0..3 and n 1..21.
std::string missionTemplatePath(int folder, int n);
void registerMissionTemplates();

}  // namespace mission_content
