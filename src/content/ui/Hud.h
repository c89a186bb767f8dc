#pragma once
// The gameplay HUD: the touch controls, the readouts, the messages and the fades.

#include "content/rig/PlayerRig.h"
#include "platform/scene/GameObject.h"

struct Hud {
    engine::GameObject* root = nullptr;
    HudLinks links;
};

// Builds "HUD". `input` is the player's input record the buttons call, or null.
class InputControl;
Hud buildHud(InputControl* input);
