/*
 * Holds the run-wide flags, the level counter and the scene name that outlive any single scene,
 * together with a reset that puts them back. They are plain statics with no locking and no saving,
 * so they last as long as the process.
 */
#include "foundation/currentSceneChangeDetails.h"

std::string currentSceneChangeDetails::sceneName = "GameUI";
bool currentSceneChangeDetails::ShowAd = false;
bool currentSceneChangeDetails::ShowFirstAd = false;
bool currentSceneChangeDetails::firstOpen = true;
bool currentSceneChangeDetails::loadingFirstOpen = true;
bool currentSceneChangeDetails::showAdOnWinPanel = false;
bool currentSceneChangeDetails::MainMenuBackFromGamePlay = true;
bool currentSceneChangeDetails::CharSelectFromGamePlay = true;
bool currentSceneChangeDetails::LevelSelectFromGamePlay = true;
bool currentSceneChangeDetails::showDifficultyPanel = false;
bool currentSceneChangeDetails::showRewardGunPanel = true;
bool currentSceneChangeDetails::AddOneGrenadeInCount = true;
int currentSceneChangeDetails::rateusLevelCounter = 0;
bool currentSceneChangeDetails::firsttimeGameplay = false;

// Each value repeats its initialiser above, and several flags start as true, so a changed default
// has to be changed in both places.
void currentSceneChangeDetails::resetToStartValues() {
    sceneName = "GameUI";
    ShowAd = false;
    ShowFirstAd = false;
    firstOpen = true;
    loadingFirstOpen = true;
    showAdOnWinPanel = false;
    MainMenuBackFromGamePlay = true;
    CharSelectFromGamePlay = true;
    LevelSelectFromGamePlay = true;
    showDifficultyPanel = false;
    showRewardGunPanel = true;
    AddOneGrenadeInCount = true;
    rateusLevelCounter = 0;
    firsttimeGameplay = false;
}
