#pragma once
// Surface settings of a renderer: colours, textures, floats, vectors and ints by property name, and
// keywords. Materials are shared by value of a shared_ptr: renderers hold them, a per-instance copy is a
// new Material. Headless, nothing is drawn; every value set can be read back.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class HideFlags { None = 0, HideAndDontSave = 61 };

class Material {
  public:
    // A material of a shader (by object or by name; an unknown name gives the "Standard" properties).
    static MaterialPtr create(std::string name, const Shader* shader);
    static MaterialPtr create(std::string name, std::string_view shaderName = "Standard");
    // A copy with the same values, named "<name> (Instance)" (what a renderer's own material is).
    static MaterialPtr instantiate(const Material& source);

    explicit Material(std::string name, const Shader* shader);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const Shader* shader() const { return shader_; }
    const std::string& shaderName() const { return shaderName_; }
    HideFlags hideFlags = HideFlags::None;
    int renderQueue = 2000;

    // ---- properties ------------------------------------------------------------------------------
    // Declared by the shader, or set at least once.
    bool hasProperty(std::string_view name) const;
    Color getColor(std::string_view name) const;  // unset: white
    void setColor(std::string_view name, const Color& c);
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { setColor("_Color", c); }
    Texture* getTexture(std::string_view name) const;
    void setTexture(std::string_view name, Texture* t);
    Texture* mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(Texture* t) { setTexture("_MainTex", t); }
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    int getInt(std::string_view name) const;
    void setInt(std::string_view name, int v);
    Vector4 getVector(std::string_view name) const;
    void setVector(std::string_view name, const Vector4& v);

    // ---- keywords --------------------------------------------------------------------------------------
    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;

    // ---- lifetime ------------------------------------------------------------------------------------
    // Destroying a material marks it; holders may still read it (they should drop it).
    void destroy() { destroyed_ = true; }
    bool isDestroyed() const { return destroyed_; }

  private:
    std::string name_;
    const Shader* shader_ = nullptr;
    std::string shaderName_;
    std::set<std::string, std::less<>> declared_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Texture*, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::set<std::string, std::less<>> keywords_;
    bool destroyed_ = false;
};

}  // namespace engine
