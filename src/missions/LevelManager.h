#pragma once
// Builds the mission when the gameplay scene loads: reads the chosen mode and mission from the stored
// settings, creates the mode's environment and the mission object from resources, and hands the mission's
// LevelControl the scene references it needs. Lives on the scene object "LevelsManager".

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

class InputControl;
class FPSPlayer;
class UITextController;
class LevelControl;
class RequiredData;

class LevelManager : public engine::Component {
  public:
    // The object the fail path looks up by name.
    static constexpr const char* kObjectName = "LevelsManager";

    // ---- editor-set --------------------------------------------------------------------------------
    engine::MaterialPtr DesertSkybox;                  // the sky of the desert mode
    engine::Ref<engine::GameObject> DirectionalLight;  // the sun, dimmed in the ice-age mode

    // References handed on to the mission's controller.
    engine::Ref<InputControl> _inputControl;
    engine::Ref<engine::GameObject> _Player;
    engine::Ref<engine::GameObject> _wpB;
    engine::Ref<UITextController> _uITextController;
    engine::Ref<engine::GameObject> FpsWeapons;
    engine::Ref<engine::GameObject> FpsCamera;
    engine::Ref<FPSPlayer> fpsPlayerRef;

    // Editor links that carry no behaviour.
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<RequiredData> reqDataRef;
    engine::Ref<RequiredData> FPSPLayerReqRef;
    engine::Ref<InputControl> inputControlRef;
    engine::Ref<engine::GameObject> levelLoadFadeRef;
    engine::Ref<engine::GameObject> cameraControl;
    bool LevelCheck = false;
    int CheckingLevelNo = 0;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> levelObject;  // the mission object created from resources
    engine::Ref<LevelControl> levelControl;       // the controller found on it
    engine::Ref<engine::GameObject> environmentObject;

    // ---- lifecycle -----------------------------------------------------------------------------------
    // Builds the mission (environment, mission object, hand-over).
    void Awake() override;

    // The resource paths of a mode's environment and mission n (1..21); empty for an unknown mode.
    static std::string environmentPath(int mode);
    static std::string missionPath(int mode, int n);

  private:
    // Steps 1 and 2; false when there is nothing to hand over.
    bool buildMission();
    void handOver();
};
