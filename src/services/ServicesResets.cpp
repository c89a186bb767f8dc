/*
 * Adds the start hooks of the services after the foundation's; a function-local static runs the
 * adding once, however often the function is called.
 */
#include "services/ServicesResets.h"

#include "foundation/FoundationResets.h"
#include "platform/scene/Engine.h"
#include "services/AddsCalling.h"
#include "services/PopupView.h"

void registerServicesResets() {
    registerFoundationResets();
    static const bool registered = [] {
        engine::Engine::addStartHook(&AddsCalling::resetToStartValues);
        engine::Engine::addStartHook(&PopupView::resetToStartValues);
        return true;
    }();
    (void)registered;
}
