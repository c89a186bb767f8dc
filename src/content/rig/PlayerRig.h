#pragma once
// The player rig "Rig/Player" and the templates of the gameplay scene's object pools.

#include <string_view>

#include "platform/scene/GameObject.h"

inline constexpr std::string_view kPlayerRigPath = "Rig/Player";

// The HUD objects the rig's components refer to; the gameplay scene wires them after building both.
struct HudLinks {
    engine::GameObject* painFade = nullptr;
    engine::GameObject* levelFade = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* healthText = nullptr;
    engine::GameObject* healthBar = nullptr;
    engine::GameObject* healthEffect = nullptr;
    engine::GameObject* crosshair = nullptr;
    engine::GameObject* hitmarker = nullptr;
    engine::GameObject* ammoText = nullptr;
    engine::GameObject* joyStick = nullptr;
    engine::GameObject* runButton = nullptr;
    engine::GameObject* sniperZoomButton = nullptr;
    engine::GameObject* gunChangeButton = nullptr;
};

// Registers "Rig/Player" and the pool templates ("Pool/...").
void registerPlayerRigTemplates();
// Gives the rig's components their HUD references. `rigRoot` is the instantiated rig.
void wireRigToHud(engine::GameObject& rigRoot, const HudLinks& hud);
// The player object inside an instantiated rig, or null.
engine::GameObject* rigPlayer(engine::GameObject& rigRoot);
