/*
 * Supplies the play-through driver with its content: one function fills a plan with the interface
 * paths to press and read, the other turns a text such as "desert:7" into the mission that plan
 * starts with. Both rely on the same mode order, 0 forest to 4 spider, so a parsed mode indexes
 * straight into the plan's button lists.
 */
#include "content/autoplay/PlayThroughContent.h"

#include <array>
#include <charconv>
#include <string>

namespace {

// The position is the mode index, so the order must match the button lists below and the modes in
// the mission tables. Matching is exact and lower-case: "Forest" is refused.
constexpr std::array<std::string_view, 5> kModeNames = {"forest", "desert", "iceage", "sniper", "spider"};
constexpr int kMissionsPerMode = 20;

}  // namespace

// Fields not assigned here keep the defaults of PlayThroughPlan.h, among them the scene names,
// input names, two retries, 180 seconds of free play and the physics layers.
autoplay::PlayThroughPlan playThroughPlan(const autoplay::MissionChoice& mission, int missions) {
    autoplay::PlayThroughPlan plan;
    plan.mission = mission;
    plan.missions = missions;

    autoplay::MenuControls& m = plan.menu;
    m.mainPanel = "Canvas/MainPanel";
    m.playButton = "Canvas/MainPanel/PlayButton";
    m.freePlayButton = "Canvas/MainPanel/FreePlayButton";
    m.modePanel = "Canvas/ModeSelectPanel";
    m.modeButtons = {"Canvas/ModeSelectPanel/Forest", "Canvas/ModeSelectPanel/Desert",
                     "Canvas/ModeSelectPanel/IceAge", "Canvas/ModeSelectPanel/Sniper",
                     "Canvas/ModeSelectPanel/Spider"};
    // Kept at five entries so that the index stays the mode; the empty ones mean forest and spider
    // have no video unlock.
    m.modeUnlockButtons = {"", "Canvas/ModeSelectPanel/DesertBuyButton",
                           "Canvas/ModeSelectPanel/IceAgeBuyButton", "Canvas/ModeSelectPanel/SniperBuyButton",
                           ""};
    m.levelsPanel = "Canvas/LevelsPanel";
    // The driver appends a 0-based index, so mission 3 is "Level_2".
    m.levelButtonPrefix = "Canvas/LevelsPanel/LevelsHolder/Level_";
    // These four are names of children under a mission button, not full paths.
    m.lockedMark = "Locked";
    m.openMark = "Open";
    m.currentMark = "Current";
    m.videoUnlockButton = "VideoUnlock";
    m.freePlayPanel = "Canvas/FreePlayLevelsPanel";
    m.freePlayButtons = {"Canvas/FreePlayLevelsPanel/Forest", "Canvas/FreePlayLevelsPanel/Desert",
                         "Canvas/FreePlayLevelsPanel/IceAge", "Canvas/FreePlayLevelsPanel/Sniper",
                         "Canvas/FreePlayLevelsPanel/Spider"};
    m.exitButton = "Canvas/MainPanel/ExitButton";
    m.exitConfirmButton = "Canvas/ExitDialogWindow/YesButton";
    m.closeButtons = {};

    autoplay::MissionControls& p = plan.play;
    p.healthText = "HUD/Readouts/HealthText";
    p.ammoText = "HUD/Readouts/AmmoText";
    p.grenadeText = "HUD/Readouts/GrenadesCount";
    p.grenadeButton = "HUD/Controls/GrenadeButton";
    p.pauseButton = "HUD/PauseButton";
    p.pausePanel = "HUD/pausePanel";
    p.pauseHomeButton = "HUD/pausePanel/HomeButton";
    p.healthPickups = {"Health", "Injection"};
    // This name also begins with the ammunition prefix below, so the prefix alone cannot tell a
    // grenade box from other ammunition.
    p.grenadePickups = {"Ammo_14"};
    p.ammoPickupPrefix = "Ammo_";
    p.gemPickups = {"Gem"};
    p.winPanel = "HUD/GameWinPanel";
    p.winHomeButton = "HUD/GameWinPanel/HomeButton";
    p.winExtraButtons = {"HUD/GameWinPanel/DoubleButton"};
    // Order matters: when both buttons show, the reward is taken rather than the panel closed.
    p.continueButtons = {"HUD/GunRewardPanel/GetRewardGunButton",
                         "HUD/GunRewardPanel/CloseRewardPanelButton"};
    p.revivePanel = "HUD/resurgencePanel";
    p.reviveButton = "HUD/resurgencePanel/resurgenceButton";
    p.failPanel = "HUD/GameFailPanel";
    p.failHomeButton = "HUD/GameFailPanel/HomeButton";
    p.failRestartButton = "HUD/GameFailPanel/RestartButton";
    p.buyAmmoPanel = "HUD/buyBulletsPanel";
    p.buyAmmoButton = "HUD/buyBulletsPanel/BuyButton";
    return plan;
}

std::optional<autoplay::MissionChoice> parseMissionChoice(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view mode = text.substr(0, colon);
    const std::string_view level = text.substr(colon + 1);
    autoplay::MissionChoice choice;
    // The default mode 0 is forest, so -1 marks a name that matched nothing.
    choice.mode = -1;
    for (std::size_t i = 0; i < kModeNames.size(); ++i)
        if (mode == kModeNames[i]) choice.mode = static_cast<int>(i);
    if (choice.mode < 0) return std::nullopt;
    // The level stays 0 here; freePlay alone selects the free-play level.
    if (level == "free") {
        choice.freePlay = true;
        return choice;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), number);
    // The end check refuses trailing text such as "3x"; an empty or overflowing number sets the
    // error. "forest:0" is refused too, so the "next unlocked mission" choice cannot be written as
    // text.
    if (error != std::errc{} || end != level.data() + level.size() || number < 1 || number > kMissionsPerMode)
        return std::nullopt;
    choice.level = number;
    return choice;
}
