#pragma once
// The player rig's body model: a six-bone humanoid with one skinned renderer, the PlayerCharacter that
// drives it, and the hand-held models of the catalogue weapons on the ThirdPersonWeapons child.

#include "platform/scene/GameObject.h"

// Builds "BodyModel" under the rig root and gives each weapon of the holder's arsenal its third-person
// animation type.
engine::GameObject& buildBodyModel(engine::GameObject& rigRoot, engine::GameObject& weaponHolder);
