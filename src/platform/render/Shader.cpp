/*
 * Keeps one process-wide list of shaders and looks them up by exact name. The list is built on
 * first use with the built-in entries already in it, and registration and look-up both go through
 * it, so built-in and content shaders are found the same way. No entry is removed, and each is
 * held through its own pointer, so a Shader's address stays valid while the list grows.
 */
#include "platform/render/Shader.h"

#include <deque>
#include <memory>

namespace engine {

struct ShaderStore {
    static std::deque<std::unique_ptr<Shader>>& all() {
        static std::deque<std::unique_ptr<Shader>> store = builtIns();
        return store;
    }
    static std::unique_ptr<Shader> make(std::string name, std::vector<std::string> props, bool supported) {
        // The constructor is private and open to this struct as a friend; std::make_unique could
        // not reach it.
        auto s = std::unique_ptr<Shader>(new Shader());
        s->name_ = std::move(name);
        s->properties_ = std::move(props);
        s->supported_ = supported;
        return s;
    }
    static std::deque<std::unique_ptr<Shader>> builtIns() {
        std::deque<std::unique_ptr<Shader>> d;
        d.push_back(make(
            "Standard",
            {"_Color", "_MainTex", "_Glossiness", "_Metallic", "_BumpMap", "_EmissionColor", "_EmissionMap"},
            true));
        d.push_back(make("Unlit/Texture", {"_MainTex"}, true));
        d.push_back(make("Unlit/Color", {"_Color"}, true));
        d.push_back(make("Particles/Additive", {"_TintColor", "_MainTex"}, true));
        d.push_back(make("Particles/Alpha Blended", {"_TintColor", "_MainTex"}, true));
        d.push_back(make("UI/Default", {"_Color", "_MainTex"}, true));
        d.push_back(make("Skybox/Procedural", {"_SkyTint", "_GroundColor", "_Exposure"}, true));
        return d;
    }
};

Shader& Shader::add(std::string name, std::vector<std::string> properties, bool supported) {
    auto& all = ShaderStore::all();
    // A known name is rewritten in place, so pointers from an earlier find see the new properties.
    // Adding "Unlit/Color" again changes the built-in entry itself.
    for (auto& s : all) {
        if (s->name_ == name) {
            s->properties_ = std::move(properties);
            s->supported_ = supported;
            return *s;
        }
    }
    all.push_back(ShaderStore::make(std::move(name), std::move(properties), supported));
    return *all.back();
}

Shader* Shader::find(std::string_view name) {
    for (auto& s : ShaderStore::all()) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

}  // namespace engine
