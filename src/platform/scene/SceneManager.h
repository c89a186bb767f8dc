#pragma once
// Scenes by name. A scene is a builder in content/ that creates its objects with their editor values.
// Loading a scene (single mode) takes effect at the end of the frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void()>;
    // Registers a scene for the whole process (content does this once at start-up).
    static void addScene(std::string name, Builder builder);
    static bool hasScene(std::string_view name);
    static std::vector<std::string> sceneNames();

    // Requests a single-scene load at the end of this frame; the last request of a frame wins.
    static void loadScene(std::string_view name);
    static void reloadActiveScene();
    static const std::string& activeSceneName();
    // Called once per scene change, after the new scene was built and woken.
    static void onSceneLoaded(std::function<void(const std::string&)> listener);
};

}  // namespace engine
