/*
 * Draws a column of buttons from Update while menuDisplayed is set and applies each press at once,
 * except Resume, which waits a frame. Start prepares the click source and switches the NPC groups
 * to match the stored game type. Picking a type stores it and restarts the map through the player,
 * so the group switch happens in Start, not at the press. Actions on the player do nothing beyond
 * the click when there is no player.
 */
#include "missions/MainMenu.h"

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Rect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "player/FPSPlayer.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponPivot.h"

namespace {

// The three game types of the framework, by their stored "Game Type".
constexpr std::string_view kGameTypes[] = {"Story Mode", "Faction War", "Wave Survival"};

}  // namespace

void MainMenu::Start() {
    if (!FPSPlayerComponent) FPSPlayerComponent = engine::Engine::get().findObjectOfType<FPSPlayer>();
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.setSpatialBlend(0.0f);
    aSource = &source;
    npcGoupsNull = false;
    // One missing group turns the whole switch off, since the loop below uses each reference
    // unchecked.
    for (const auto& group : NpcGroups) npcGoupsNull = npcGoupsNull || !group;
    if (!npcGoupsNull) {
        const int type = engine::Engine::get().store().getInt(kGameTypeKey, 0);
        // A stored 1 leaves only NpcGroups[1] active; a value outside 0 to 2 switches all three
        // off.
        for (std::size_t i = 0; i < NpcGroups.size(); ++i)
            NpcGroups[i]->setActive(static_cast<int>(i) == type);
    }
}

void MainMenu::Update() {
    if (resumePress) {
        // The frame after "Resume Game": time runs again and the menu goes.
        resumePress = false;
        FPSPlayer* player = FPSPlayerComponent.get();
        engine::Time::setTimeScale(player ? player->pauseTime : 1.0f);
        if (player) player->menuDisplayed = false;
        menuDisplayed = false;
        setEnabled(false);
        return;
    }
    if (!useMainMenu || !menuDisplayed) return;
    FPSPlayer* player = FPSPlayerComponent.get();
    engine::GuiStyle style;
    style.font = font;
    style.textColor = btnTextColor;
    engine::Gui::setColor(GuiTint);
    float y = buttonSpacing;
    engine::Gui::label({buttonSpacing, y, buttonWidth, buttonHeight}, "Main Menu", style);
    auto button = [&](std::string_view label, engine::AudioClip* clip, float volume) {
        // y moves down before each button: with the defaults the title sits at 5 and the buttons
        // at 40, 75, 110 and so on.
        y += buttonHeight + buttonSpacing;
        const bool pressed = engine::Gui::button({buttonSpacing, y, buttonWidth, buttonHeight}, label, style);
        if (pressed && clip && aSource) aSource->playOneShot(clip, volume);
        return pressed;
    };
    if (button("Resume Game", buttonClickFx, buttonClickVol)) resumePress = true;
    // The button call stands before the player test, here and below, so the button is drawn and
    // clicks even with no player.
    if (button("Restart Map", buttonClickFx, buttonClickVol) && player) player->RestartMap();
    for (int type = 0; type < 3; ++type) {
        if (button(kGameTypes[type], buttonClickFx, buttonClickVol)) {
            // Stored before the restart, so that Start can read the new type when the map comes up
            // again.
            engine::Engine::get().store().setInt(kGameTypeKey, type);
            if (player) player->RestartMap();
        }
    }
    if (button("Give All Weapons", giveAllClickFx, giveAllClickVol) && player) {
        giveAllButtonState = !giveAllButtonState;
        if (PlayerWeapons* weapons = player->PlayerWeaponsComponent.get()) weapons->GiveAllWeaponsAndAmmo();
    }
    if (button("Invulnerable", invulClickFx, invulClickVol) && player) {
        player->invulnerable = !player->invulnerable;
        invulButtonState = player->invulnerable;
    }
    if (button("Hunger and Thirst", beepClickFx, beepClickVol) && player) {
        hungerThirstActive = !hungerThirstActive;
        player->UpdateHunger(0.0f);
        player->UpdateThirst(0.0f);
    }
    if (button("Free Aim Zooming", beepClickFx, beepClickVol) && player) {
        if (WeaponPivot* pivot = player->WeaponPivotComponent.get()) {
            pivot->ToggleDeadzoneZooming();
            dzState = dzButtonState = pivot->deadzoneZooming;
        }
    }
    if (button("Exit Game", buttonClickFx, buttonClickVol)) {
        // Back to type 0, Story Mode, for the next run.
        engine::Engine::get().store().setInt(kGameTypeKey, 0);
        engine::Engine::get().quit();
    }
}
