#pragma once
// The builders of the main menu's interface: each fills the hub's fields of the same names and binds its
// controls to the hub's handlers. Object names are stable paths under "Canvas", which tests and the
// example timeline press.

#include "platform/scene/GameObject.h"

class MainMenuManager;
class UIDataStorage;

namespace menu_content {

// The templates the menu creates by path: "UI/Evaporation", the notice of too few coins.
void registerMenuTemplates();

// The catalogue and the reward tables of the menu's data component.
void fillCatalogue(UIDataStorage& storage);

// Canvas/CommonUIButtons: coins, gems and the header buttons.
void buildHeader(engine::GameObject& canvas, MainMenuManager& hub);
// Canvas/MainPanel.
void buildMainPanel(engine::GameObject& canvas, MainMenuManager& hub);
// Canvas/ModeSelectPanel, Canvas/LevelsPanel and Canvas/FreePlayLevelsPanel.
void buildModeScreens(engine::GameObject& canvas, MainMenuManager& hub);
// Canvas/WeaponsPanel with the weapon shop.
void buildWeaponsPanel(engine::GameObject& canvas, MainMenuManager& hub, UIDataStorage& storage);
// Canvas/ShopPanel.
void buildShopPanel(engine::GameObject& canvas, MainMenuManager& hub);
// Canvas/TalentPanel.
void buildTalentPanel(engine::GameObject& canvas, MainMenuManager& hub);
// Canvas/SettingWindow, Canvas/ExitDialogWindow and Canvas/VipDialogueWindow.
void buildWindows(engine::GameObject& canvas, MainMenuManager& hub);

}  // namespace menu_content
