#pragma once
// The bob of the look pivot's idle, walking and sprinting loops: curves on the four offset vectors of
// CamAndWeapAnims that the camera rig and the weapon view scale by their bob amounts.

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

// Breathing: one slow rise and fall of the view and the gun per loop.
void addIdleBob(engine::AnimationClip& clip);
// Footsteps at `firstStep` and half a loop later: the view and the gun dip and nod at each step and sway
// from side to side once per stride.
void addWalkBob(engine::AnimationClip& clip, float firstStep);
// As walking, larger and harder.
void addSprintBob(engine::AnimationClip& clip, float firstStep);

// The weapon pivot's animator: the triggers "WeaponJump" and "WeaponLand" play a short pitch of the gun
// (through WeaponPivot.animOffsetTarg) and return to rest.
engine::AnimatorController& weaponPivotController();
