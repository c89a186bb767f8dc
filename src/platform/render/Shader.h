#pragma once
// A shader is a name and the properties its materials start with. Content registers the game's shaders;
// find() of an unregistered name gives nullptr (callers fall back, e.g. an effect passes the picture
// through). A few built-in names are always there.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader {
  public:
    // Registers (or replaces) a shader with its property names ("_Color", "_MainTex", ...).
    static Shader& add(std::string name, std::vector<std::string> properties, bool supported = true);
    // A registered or built-in shader ("Standard", "Unlit/Texture", "Particles/Additive", "UI/Default").
    static Shader* find(std::string_view name);

    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::string>& properties() const { return properties_; }
    bool isSupported() const { return supported_; }

  private:
    Shader() = default;
    friend struct ShaderStore;

    std::string name_;
    std::vector<std::string> properties_;
    bool supported_ = true;
};

}  // namespace engine
