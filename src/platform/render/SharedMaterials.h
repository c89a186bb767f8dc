#pragma once
// Materials shared by name for the whole process ("mat/dino/raptor", "mat/gun/Pistol"): every template
// that uses a name gets the same material, so a change made in one scene (a skin applied in the menu)
// shows on every object that uses it, in every later scene.

#include <string_view>

#include "platform/render/Material.h"

namespace engine {

class SharedMaterials {
  public:
    // The material of that name, made with the shader on first use.
    static MaterialPtr get(std::string_view name, std::string_view shaderName = "Standard");
    // The material of that name, or nullptr when none was made.
    static MaterialPtr find(std::string_view name);
    // Forgets every shared material (tests).
    static void clear();
};

}  // namespace engine
