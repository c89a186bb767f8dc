#pragma once
// The assets of the player rig: its clips, the animator controllers of the look pivot and the main
// camera, the impact effects and sound lists of WeaponEffects, and the object pools' templates.

#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"

class WeaponEffects;
struct MultiDimensionalPool;

// The clip of that name, made on first use with the length its kind has.
engine::AudioClip* rigClip(std::string_view name);
// "step/<surface>_1".."_4".
std::vector<engine::AudioClip*> stepClips(std::string_view surface);

// Bools "Idle", "Walking", "Sprinting"; the walking and sprinting loops call FootstepSfx.
engine::AnimatorController& lookPivotController();
// The trigger named after `state` plays it once from any state, then the controller goes back to `rest`.
void addTriggeredOnce(engine::AnimatorController& c, const char* state, const char* rest);
// "CamIdle" and the one-shot camera states with their triggers ("CamLand", "CamJump", ...).
engine::AnimatorController& mainCameraController();

// A firearm's own animator: a state per trigger of the weapon, the arsenal and the walker, and a short "Fire"
// state whose clip kicks the camera and starts the barrel smoke.
engine::AnimatorController& firearmController();
// The same states for the other weapons (hands, launcher, crossbow, machete, grenades), without clip events.
engine::AnimatorController& weaponController();

// The injection's 2 s animation: the sound at 0.2 s, the gun hidden at 0.4 s and shown at 1.5 s, done at 1.9
// s.
engine::AnimatorController& injectionController();

// The character model's animator: the movement, arms and weapon parameters, a base layer, a torso layer
// (1) and an arms layer (2) for swings and throws.
engine::AnimatorController& playerCharacterController();
// The first-person body's animator: the same movement parameters, without arms or layers.
engine::AnimatorController& firstPersonBodyController();

// Impact objects, the explosion, tracers, mark lists and sound lists; the effect objects are made as
// children of `rigRoot`, so they become scene roots when the rig's root dissolves.
void fillWeaponEffects(engine::GameObject& rigRoot, WeaponEffects& effects);

// "FX/Block", the sparks shown where a block stops a hit, made as a child of `rigRoot` like the impacts.
engine::GameObject& makeBlockParticles(engine::GameObject& rigRoot);

// "Pool/Sound", "Pool/Mark_<surface>", "Pool/Shell_<kind>" and "Pool/Arrow".
void registerPoolTemplates();
// The 21 entries of the gameplay scene's pool registry.
std::vector<MultiDimensionalPool> gamePlayPoolRegistry();
