// "GameUI", the main menu: the hub and catalogue on "MainMenu", the interface sounds, the services' menu
// parts, and the interface on "Canvas".

#include "content/data/MenuTables.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/RewardPanels.h"
#include "content/scenes/Scenes.h"
#include "foundation/GCCollector.h"
#include "foundation/MenuSoundController.h"
#include "foundation/StaticManager.h"
#include "menu/Evaporation.h"
#include "menu/MainMenuManager.h"
#include "menu/UIDataStorage.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "services/AppOpenCall.h"
#include "services/PopupView.h"

namespace {

// Puts the audio source on the "Sound" object before the controller and gives each sound slot a
// clip built by menu_content::clip from a path and a number. The music slot takes a list of two
// clips, the others one each. The returned reference points into the scene object, and
// buildGameUIScene keeps its address in the hub, so "Sound" has to live as long as the hub uses
// it.
MenuSoundController& buildSound(engine::Engine& e) {
    using menu_content::clip;
    engine::GameObject& sound = e.createObject("Sound");
    sound.addComponent<engine::AudioSource>();
    MenuSoundController& s = sound.addComponent<MenuSoundController>();
    s.mainMenuSoundClip = {clip("music/menu_1", 110.0f), clip("music/menu_2", 95.0f)};
    s.waitTimeToPlayMainMenuSound = MenuTables::kWaitToPlayMenuMusic;
    s.windowSwitchAudioClip = clip("ui/window_switch", 0.3f);
    s.buttonClickAudioClip = clip("ui/button_click", 0.15f);
    s.popUpItemAudioClip = clip("ui/popup_item", 0.4f);
    s.levelUpAudioClip = clip("ui/level_up", 1.2f);
    s.mergeItemsAudioClip = clip("ui/merge_items", 0.6f);
    s.miniWindowOpenAudioClip = clip("ui/mini_window_open", 0.3f);
    s.dropItemAudioClip = clip("ui/drop_item", 0.4f);
    s.miniWindowCloseAudioClip = clip("ui/mini_window_close", 0.3f);
    s.coinDropSingleAudioClip = clip("ui/coin_drop_single", 0.3f);
    s.coinDropMultipleAudioClip = clip("ui/coin_drop_multiple", 0.8f);
    s.boxWindowOpenAudioClip = clip("ui/box_window_open", 0.5f);
    s.boxWindowCloseAudioClip = clip("ui/box_window_close", 0.5f);
    s.gameWinAudioClip = clip("ui/game_win", 2.5f);
    s.gameFailAudioClip = clip("ui/game_fail", 2.0f);
    s.GunMergeSound = clip("ui/gun_merge", 0.6f);
    return s;
}

}  // namespace

namespace menu_content {
// Stores a recipe under the path "UI/Evaporation" and builds no object itself; the lambda adds the
// component to the root it is given. EvaporationText points at a text created under that same
// root, so the component and its text belong to one object tree.
void registerMenuTemplates() {
    engine::Resources::add({"UI/Evaporation", true, [](engine::GameObject& root) {
                                root.addComponent<Evaporation>().EvaporationText =
                                    &menu_content::text(root, "EvaporationText", "Not enough coins");
                            }});
}
}  // namespace menu_content

void buildGameUIScene() {
    engine::Engine& e = engine::Engine::get();
    // Has to run before the load of "UI/Evaporation" further down, which looks the template up by
    // that path.
    menu_content::registerMenuTemplates();

    engine::GameObject& mainMenu = e.createObject("MainMenu");
    // The hub is the meeting point of the menu: the panel builders below take it by reference, so
    // its address must stay valid through the whole function.
    MainMenuManager& hub = mainMenu.addComponent<MainMenuManager>();
    UIDataStorage& storage = mainMenu.addComponent<UIDataStorage>();
    mainMenu.addComponent<StaticManager>();
    // The catalogue is filled before buildWeaponsPanel and buildRewardPanels run, as both are
    // handed this storage and would otherwise be given an empty one.
    menu_content::fillCatalogue(storage);
    hub.GamePlaySceneNames = {std::string(MenuTables::kGamePlayScene)};
    hub.waitTimeForGamePlay = MenuTables::kWaitTimeForGamePlay;
    hub.NormalImage = menu_content::sprite("ui/diff_normal");
    hub.SelectedImage = menu_content::sprite("ui/diff_selected");
    hub.EvaporationPanel = engine::Resources::load("UI/Evaporation");

    // The controller is set before any panel is built, so a builder that receives the hub already
    // finds the pointer in place.
    hub.menuSoundController = &buildSound(e);
    e.createObject("AppOpenCall").addComponent<AppOpenCall>();
    e.createObject("PopupView").addComponent<PopupView>();
    e.createObject("GC").addComponent<GCCollector>();

    // The root of the interface; the builders that follow get it together with the hub, so they
    // can both place their objects and link them.
    engine::GameObject& canvas = engine::Ui::createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::GraphicRaycaster>();
    menu_content::buildHeader(canvas, hub);
    menu_content::buildMainPanel(canvas, hub);
    menu_content::buildModeScreens(canvas, hub);
    menu_content::buildWeaponsPanel(canvas, hub, storage);
    menu_content::buildShopPanel(canvas, hub);
    menu_content::buildTalentPanel(canvas, hub);
    menu_content::buildWindows(canvas, hub);
    menu_content::buildRewardPanels(canvas, hub, storage);
}
