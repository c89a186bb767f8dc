// "GameUI", the main menu.

#include "content/scenes/Scenes.h"
#include "foundation/GCCollector.h"
#include "foundation/StaticManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

void buildGameUIScene() {
    engine::Engine& e = engine::Engine::get();

    engine::GameObject& mainMenu = e.createObject("MainMenu");
    mainMenu.addComponent<StaticManager>();

    engine::GameObject& gc = e.createObject("GC");
    gc.addComponent<GCCollector>();
}
