#pragma once
// The target indicators' content: the default indicator panel ("UI/IndicatorPanel": a marker and an
// edge arrow) and the viewer on the player's camera.

#include <string_view>

namespace engine {
class Camera;
}

inline constexpr std::string_view kIndicatorPanelPath = "UI/IndicatorPanel";

void registerIndicatorTemplates();
// Puts the scene's indicator viewer on the player's camera, with the default panel.
void addIndicatorViewer(engine::Camera& camera);
