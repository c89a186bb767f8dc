// Application events every live component hears: pause, resume and quit.

#include "platform/scene/Engine.h"

#include "platform/store/SettingsStore.h"

namespace engine {

void Engine::setApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // A handler may attach or destroy components, and a later look-up then refills the shared list
    // in place. The calls therefore run over separate references, and one whose component is gone
    // yields null and is skipped.
    std::vector<Ref<Component>> all;
    for (Component* c : orderedComponents()) {
        if (c->awoken_ && !c->destroyRequested_) all.emplace_back(c);
    }
    for (auto& r : all) {
        if (Component* c = r.get())
            call(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    if (store_) store_->save();
}

void Engine::quit() {
    quitRequested_ = true;
    // quitDone_ is set before the first handler runs, so a handler that calls quit() again returns
    // here.
    if (quitDone_) return;
    quitDone_ = true;
    std::vector<Ref<Component>> all;
    for (Component* c : orderedComponents()) {
        if (c->awoken_ && !c->destroyRequested_) all.emplace_back(c);
    }
    for (auto& r : all) {
        if (Component* c = r.get()) call(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    if (store_) store_->save();
}

}  // namespace engine
