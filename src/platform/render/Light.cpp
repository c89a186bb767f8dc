/*
 * Finds lights through the engine's object search, and filters that same result when only one type
 * is wanted.
 */
#include "platform/render/Light.h"

#include "platform/scene/Engine.h"

namespace engine {

std::vector<Light*> Light::getLights() {
    return Engine::get().findObjectsOfType<Light>();
}

std::vector<Light*> Light::getLights(LightType type) {
    std::vector<Light*> out;
    for (Light* l : getLights()) {
        if (l->type == type) out.push_back(l);
    }
    return out;
}

}  // namespace engine
