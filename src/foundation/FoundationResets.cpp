/*
 * Hooks three separate resets into the engine start instead of running them at once.
 */
#include "foundation/FoundationResets.h"

#include "foundation/StaticManager.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/scene/Engine.h"

void registerFoundationResets() {
    // A local static's initialiser runs once, so repeated calls add no second set of hooks.
    static const bool registered = [] {
        engine::Engine::addStartHook(&ValuesSaver::resetToStartValues);
        engine::Engine::addStartHook(&currentSceneChangeDetails::resetToStartValues);
        engine::Engine::addStartHook(&StaticManager::resetToStartValues);
        return true;
    }();
    (void)registered;
}
