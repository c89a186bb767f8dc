/*
 * Registers the lower layer's resets on each call, but adds its own start hook once, because a
 * function-local static is initialised only on the first call.
 */
#include "sceneflow/SceneFlowResets.h"

#include "platform/scene/Engine.h"
#include "sceneflow/loadingHandler.h"
#include "services/ServicesResets.h"

void registerSceneFlowResets() {
    registerServicesResets();
    static const bool registered = [] {
        engine::Engine::addStartHook(&loadingHandler::resetToStartValues);
        return true;
    }();
    (void)registered;
}
