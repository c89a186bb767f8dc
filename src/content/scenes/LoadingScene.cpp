// "Loading": every scene change passes through it.

#include "content/scenes/Scenes.h"
#include "foundation/GCCollector.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "sceneflow/TempLoading.h"
#include "sceneflow/loadingHandler.h"

void buildLoadingScene() {
    engine::Engine& e = engine::Engine::get();

    engine::GameObject& loader = e.createObject("Loader");
    loadingHandler& handler = loader.addComponent<loadingHandler>();
    loader.addComponent<TempLoading>();

    engine::GameObject& canvas = engine::Ui::createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::Ui::createObject("LoadingText", &canvas.transform())
        .addComponent<engine::Text>()
        .setText("Loading...");

    // The consent panel stays hidden: the loading pass never shows it, and a visible one would greet
    // every scene change.
    engine::GameObject& privacy = engine::Ui::createObject("PrivacyPanel", &canvas.transform());
    privacy.setActive(false);
    handler.PrivacyPanel = &privacy;
    engine::Button& accept =
        engine::Ui::createObject("AcceptButton", &privacy.transform()).addComponent<engine::Button>();
    accept.onClick.add(
        handler, [&handler] { handler.Accept(); }, "loadingHandler.Accept");

    engine::GameObject& gc = e.createObject("GC");
    gc.addComponent<GCCollector>();
}
