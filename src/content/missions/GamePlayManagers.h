#pragma once
// The gameplay scene's managers and mission panels: "LevelsManager" (LevelManager), "GameManager"
// (GamePlayManager with the pause sound switch), "Sound", and under the HUD canvas the message line, the
// heal overlay, the buy-ammunition panel, the free-play timer, the pause, victory, level-complete,
// reward-gun, fail and revive panels, and the level fade.
//
// The scene builder calls buildGamePlayManagers once, after the player rig and the HUD exist, inside
// the scene's build scope. The HUD's own controls and readouts are found by name under `hud`:
// "Firebutton01", "Firebutton02", "trackPad", "GrenadesCount", "GunImage"; the rig's objects by name in
// the scene: "Player", "WeaponHolder", "LookPivot", "LaunchRef", "Sun". A missing one is logged and its
// link left empty. What the mission needs of the HUD and the HUD does not carry is made here: the
// navigation overlay, "TotalEnemiesText", "EnemiesLeftText", the "autoFire" toggle, the "PauseButton",
// and the level fade "LevelFade" (given its LevelLoadFade when the HUD has one).

namespace engine {
class GameObject;
}
class GamePlayManager;

namespace mission_content {

// The coins a mission pays per kill, head shot and boss, the price of ammunition and of a revive.
struct MissionPrices {
    int kill = 20;
    int headShot = 10;
    int boss = 100;
    int ammunition = 200;
    int revive = 300;
};
inline constexpr MissionPrices kPrices{};

GamePlayManager& buildGamePlayManagers(engine::GameObject& hud);

// The gameplay scene's call: the managers and panels under the scene's "HUD" (logged and skipped when
// there is none).
void addMissionRoots();
// Whether the stored settings name a mission (mode and mission number), so LevelManager will build one
// with its environment; a scene opened without one stands on a stand-in environment.
bool missionChosen();

}  // namespace mission_content
