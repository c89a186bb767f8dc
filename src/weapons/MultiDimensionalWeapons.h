#pragma once
// One weapon's models on the player's character: the model in the hand, an optional second part (an
// off-hand piece) and the model carried on the back, plus the third-person muzzle flash and the smoke and
// shell points that the body model hands to the weapon of the same number when it starts.

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

struct MultiDimensionalWeapons {
    engine::Ref<engine::GameObject> weaponObject;      // in the right hand
    engine::Ref<engine::GameObject> weaponObject2;     // optional second model
    engine::Ref<engine::GameObject> weaponObjectBack;  // optional, carried on the back
    engine::Ref<engine::Renderer> muzzleFlashRenderer;
    engine::Ref<engine::GameObject> muzzleSmokePos;
    engine::Ref<engine::GameObject> shellEjectPos;
};
