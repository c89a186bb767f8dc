#pragma once
// The play-through driver: plays the game as a person would. It presses interface buttons by path,
// moves the sticks and holds the buttons of the input layer, and reads only what a player sees: which
// panel is showing, the HUD's texts, and where the dinosaurs in view stand. It never touches the game's
// own state.
//
// It lives on a kept object, so it follows the player from the menu into a mission and back:
//   menu      press Play, pick the mode (unlocking it by video when it is locked), pick the mission
//   mission   turn towards the nearest dinosaur in view, fire when the reticle is on it, reload when
//             the clip is empty, throw a grenade at a pack, heal when hurt, take the revive offer
//   end       collect what the win panel offers, go Home; after the planned number of missions, quit
//             through the menu's exit dialog

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/PlayThroughPlan.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace autoplay {

// A dinosaur the player can see: where to aim and how far away it is.
struct SeenTarget {
    engine::GameObject* root = nullptr;
    engine::Vector3 aimPoint;
    float distance = 0.0f;
};

class PlayThroughDriver : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kPressInterval = 0.35f;    // seconds between two presses in the interface
    static constexpr float kWinPanelDwell = 1.5f;     // a look at the win panel before going Home
    static constexpr float kHandOverPatience = 8.0f;  // seconds a chosen mission may take to start loading
    static constexpr float kTriggerInterval = 0.12f;  // seconds between two pulls of the trigger
    static constexpr float kAimTolerance = 2.0f;      // degrees off the target at which the driver fires
    static constexpr float kLookGain = 0.12f;         // look axis per degree of aim error
    static constexpr float kMaxLook = 3.0f;           // strongest look-axis deflection
    static constexpr float kScanLook = 0.6f;          // turning while no dinosaur is in view
    static constexpr float kSearchAfter = 4.0f;       // seconds with nothing in view before walking on
    static constexpr float kSearchTurn = 497.5f;      // degrees looked round before a walk (a turn and more)
    static constexpr float kSearchWalk = 3.0f;        // seconds of a walk while searching
    static constexpr float kSearchProgress = 0.5f;    // metres a walk must make ...
    static constexpr float kSearchStuckAfter = 1.0f;  // ... within this many seconds, or it ends
    static constexpr float kApproachBeyond = 30.0f;   // metres: a dinosaur farther than this is walked up to
    static constexpr float kGrenadeRange = 12.0f;     // a pack this close earns a grenade
    static constexpr float kGrenadeInterval = 6.0f;   // seconds between two grenades
    static constexpr float kReloadInterval = 2.0f;    // seconds between two reload presses
    static constexpr float kHealBelow = 35.0f;        // hit points at which the driver heals
    static constexpr float kHealInterval = 8.0f;      // seconds between two heals

    PlayThroughPlan plan;

    // ---- what happened (for the app's summary and tests) -----------------------------------------------
    int missionsPlayed() const { return missionsPlayed_; }
    int missionsWon() const { return missionsWon_; }
    bool finished() const { return finished_; }

    void Awake() override;
    void Update() override;

    // What a player sees of the dinosaurs from the main camera, nearest first.
    static std::vector<SeenTarget> visibleTargets(const MissionControls& controls);

  private:
    void playMenu();
    void playMission();
    void fight();
    void search(const engine::Vector3& eye, float turned);
    void releaseControls();
    // Presses an interface button when it is showing and the last press was long enough ago.
    bool pressIfVisible(std::string_view path);
    bool visible(std::string_view path) const;
    bool pressDue() const;
    void pressed();
    std::optional<int> levelToPlay() const;
    float shownNumber(std::string_view path, int part = 0) const;

    std::string lastScene_;
    float lastPressAt_ = -1000.0f;
    float winSeenAt_ = -1.0f;
    float missionChosenAt_ = -1000.0f;  // the mission button was pressed; the menu is handing over
    float lastGrenadeAt_ = -1000.0f;
    float lastReloadAt_ = -1000.0f;
    float lastHealAt_ = -1000.0f;
    float lastTriggerAt_ = -1000.0f;
    float lastSeenAt_ = -1.0f;       // when a dinosaur was last in view (-1: not yet in this mission)
    float lastHealthShown_ = -1.0f;  // the HUD's hit points as last read
    // Looking round and walking while nothing is in view.
    bool searchWalking_ = false;
    float searchTurned_ = 0.0f;  // degrees looked round in this turn
    float lastHeading_ = 0.0f;   // the view's heading in the last frame
    bool headingKnown_ = false;
    float searchPhaseAt_ = 0.0f;  // when the walk began
    float searchProgressAt_ = 0.0f;
    engine::Vector3 searchProgressFrom_;
    bool wonThisMission_ = false;
    bool inMission_ = false;
    bool quitting_ = false;
    bool finished_ = false;
    int missionsPlayed_ = 0;
    int missionsWon_ = 0;
    std::string lastTargetName_;
    std::vector<std::string> collected_;  // the win panel's offers taken in this mission
};

}  // namespace autoplay
