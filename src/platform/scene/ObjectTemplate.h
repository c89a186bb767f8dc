#pragma once
// Object templates ("prefabs"): a path and a builder that creates an object tree with its editor values.
// Resources by path are a lookup table over the registered templates; a missing path returns nullptr.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

struct ObjectTemplate {
    std::string path;    // "NPCS/Raptor", "Assets/DINOISLAND", or a content-only name
    bool active = true;  // the authored active state of the root
    // Fills the freshly created root (named after the last path segment): components, children, values.
    std::function<void(GameObject& root)> build;
};

class Resources {
  public:
    // Registers a template for the whole process (content does this once at start-up). Re-registering a
    // path replaces it.
    static const ObjectTemplate& add(ObjectTemplate t);
    static const ObjectTemplate* load(std::string_view path);
    // Counters of the memory clean-up calls, in call order ("unload" and "collect"), for tests.
    static void unloadUnusedAssets();
    static void collectGarbage();
    static const std::vector<std::string>& cleanupLog();
    static void clearCleanupLog();
};

}  // namespace engine
