#pragma once
// The menu's rewards and looks on "Canvas": the reward-card window, the dinosaur skin screen, the gun
// skins of the weapon screen, the gift boxes with their widgets on the main panel, the daily rewards
// window and the fortune wheel. Object names are stable paths the example timeline presses.

#include "platform/scene/GameObject.h"

class MainMenuManager;
class UIDataStorage;

namespace menu_content {

// "UI/DinoSkinButton", "UI/GunSkinButton" and "UI/DailyRewardCard".
void registerRewardTemplates();

// Canvas/BoxWindow, Canvas/SkinPanel, Canvas/WeaponsPanel/GunSkins, Canvas/GiftBoxes with
// Canvas/MainPanel/Box1 and Box2, Canvas/DailyRewards and Canvas/LuckyWheelPanel. Call after the hub's
// panels exist.
void buildRewardPanels(engine::GameObject& canvas, MainMenuManager& hub, UIDataStorage& storage);

}  // namespace menu_content
