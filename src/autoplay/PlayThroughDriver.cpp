/*
 * Runs the driver's frame and its way through the menu, and holds the helpers for reading texts
 * and pressing buttons that the mission code uses too. Update compares the active scene's name
 * with the last one seen, does the entering and leaving work on a change, then hands the frame to
 * playMenu or playMission. The menu keeps hardly any state of its own: each frame it looks at
 * which panel is showing and makes at most one press. All presses share one clock, lastPressAt_.
 */
#include "autoplay/PlayThroughDriver.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace autoplay {

// The mission counts and lastScene_ live in this component, so its object has to outlast each
// scene change.
void PlayThroughDriver::Awake() {
    engine::dontDestroyOnLoad(gameObject());
}

// ---- reading what a player sees ------------------------------------------------------------------------

bool PlayThroughDriver::visible(std::string_view path) const {
    // An empty path counts as not showing, so a control left blank in the plan simply skips its
    // step.
    if (path.empty()) return false;
    const engine::GameObject* o = engine::Ui::find(path);
    return o && engine::Ui::isVisible(*o);
}

// The n-th number in a text as shown ("12/96" gives 12 for part 0 and 96 for part 1); -1 when there is none.
float PlayThroughDriver::shownNumber(std::string_view path, int part) const {
    // Hidden text and text without digits both give -1, so callers must test for >= 0 before they
    // compare a reading with a limit.
    if (!visible(path)) return -1.0f;
    const std::string shown = engine::Ui::text(path);
    int index = 0;
    for (std::size_t i = 0; i < shown.size();) {
        if (std::isdigit(static_cast<unsigned char>(shown[i]))) {
            std::size_t j = i;
            // Dots stay inside a number, but any other character ends it: "1,200" reads as 1 and
            // 200, and a minus sign is dropped.
            while (j < shown.size() &&
                   (std::isdigit(static_cast<unsigned char>(shown[j])) || shown[j] == '.'))
                ++j;
            if (index == part) return std::strtof(shown.substr(i, j - i).c_str(), nullptr);
            ++index;
            i = j;
        } else {
            ++i;
        }
    }
    return -1.0f;
}

// ---- interface presses ------------------------------------------------------------------------------

bool PlayThroughDriver::pressDue() const {
    return engine::Time::unscaledTime() - lastPressAt_ >= kPressInterval;
}

void PlayThroughDriver::pressed() {
    lastPressAt_ = engine::Time::unscaledTime();
}

// False means either not showing or too soon after the last press. Callers set their flags only on
// true, so a press that was held back is tried again in a later frame.
bool PlayThroughDriver::pressIfVisible(std::string_view path) {
    if (!pressDue() || !visible(path)) return false;
    engine::Log::info("Autoplay: press {0}", path);
    engine::Ui::press(path);
    pressed();
    return true;
}

// ---- the frame ------------------------------------------------------------------------------------------

void PlayThroughDriver::Update() {
    if (finished_) return;
    const std::string& scene = engine::Engine::get().activeSceneName();
    if (scene != lastScene_) {
        // leaveMission reads the won and retry flags, which stay as they are until startMission
        // clears them at the next entry.
        if (lastScene_ == plan.missionScene && inMission_) leaveMission();
        // Must come before startMission, which resets throwSince_ without lifting the finger from
        // the grenade button.
        releaseControls();
        lastScene_ = scene;
        lastPressAt_ = engine::Time::unscaledTime();  // a player takes in a new screen first
        if (scene == plan.missionScene) startMission();
    }
    if (scene == plan.menuScene) {
        playMenu();
    } else if (scene == plan.missionScene) {
        playMission();
    }
}

void PlayThroughDriver::releaseControls() {
    const MissionControls& c = plan.play;
    for (const std::string* axis : {&c.lookX, &c.lookY, &c.moveX, &c.moveY})
        engine::Input::setAxis(*axis, 0.0f);
    engine::Input::setButton(c.fire, false);
    if (throwSince_ >= 0.0f) holdGrenade(false);
    throwSince_ = -1.0f;
}

// ---- the menu -----------------------------------------------------------------------------------------

std::optional<int> PlayThroughDriver::levelToPlay() const {
    // The plan counts levels from 1, the buttons from 0: level 5 with two missions played gives 5
    // - 1 + 2 = 6, and 19 is the last index. A retry leaves missionsPlayed_ alone, so it gets the
    // same button.
    const MenuControls& m = plan.menu;
    auto button = [&m](int i) { return m.levelButtonPrefix + std::to_string(i); };
    // A chosen mission first, then the ones after it.
    if (plan.mission.level > 0) return std::min(plan.mission.level - 1 + missionsPlayed_, 19);
    // The next unlocked mission: the one marked current, else the last one open.
    std::optional<int> lastOpen;
    for (int i = 0; i < 20; ++i) {
        if (!engine::Ui::find(button(i))) break;
        if (visible(button(i) + "/" + m.currentMark)) return i;
        if (visible(button(i) + "/" + m.openMark)) lastOpen = i;
    }
    return lastOpen ? lastOpen : std::optional<int>(0);
}

void PlayThroughDriver::playMenu() {
    const MenuControls& m = plan.menu;
    // Past this check, a first pressIfVisible that returns false means the button is not showing,
    // which the exit branch relies on.
    if (!pressDue()) return;
    for (const std::string& close : m.closeButtons)
        if (pressIfVisible(close)) return;

    if (missionsPlayed_ >= plan.missions) {
        // Done: leave through the exit dialog, as a player closes the game.
        if (pressIfVisible(m.exitConfirmButton)) {
            // Stays set, so neither the exit button nor the forced quit below is used once the
            // dialog was confirmed.
            quitting_ = true;
            return;
        }
        if (!quitting_ && pressIfVisible(m.exitButton)) return;
        if (quitting_ || !visible(m.mainPanel)) return;
        engine::Log::warning("Autoplay: no exit dialog to quit through; stopping the run");
        finished_ = true;
        engine::Engine::get().quit();
        return;
    }

    const int mode = std::clamp(plan.mission.mode, 0, 4);
    if (plan.mission.freePlay) {
        // After a choice, wait; if the menu is still here 8 seconds later, the choice is made
        // again.
        if (engine::Time::unscaledTime() - missionChosenAt_ < kHandOverPatience) return;
        if (visible(m.freePlayPanel)) {
            if (mode < static_cast<int>(m.freePlayButtons.size()) && pressIfVisible(m.freePlayButtons[mode]))
                missionChosenAt_ = engine::Time::unscaledTime();
            return;
        }
        pressIfVisible(m.freePlayButton);
        return;
    }
    // A mission was chosen: the menu is on its way to the loading screen.
    if (engine::Time::unscaledTime() - missionChosenAt_ < kHandOverPatience) return;
    // The deepest panel is tested first, so Play, mode and mission follow one another over several
    // frames without a stored step.
    if (visible(m.levelsPanel)) {
        const std::optional<int> level = levelToPlay();
        if (!level) return;
        const std::string button = m.levelButtonPrefix + std::to_string(*level);
        // A locked mission that a video unlocks: watch it first.
        if (visible(button + "/" + m.lockedMark) && pressIfVisible(button + "/" + m.videoUnlockButton))
            return;
        if (pressIfVisible(button)) missionChosenAt_ = engine::Time::unscaledTime();
        return;
    }
    if (visible(m.modePanel)) {
        // The clamp allows mode 4 even when a list is shorter; the size checks then skip the
        // press.
        if (mode < static_cast<int>(m.modeUnlockButtons.size()) && pressIfVisible(m.modeUnlockButtons[mode]))
            return;
        if (mode < static_cast<int>(m.modeButtons.size())) pressIfVisible(m.modeButtons[mode]);
        return;
    }
    pressIfVisible(m.playButton);
}

}  // namespace autoplay
