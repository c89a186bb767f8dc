/*
 * Keeps one map from name to material for the process, which get fills on demand and find only
 * reads.
 */
#include "platform/render/SharedMaterials.h"

#include <map>
#include <string>

namespace engine {

namespace {
// std::less<> lets a string_view be looked up without building a std::string.
std::map<std::string, MaterialPtr, std::less<>>& registry() {
    static std::map<std::string, MaterialPtr, std::less<>> materials;
    return materials;
}
}  // namespace

MaterialPtr SharedMaterials::get(std::string_view name, std::string_view shaderName) {
    auto& r = registry();
    // For a known name shaderName is ignored: the first caller decides the shader.
    if (auto it = r.find(name); it != r.end()) return it->second;
    MaterialPtr m = Material::create(std::string(name), shaderName);
    r.emplace(std::string(name), m);
    return m;
}

MaterialPtr SharedMaterials::find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

void SharedMaterials::clear() {
    registry().clear();
}

}  // namespace engine
