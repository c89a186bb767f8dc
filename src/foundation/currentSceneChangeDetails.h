#pragma once
// The scene change record: the scene the loading scene opens next and the flags the mission flow hands
// from one scene to the next. Plain statics, read and written directly; they live for the whole run and
// are never saved.
//
// Changing scene: write the target into sceneName, then load "Loading" as the only scene.

#include <string>

class currentSceneChangeDetails {
  public:
    currentSceneChangeDetails() = delete;

    // The scene the loading scene loads next; "GameUI" (the main menu) at application start.
    static std::string sceneName;
    // Set when the player leaves a mission by Home; the loading pass clears it.
    static bool ShowAd;
    // Set when a mission is chosen in the menu.
    static bool ShowFirstAd;
    static bool firstOpen;
    static bool loadingFirstOpen;
    // True when an already cleared mission is won again: the level-complete panel then asks for its ads.
    static bool showAdOnWinPanel;
    // Set by every exit of the gameplay manager.
    static bool MainMenuBackFromGamePlay;
    static bool CharSelectFromGamePlay;
    static bool LevelSelectFromGamePlay;
    static bool showDifficultyPanel;
    // True on a mission's first clear: the win sequence shows the reward-gun panel.
    static bool showRewardGunPanel;
    // The arsenal adds one grenade when it reads this set, then clears it.
    static bool AddOneGrenadeInCount;
    // Raised at each victory.
    static int rateusLevelCounter;
    static bool firsttimeGameplay;

    // Back to the values of an application start.
    static void resetToStartValues();
};
