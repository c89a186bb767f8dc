#pragma once
// The names of the scenes of the build. Every scene change writes one of the targets below into
// currentSceneChangeDetails::sceneName and then loads Loading; a content test checks that each target
// is registered, since a name that is not a scene would leave the game in the loading scene.

#include <array>
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view Startup = "Startup";  // the first scene of the build
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view GameUI = "GameUI";      // the main menu
inline constexpr std::string_view GamePlay = "GamePlay";  // the missions

// Every name the game writes into currentSceneChangeDetails::sceneName.
inline constexpr std::array<std::string_view, 2> SceneChangeTargets = {GameUI, GamePlay};

}  // namespace SceneNames
