#pragma once
// The player's step sounds by surface: the walking animation calls FootstepSfx, which picks a clip from
// the list of the ground the walker stands on (its tag, or the strongest terrain texture).

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FPSRigidBodyWalker;
class FPSPlayer;
class InputControl;

class Footsteps : public engine::Component {
  public:
    using ClipList = std::vector<engine::AudioClip*>;

    // ---- step lists and volumes per surface ----------------------------------------------------------
    ClipList dirtSteps, stoneSteps, grassSteps, gravelSteps, sandSteps, defaultSteps, woodSteps, metalSteps,
        waterSounds, climbSounds, proneSteps, foliageRustles;
    float dirtStepVol = 1.0f, stoneStepVol = 1.0f, grassStepVol = 1.0f, gravelStepVol = 1.0f,
          sandStepVol = 1.0f, defaultStepVol = 1.0f, woodStepVol = 1.0f, metalStepVol = 1.0f,
          waterSoundVol = 1.0f, climbSoundVol = 1.0f, proneStepVol = 1.0f, foliageRustleVol = 1.0f;

    // ---- terrain texture indices of each surface (-1: unused) ----------------------------------------
    int dirtTerrainIndex1 = 0, dirtTerrainIndex2 = -1, dirtTerrainIndex3 = -1;
    int stoneTerrainIndex1 = 0, stoneTerrainIndex2 = -1, stoneTerrainIndex3 = -1;
    int grassTerrainIndex1 = 0, grassTerrainIndex2 = -1, grassTerrainIndex3 = -1;
    int gravelTerrainIndex1 = 0, gravelTerrainIndex2 = -1, gravelTerrainIndex3 = -1;
    int sandTerrainIndex1 = 0, sandTerrainIndex2 = -1, sandTerrainIndex3 = -1;

    // ---- landing clips -------------------------------------------------------------------------------
    engine::AudioClip* dirtLand = nullptr;
    engine::AudioClip* metalLand = nullptr;
    engine::AudioClip* woodLand = nullptr;
    engine::AudioClip* waterLand = nullptr;
    engine::AudioClip* stoneLand = nullptr;

    // ---- state ---------------------------------------------------------------------------------------
    std::string materialType;  // the ground's tag, written by the walker
    bool onTerrain = false;    // written by the walker
    int terrainIndex = 0;
    engine::AudioClip* footStepClip = nullptr;
    float volumeAmt = 1.0f;
    engine::Ref<engine::AudioSource> aSource;  // added to the player object when it starts
    engine::Ref<engine::Terrain> terrain;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;

    // One step sound (an animation event of the walking clip).
    void FootstepSfx();
    // The strongest terrain texture layer at a world position, 0 without a terrain.
    static int GetTerrainTextureIndex(engine::Vector3 position);

    void Start() override;
    void Awake() override;

  private:
    void playRandom(const ClipList& clips, float volume);
};
