// "GameUI", the main menu.

#include "content/scenes/Scenes.h"
#include "foundation/GCCollector.h"
#include "foundation/StaticManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

void buildGameUIScene() {
    engine::Engine& e = engine::Engine::get();

    engine::GameObject& mainMenu = e.createObject("MainMenu");
    mainMenu.addComponent<StaticManager>();

    engine::GameObject& gc = e.createObject("GC");
    gc.addComponent<GCCollector>();
}
