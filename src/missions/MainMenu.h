/*
 * Holds the menu's layout, clips and switches, with state that has to last between frames because
 * the buttons are drawn anew each time.
 */
#pragma once
// The framework's immediate-mode debug menu. The player's menu key switches it on; the input record
// never sets that key, so in a mission it stays off.

#include <array>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class FPSPlayer;

class MainMenu : public engine::Component {
  public:
    // Update stores 0 to 2 under this key, and Start uses it as an index into NpcGroups.
    static constexpr const char* kGameTypeKey = "Game Type";

    // Looked up in the scene by Start when it is still empty.
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    bool useMainMenu = true;
    bool scaleWithScreenSize = true;
    std::array<engine::Ref<engine::GameObject>, 3> NpcGroups;
    std::string font;
    engine::Color GuiTint = engine::Color::white();
    engine::Color btnTextColor = engine::Color::white();
    engine::Color btnActiveTextColor = engine::Color::white();
    float buttonWidth = 200.0f;
    float buttonHeight = 30.0f;
    float buttonSpacing = 5.0f;
    bool menuDisplayed = false;
    // Set by the resume button and used up by the next Update.
    bool resumePress = false;
    bool dzState = false;
    bool dzButtonState = false;
    bool invulButtonState = false;
    bool giveAllButtonState = false;
    bool hungerThirstActive = false;
    // True when at least one group is missing; Start then leaves them all as they are.
    bool npcGoupsNull = false;
    engine::Ref<engine::AudioSource> aSource;
    engine::AudioClip* buttonClickFx = nullptr;
    engine::AudioClip* invulClickFx = nullptr;
    engine::AudioClip* giveAllClickFx = nullptr;
    engine::AudioClip* beepClickFx = nullptr;
    float buttonClickVol = 1.0f;
    float invulClickVol = 1.0f;
    float giveAllClickVol = 1.0f;
    float beepClickVol = 1.0f;

    void Start() override;
    void Update() override;
};
