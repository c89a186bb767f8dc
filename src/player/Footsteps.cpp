/*
 * Turns each step event of the walking animation into one random clip suited to how and where the
 * player moves. Start collects the walker, player state and input from the camera rig's player
 * object and adds the audio source there; until those links exist, FootstepSfx does nothing.
 * FootstepSfx then tests prone, climbing, water and ground in that order and hands the chosen list
 * to playRandom. On the ground, the surface comes from the terrain texture or from the material
 * tag.
 */
#include "player/Footsteps.h"

#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "weapons/PlayAudioAtPos.h"

void Footsteps::Awake() {
    // Registers the method under the name by which the animation event calls it.
    exposeMethod("FootstepSfx", [this] { FootstepSfx(); });
}

void Footsteps::Start() {
    terrain = engine::Terrain::activeTerrain();
    // The walker and the player state of the rig, through the camera rig's player object.
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>()) {
            if (engine::GameObject* player = rig->playerObj.get()) {
                FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
                FPSPlayerComponent = player->getComponent<FPSPlayer>();
                InputComponent = player->getComponent<InputControl>();
                aSource = PlayAudioAtPos::AddFlatSource(*player);
            }
        }
    }
}

int Footsteps::GetTerrainTextureIndex(engine::Vector3 position) {
    const engine::Terrain* t = engine::Terrain::activeTerrain();
    return t ? t->strongestTextureAt(position) : 0;
}

// Records the chosen clip and volume in the component even when there is no source to play them;
// an empty list leaves both as they were.
void Footsteps::playRandom(const ClipList& clips, float volume) {
    if (clips.empty()) return;
    footStepClip = clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))];
    volumeAmt = volume;
    engine::AudioSource* source = aSource.get();
    if (source && footStepClip) source->playOneShot(footStepClip, volume);
}

void Footsteps::FootstepSfx() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    const InputControl* input = InputComponent.get();
    if (!walker || !player || !input) return;
    // The exact comparison with zero works because InputControl's dead zone turns a resting stick
    // into exact zeros and opposite buttons cancel out.
    if (player->hitPoints <= 1.0f || (input->moveX == 0.0f && input->moveY == 0.0f)) return;

    if (walker->prone) {
        playRandom(proneSteps, proneStepVol);
    } else if (walker->climbing) {
        // The flag is tested inside the branch, so a silenced climb stays silent instead of
        // falling through to the water or ground sounds.
        if (!walker->noClimbingSfx) playRandom(climbSounds, climbSoundVol);
    } else if (walker->inWater) {
        // Holding the breath halves the volume: 0.8 becomes 0.4.
        playRandom(waterSounds, walker->holdingBreath ? waterSoundVol * 0.5f : waterSoundVol);
    } else if (walker->grounded && engine::Time::time() - walker->landStartTime > 0.3f) {
        // Ground steps are held back for 0.3 seconds after a landing: after landing at 10.0, a
        // step at 10.2 is silent and one at 10.4 is heard.
        if (onTerrain) {
            terrainIndex = GetTerrainTextureIndex(walker->transform().position());
            auto in = [this](int a, int b, int c) {
                return terrainIndex == a || terrainIndex == b || terrainIndex == c;
            };
            // The first match wins, so an index listed for two surfaces goes to the earlier one.
            // With the default indices, texture 0 gives dirt, and texture 3 matches nothing and
            // gives the default steps.
            if (in(dirtTerrainIndex1, dirtTerrainIndex2, dirtTerrainIndex3)) {
                playRandom(dirtSteps, dirtStepVol);
            } else if (in(stoneTerrainIndex1, stoneTerrainIndex2, stoneTerrainIndex3)) {
                playRandom(stoneSteps, stoneStepVol);
            } else if (in(grassTerrainIndex1, grassTerrainIndex2, grassTerrainIndex3)) {
                playRandom(grassSteps, grassStepVol);
            } else if (in(gravelTerrainIndex1, gravelTerrainIndex2, gravelTerrainIndex3)) {
                playRandom(gravelSteps, gravelStepVol);
            } else if (in(sandTerrainIndex1, sandTerrainIndex2, sandTerrainIndex3)) {
                playRandom(sandSteps, sandStepVol);
            } else {
                playRandom(defaultSteps, defaultStepVol);
            }
        } else if (materialType == "Wood") {
            playRandom(woodSteps, woodStepVol);
        } else if (materialType == "Sand") {
            playRandom(sandSteps, sandStepVol);
        } else if (materialType == "Grass") {
            playRandom(grassSteps, grassStepVol);
        } else if (materialType == "Gravel") {
            playRandom(gravelSteps, gravelStepVol);
        } else if (materialType == "Dirt") {
            playRandom(dirtSteps, dirtStepVol);
        } else if (materialType == "Stone") {
            playRandom(stoneSteps, stoneStepVol);
        } else if (materialType == "Metal") {
            playRandom(metalSteps, metalStepVol);
        } else {
            // Reached for an empty or unknown tag; the comparison is case-sensitive, so "wood"
            // also lands here.
            playRandom(defaultSteps, defaultStepVol);
        }
    }
}
