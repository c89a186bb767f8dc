#pragma once
// The play-through driver: plays the game as a person would. It presses interface buttons by path,
// moves the sticks and holds the buttons of the input layer, and reads only what a player sees: which
// panel is showing, the HUD's texts, where the dinosaurs in view stand and which pickups lie in sight.
// It never touches the game's own state.
//
// It lives on a kept object, so it follows the player from the menu into a mission and back:
//   menu      press Play, pick the mode (unlocking it by video when it is locked), pick the mission
//   mission   turn towards the nearest dinosaur in view, fire when the reticle is on it, back away
//             from one that comes close, reload when the clip is empty, throw a grenade at a pack or
//             when hurt, walk over to a health pack when hurt (ammunition when short, grenades when out,
//             gems when nothing threatens), buy ammunition when the game offers it, take the revive
//             offer; with nothing in view look round and walk on; free play is left through the pause
//             panel after a while, and so is a won mission whose win panel went, or one where nothing
//             has shown for very long
//   end       collect what the win panel offers, go Home; a lost mission is tried again a few times;
//             after the planned number of missions, quit through the menu's exit dialog
// The mission side lives in PlayThroughDriverFight.cpp.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/PlayThroughPlan.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace autoplay {

// A dinosaur the player can see: where to aim, how far away it is and how big (its largest extent).
struct SeenTarget {
    engine::GameObject* root = nullptr;
    engine::Vector3 aimPoint;
    float distance = 0.0f;
    float size = 0.0f;
};

// A pickup the player can see, by what it is good for.
enum class PickupKind { Health, Grenades, Ammunition, Gem };
struct SeenPickup {
    PickupKind kind = PickupKind::Health;
    engine::Vector3 position;
    float distance = 0.0f;
};

class PlayThroughDriver : public engine::Component {
  public:
    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kPressInterval = 0.35f;    // seconds between two presses in the interface
    static constexpr float kWinPanelDwell = 1.5f;     // a look at the win panel before going Home
    static constexpr float kWinPanelGone = 2.0f;      // seconds the win panel may be away before leaving
    static constexpr float kHandOverPatience = 8.0f;  // seconds a chosen mission may take to start loading
    static constexpr float kRevivePatience = 3.0f;    // seconds the revive video may take before asking again
    static constexpr float kTriggerInterval = 0.12f;  // seconds between two pulls of the trigger
    static constexpr int kPullsWithoutShot = 12;      // pulls with the clip unchanged: the weapon cannot fire
    static constexpr float kStepAwayFor = 1.5f;       // seconds of stepping away from such a spot
    static constexpr float kAimTolerance = 2.0f;      // degrees off the target at which the driver fires
    static constexpr float kLookGain = 0.12f;         // look axis per degree of aim error
    static constexpr float kMaxLook = 3.0f;           // strongest look-axis deflection
    static constexpr float kScanLook = 0.6f;          // turning while no dinosaur is in view
    static constexpr float kSearchAfter = 4.0f;       // seconds with nothing in view before walking on
    static constexpr float kSearchTurn = 497.5f;      // degrees looked round before a walk (a turn and more)
    static constexpr float kSearchWalk = 3.0f;        // seconds of a walk while searching
    static constexpr float kSearchWalkLongest = 12.0f;  // seconds of the longest such walk
    static constexpr float kSearchNear = 6.0f;  // metres from the last sighting where a walk goes straight
    static constexpr float kSearchProgress = 0.5f;    // metres a walk must make ...
    static constexpr float kSearchStuckAfter = 1.0f;  // ... within this many seconds, or it ends
    static constexpr float kApproachBeyond = 30.0f;   // metres: a dinosaur farther than this is walked up to
    static constexpr float kKeepAway = 7.0f;       // metres: a dinosaur closer than this is backed away from
    static constexpr float kStrafeSwitch = 1.5f;   // seconds between two changes of the side step
    static constexpr float kGrenadeRange = 12.0f;  // a pack this close earns a grenade ...
    static constexpr float kGrenadeMinRange = 6.0f;    // ... unless one is closer than this (the blast)
    static constexpr float kGrenadeInterval = 6.0f;    // seconds between two grenades
    static constexpr float kThrowPatience = 1.5f;      // seconds the grenade control is held at most
    static constexpr float kGrenadeHurtBelow = 60.0f;  // hit points below which one close dinosaur earns one
    static constexpr float kReloadInterval = 2.0f;     // seconds between two reload presses
    static constexpr float kHealBelow = 60.0f;         // hit points at which a health pack is worth a walk
    static constexpr float kShortOfAmmo = 30.0f;       // reserve rounds at which ammunition is worth a walk
    static constexpr float kPickupSafeDistance =
        15.0f;                                       // no dinosaur closer than this for a walk to a pickup
    static constexpr float kPickupRange = 40.0f;     // metres: pickups farther away are left alone
    static constexpr float kPickupPatience = 10.0f;  // seconds a pickup may take before it is given up
    static constexpr float kPickupScanInterval = 0.25f;  // seconds between two looks for pickups
    static constexpr float kFreePlayIdle = 30.0f;  // seconds of free play with nothing in view before leaving
    static constexpr float kGiveUpAfter = 240.0f;  // seconds of a mission with nothing in view before leaving

    PlayThroughPlan plan;

    // ---- what happened (for the app's summary and tests) -----------------------------------------------
    int missionsPlayed() const { return missionsPlayed_; }
    int missionsWon() const { return missionsWon_; }
    int missionsRetried() const { return missionsRetried_; }
    bool finished() const { return finished_; }

    void Awake() override;
    void Update() override;

    // What a player sees of the dinosaurs from the main camera, nearest first.
    static std::vector<SeenTarget> visibleTargets(const MissionControls& controls);
    // The pickups in sight of the main camera within `range`, nearest first.
    static std::vector<SeenPickup> visiblePickups(const MissionControls& controls, float range);

  private:
    void playMenu();
    void startMission();
    void leaveMission();
    void playMission();
    void fight();
    bool fetchPickup(const engine::Camera& camera, float health, float reserve, float grenades,
                     float nearestThreat);
    // `gap`: the distance to the dinosaur less its size (a big one reaches farther).
    void keepAway(float gap);
    // Holds the grenade control while a throw is on; true while it is (the trigger is left alone then).
    bool throwGrenade(float grenades);
    void holdGrenade(bool down);
    void search(const engine::Camera& camera, float turned);
    bool leaveThroughPause();
    // Turns the view towards a point; returns the remaining yaw and pitch error in degrees.
    std::pair<float, float> steerTowards(const engine::Camera& camera, const engine::Vector3& point);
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
    float winSeenAt_ = -1.0f;           // when the win panel first showed
    float winPanelSeenAt_ = -1.0f;      // when it last showed
    float missionChosenAt_ = -1000.0f;  // the mission button was pressed; the menu is handing over
    float missionStartedAt_ = 0.0f;
    float lastGrenadeAt_ = -1000.0f;
    float throwSince_ = -1.0f;      // the grenade control is held since then (-1: not held)
    float grenadesAtThrow_ = 0.0f;  // the HUD's grenade count when the hold began
    float lastReloadAt_ = -1000.0f;
    float lastTriggerAt_ = -1000.0f;
    float lastReviveAt_ = -1000.0f;
    float lastSeenAt_ = -1.0f;  // when a dinosaur was last in view (-1: not yet in this mission)
    std::optional<engine::Vector3> lastSeenPoint_;  // and where
    float lastHealthShown_ = -1.0f;                 // the HUD's hit points as last read
    bool wonThisMission_ = false;
    bool retrying_ = false;             // the fail panel's restart was pressed
    bool goingHome_ = false;            // the win or fail panel's Home was pressed
    bool leavingThroughPause_ = false;  // the pause panel's Home is on its way
    bool buyPressed_ = false;           // the buy-ammunition offer showing now was taken
    bool inMission_ = false;
    bool quitting_ = false;
    bool finished_ = false;
    int missionsPlayed_ = 0;
    int missionsWon_ = 0;
    int missionsRetried_ = 0;
    int retriesUsed_ = 0;  // of the mission being played
    std::string lastTargetName_;
    std::vector<std::string> collected_;  // the win panel's offers taken in this mission
    // The clip as last shown, and the trigger pulls since it last changed.
    float lastClipShown_ = -1.0f;
    int pullsSinceClipChanged_ = 0;
    float steppingAwayUntil_ = -1.0f;
    // Backing away: the side of the step and when it last changed.
    float strafeSide_ = 1.0f;
    float strafeSince_ = 0.0f;
    // Looking round and walking while nothing is in view.
    bool searchWalking_ = false;
    float searchTurned_ = 0.0f;  // degrees looked round in this turn
    int searchWalks_ = 0;        // walks since a dinosaur was last in view
    float lastHeading_ = 0.0f;   // the view's heading in the last frame
    bool headingKnown_ = false;
    float searchPhaseAt_ = 0.0f;  // when the walk began
    float searchProgressAt_ = 0.0f;
    engine::Vector3 searchProgressFrom_;
    // The pickup walked to, and the ones given up (by place: a pickup never moves).
    std::optional<SeenPickup> pickup_;
    float pickupSince_ = 0.0f;
    float pickupsSeenAt_ = -1000.0f;
    std::vector<SeenPickup> pickupsSeen_;
    std::vector<engine::Vector3> pickupsGivenUp_;
};

}  // namespace autoplay
