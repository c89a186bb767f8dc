/*
 * Builds materials and keeps their values by property name. Colours, textures, floats, ints and
 * vectors live in separate maps, so one name can hold a value of several types at once. The
 * setters also add the name to declared_, which the constructor fills from the shader and
 * hasProperty() reads. The getters look only in their own map, so a property that is declared but
 * not yet set reads as the fixed fallback, not as a shader default.
 */
#include "platform/render/Material.h"

namespace engine {

Material::Material(std::string name, const Shader* shader) : name_(std::move(name)), shader_(shader) {
    // A null shader, such as a failed lookup by name, falls back here before the name and
    // properties are read from it.
    if (!shader_) shader_ = Shader::find("Standard");
    shaderName_ = shader_ ? shader_->name() : "Standard";
    if (shader_) {
        for (const auto& p : shader_->properties()) declared_.insert(p);
    }
}

MaterialPtr Material::create(std::string name, const Shader* shader) {
    return std::make_shared<Material>(std::move(name), shader);
}

MaterialPtr Material::create(std::string name, std::string_view shaderName) {
    return create(std::move(name), Shader::find(shaderName));
}

MaterialPtr Material::instantiate(const Material& source) {
    // The copy takes over values, keywords and declared names, but textures are raw pointers, so
    // both materials refer to the same texture objects.
    auto m = std::make_shared<Material>(source);
    m->name_ = source.name_ + " (Instance)";
    // Without this reset, a copy of a destroyed material would start out destroyed.
    m->destroyed_ = false;
    return m;
}

bool Material::hasProperty(std::string_view name) const {
    return declared_.find(name) != declared_.end();
}

Color Material::getColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view name, const Color& c) {
    colors_.insert_or_assign(std::string(name), c);
    declared_.emplace(name);
}

Texture* Material::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view name, Texture* t) {
    textures_.insert_or_assign(std::string(name), t);
    declared_.emplace(name);
}

float Material::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float v) {
    floats_.insert_or_assign(std::string(name), v);
    declared_.emplace(name);
}

int Material::getInt(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Material::setInt(std::string_view name, int v) {
    ints_.insert_or_assign(std::string(name), v);
    declared_.emplace(name);
}

Vector4 Material::getVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4{} : it->second;
}

void Material::setVector(std::string_view name, const Vector4& v) {
    vectors_.insert_or_assign(std::string(name), v);
    declared_.emplace(name);
}

void Material::enableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}

void Material::disableKeyword(std::string_view keyword) {
    // Erasing through the iterator avoids building a string, and a keyword that is not set is left
    // alone.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace engine
