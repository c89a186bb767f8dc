#pragma once
// What the play-through driver is to do, and where the interface it plays through has its controls.
// The paths and names are the content's (the app fills them in); the driver itself knows no game class.

#include <string>
#include <vector>

namespace autoplay {

// A mission as the menu offers it: a mode (0 forest .. 4 spider) and a mission of that mode.
struct MissionChoice {
    int mode = 0;
    int level = 0;          // 1..20; 0: the next unlocked mission of the mode
    bool freePlay = false;  // the mode's free-play level instead of a mission
};

// The menu scene's controls the driver presses.
struct MenuControls {
    std::string mainPanel;                 // visible when the menu's hub shows
    std::string playButton;                // opens the mode selection
    std::string freePlayButton;            // opens the free-play levels
    std::string modePanel;                 // the mode selection
    std::vector<std::string> modeButtons;  // by mode index
    std::vector<std::string>
        modeUnlockButtons;          // by mode index: the video unlock shown on a locked mode ("" none)
    std::string levelsPanel;        // the mission buttons of the chosen mode
    std::string levelButtonPrefix;  // + mission index (0-based)
    std::string lockedMark, openMark, currentMark, videoUnlockButton;  // children of a mission button
    std::string freePlayPanel;
    std::vector<std::string> freePlayButtons;  // by mode index
    std::string exitButton;                    // the hub's exit
    std::string exitConfirmButton;             // "yes" of the exit dialog
    // Windows that may open over the hub on their own (rewards, offers): the button that closes each.
    std::vector<std::string> closeButtons;
};

// The gameplay scene's controls and readouts the driver uses.
struct MissionControls {
    // Input-layer names (the touch controls feed these).
    std::string lookX = "Mouse X", lookY = "Mouse Y";
    std::string moveX = "Joystick Move X", moveY = "Joystick Move Y";
    std::string fire = "Fire", reload = "Reload", nextWeapon = "Select Next Weapon";
    // HUD readouts and buttons.
    std::string healthText;                                // hit points as shown
    std::string ammoText;                                  // "clip/reserve" as shown
    std::string grenadeText;                               // grenades left as shown
    std::string grenadeButton;                             // held down until the grenade leaves the hand
    std::string pauseButton, pausePanel, pauseHomeButton;  // the way out of free play
    // Panels and the button the driver presses on each.
    std::string winPanel, winHomeButton;
    std::vector<std::string> winExtraButtons;  // pressed once each when visible (collecting a reward)
    // Buttons of panels that stand between the fight and the win panel (a reward to take): pressed whenever
    // they show, the first one showing in this order.
    std::vector<std::string> continueButtons;
    std::string revivePanel, reviveButton;
    std::string failPanel, failHomeButton, failRestartButton;
    std::string buyAmmoPanel, buyAmmoButton;
    // Pickups lying in the level, known by their tag and by their names as a player knows them by their
    // look; the game hands one over when the player looks at it from close by.
    std::string pickupTag = "Usable";
    std::vector<std::string> healthPickups;   // names of health packs and the injection
    std::vector<std::string> grenadePickups;  // names of grenade boxes
    std::string ammoPickupPrefix;             // start of the names of the other ammunition boxes
    std::vector<std::string> gemPickups;
    // Physics layers: what the dinosaurs are on, and what hides them from view.
    int targetLayer = 13;
    std::string lifeMark = "HealthBar";  // the child a living dinosaur shows ("" counts every body)
    std::string headPart = "Head";       // the part aimed at when in sight and closer than headShotRange
    float headShotRange = 25.0f;
    int occluderMask = 1 | (1 << 10);
    float viewDistance = 250.0f;
};

struct PlayThroughPlan {
    std::string menuScene = "GameUI";
    std::string missionScene = "GamePlay";
    MissionChoice mission;
    int missions = 1;                // missions played in a row before quitting from the menu
    int retries = 2;                 // a lost mission is tried again this many times before going home
    float freePlaySeconds = 180.0f;  // seconds of free play before leaving it through the pause panel
    MenuControls menu;
    MissionControls play;
};

}  // namespace autoplay
