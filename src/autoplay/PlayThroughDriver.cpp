#include "autoplay/PlayThroughDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace autoplay {

namespace {

constexpr float kRadToDeg = 57.29578f;

float clampLook(float v, float limit) {
    return std::clamp(v, -limit, limit);
}

// Heading (degrees around +y, 0 along +z) and pitch (degrees, positive up) of a direction.
float headingOf(const engine::Vector3& d) {
    return std::atan2(d.x, d.z) * kRadToDeg;
}
float pitchOf(const engine::Vector3& d) {
    const float len = d.magnitude();
    return len > 1e-5f ? std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * kRadToDeg : 0.0f;
}
float wrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

// The creature a part belongs to: the nearest object above it that shows a life mark (a living
// dinosaur's health bar), else the highest object of the target layer above it.
engine::GameObject& creatureOf(engine::Collider& part, const MissionControls& controls) {
    if (!controls.lifeMark.empty()) {
        for (engine::Transform* t = &part.transform(); t; t = t->parent())
            if (t->find(controls.lifeMark)) return t->gameObject();
    }
    engine::Transform* creature = &part.transform();
    while (creature->parent() && creature->parent()->gameObject().layer() == controls.targetLayer)
        creature = creature->parent();
    return creature->gameObject();
}

}  // namespace

void PlayThroughDriver::Awake() {
    engine::dontDestroyOnLoad(gameObject());
}

// ---- reading what a player sees ------------------------------------------------------------------------

bool PlayThroughDriver::visible(std::string_view path) const {
    if (path.empty()) return false;
    const engine::GameObject* o = engine::Ui::find(path);
    return o && engine::Ui::isVisible(*o);
}

// The n-th number in a text as shown ("12/96" gives 12 for part 0 and 96 for part 1); -1 when there is none.
float PlayThroughDriver::shownNumber(std::string_view path, int part) const {
    if (!visible(path)) return -1.0f;
    const std::string shown = engine::Ui::text(path);
    int index = 0;
    for (std::size_t i = 0; i < shown.size();) {
        if (std::isdigit(static_cast<unsigned char>(shown[i]))) {
            std::size_t j = i;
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

std::vector<SeenTarget> PlayThroughDriver::visibleTargets(const MissionControls& controls) {
    std::vector<SeenTarget> seen;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return seen;
    const engine::Vector3 eye = camera->transform().position();

    // Every part of each creature in range. A player aims at the biggest part in sight: when a body
    // lying in between or a rock hides the chest, the head or the legs may still show.
    struct Part {
        engine::Vector3 point;
        float volume = 0.0f;
    };
    std::map<engine::GameObject*, std::vector<Part>> bodies;
    for (engine::Collider* c :
         engine::Physics::overlapSphere(eye, controls.viewDistance, 1 << controls.targetLayer,
                                        engine::QueryTriggerInteraction::Ignore)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        const engine::Bounds b = c->bounds();
        bodies[&creatureOf(*c, controls)].push_back({b.center, b.extents.x * b.extents.y * b.extents.z});
    }
    for (auto& [root, parts] : bodies) {
        // A living dinosaur shows its health bar; a body lying dead does not.
        if (!controls.lifeMark.empty()) {
            const engine::Transform* mark = root->transform().find(controls.lifeMark);
            if (!mark || !mark->gameObject().activeInHierarchy()) continue;
        }
        std::sort(parts.begin(), parts.end(),
                  [](const Part& a, const Part& b) { return a.volume > b.volume; });
        for (const Part& part : parts) {
            const engine::Vector3 view = camera->worldToViewportPoint(part.point);
            if (view.z <= 0.0f || view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f) continue;
            // In sight when the first thing on the line of sight is the creature itself: the level or
            // another body hides the part.
            engine::RaycastHit hit;
            if (engine::Physics::linecast(eye, part.point, hit,
                                          controls.occluderMask | (1 << controls.targetLayer),
                                          engine::QueryTriggerInteraction::Ignore) &&
                (!hit.collider() || &creatureOf(*hit.collider(), controls) != root))
                continue;
            seen.push_back({root, part.point, (part.point - eye).magnitude()});
            break;
        }
    }
    std::sort(seen.begin(), seen.end(),
              [](const SeenTarget& a, const SeenTarget& b) { return a.distance < b.distance; });
    return seen;
}

// ---- interface presses ------------------------------------------------------------------------------

bool PlayThroughDriver::pressDue() const {
    return engine::Time::unscaledTime() - lastPressAt_ >= kPressInterval;
}

void PlayThroughDriver::pressed() {
    lastPressAt_ = engine::Time::unscaledTime();
}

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
        if (lastScene_ == plan.missionScene && inMission_) {
            ++missionsPlayed_;
            if (wonThisMission_) ++missionsWon_;
            inMission_ = false;
            engine::Log::info("Autoplay: mission {0} of {1} over ({2})", missionsPlayed_, plan.missions,
                              wonThisMission_ ? "won" : "not won");
        }
        releaseControls();
        lastScene_ = scene;
        lastPressAt_ = engine::Time::unscaledTime();  // a player takes in a new screen first
        if (scene == plan.missionScene) {
            inMission_ = true;
            wonThisMission_ = false;
            winSeenAt_ = -1.0f;
            lastSeenAt_ = -1.0f;
            searchWalking_ = false;
            searchTurned_ = 0.0f;
            headingKnown_ = false;
            lastHealthShown_ = -1.0f;
            collected_.clear();
        }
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
}

// ---- the menu -----------------------------------------------------------------------------------------

std::optional<int> PlayThroughDriver::levelToPlay() const {
    const MenuControls& m = plan.menu;
    auto button = [&m](int i) { return m.levelButtonPrefix + std::to_string(i); };
    if (plan.mission.level > 0) return plan.mission.level - 1;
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
    if (!pressDue()) return;
    for (const std::string& close : m.closeButtons)
        if (pressIfVisible(close)) return;

    if (missionsPlayed_ >= plan.missions) {
        // Done: leave through the exit dialog, as a player closes the game.
        if (pressIfVisible(m.exitConfirmButton)) {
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
        if (mode < static_cast<int>(m.modeUnlockButtons.size()) && pressIfVisible(m.modeUnlockButtons[mode]))
            return;
        if (mode < static_cast<int>(m.modeButtons.size())) pressIfVisible(m.modeButtons[mode]);
        return;
    }
    pressIfVisible(m.playButton);
}

// ---- the mission --------------------------------------------------------------------------------------

void PlayThroughDriver::playMission() {
    const MissionControls& c = plan.play;
    if (visible(c.winPanel)) {
        releaseControls();
        if (!wonThisMission_) {
            wonThisMission_ = true;
            winSeenAt_ = engine::Time::unscaledTime();
            engine::Log::info("Autoplay: the mission is won");
        }
        for (const std::string& extra : c.winExtraButtons) {
            if (std::find(collected_.begin(), collected_.end(), extra) != collected_.end()) continue;
            if (pressIfVisible(extra)) {
                collected_.push_back(extra);
                return;
            }
        }
        if (engine::Time::unscaledTime() - winSeenAt_ >= kWinPanelDwell) pressIfVisible(c.winHomeButton);
        return;
    }
    for (const std::string& next : c.continueButtons) {
        if (visible(next)) {
            releaseControls();
            pressIfVisible(next);
            return;
        }
    }
    if (visible(c.revivePanel)) {
        releaseControls();
        pressIfVisible(c.reviveButton);
        return;
    }
    if (visible(c.failPanel)) {
        releaseControls();
        pressIfVisible(c.failHomeButton);
        return;
    }
    if (visible(c.buyAmmoPanel)) {
        releaseControls();
        pressIfVisible(c.buyAmmoButton);
        return;
    }
    fight();
}

void PlayThroughDriver::fight() {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;

    // Keep the weapon fed and the player alive first.
    const float clip = shownNumber(c.ammoText, 0);
    const float reserve = shownNumber(c.ammoText, 1);
    if (clip == 0.0f && reserve > 0.0f && now - lastReloadAt_ >= kReloadInterval) {
        engine::Input::tapButton(c.reload);
        lastReloadAt_ = now;
        engine::Log::info("Autoplay: reload");
    }
    const float health = shownNumber(c.healthText, 0);
    if (health >= 0.0f && lastHealthShown_ >= 0.0f && health < lastHealthShown_)
        engine::Log::info("Autoplay: hurt, {0} hit points left", health);
    if (health >= 0.0f) lastHealthShown_ = health;
    if (health >= 0.0f && health < kHealBelow && now - lastHealAt_ >= kHealInterval &&
        visible(c.healButton)) {
        engine::Log::info("Autoplay: heal at {0} hit points", health);
        engine::Ui::press(c.healButton);
        lastHealAt_ = now;
    }

    // How far the view turned since the last frame (the search counts its look round by it).
    const float heading = headingOf(camera->transform().forward());
    const float turned = headingKnown_ ? std::abs(wrapDegrees(heading - lastHeading_)) : 0.0f;
    lastHeading_ = heading;
    headingKnown_ = true;

    const std::vector<SeenTarget> targets = visibleTargets(c);
    if (targets.empty()) {
        search(camera->transform().position(), turned);
        return;
    }
    lastSeenAt_ = now;
    searchWalking_ = false;
    searchTurned_ = 0.0f;
    const SeenTarget& target = targets.front();
    // Too far for a sure shot: walk up to it while aiming.
    engine::Input::setAxis(c.moveY, target.distance > kApproachBeyond ? 1.0f : 0.0f);
    if (target.root && target.root->name() != lastTargetName_) {
        lastTargetName_ = target.root->name();
        engine::Log::info("Autoplay: aiming at {0}, {1:F1} m away", lastTargetName_, target.distance);
    }

    // Turn the view towards the target: the look axes are a rate, so steer by the remaining error.
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    const engine::Vector3 toTarget = target.aimPoint - eye;
    const float yawError = wrapDegrees(headingOf(toTarget) - headingOf(forward));
    const float pitchError = pitchOf(toTarget) - pitchOf(forward);
    engine::Input::setAxis(c.lookX, clampLook(yawError * kLookGain, kMaxLook));
    engine::Input::setAxis(c.lookY, clampLook(pitchError * kLookGain, kMaxLook));

    // The trigger is pulled again and again while the reticle is on the target, as a thumb taps the fire
    // button: a semi-automatic weapon fires once per pull.
    const bool onTarget = std::abs(yawError) < kAimTolerance && std::abs(pitchError) < kAimTolerance;
    if (onTarget && now - lastTriggerAt_ >= kTriggerInterval) {
        engine::Input::tapButton(c.fire);
        lastTriggerAt_ = now;
    }

    // A pack close by: a grenade, while there are any.
    int close = 0;
    for (const SeenTarget& t : targets) close += t.distance < kGrenadeRange ? 1 : 0;
    if (close >= 2 && shownNumber(c.grenadeText, 0) > 0.0f && now - lastGrenadeAt_ >= kGrenadeInterval) {
        engine::Input::tapButton(c.grenade);
        lastGrenadeAt_ = now;
        engine::Log::info("Autoplay: grenade at a pack of {0}", close);
    }
}

}  // namespace autoplay

namespace autoplay {

// Nothing in view: look round on the spot, a full turn and a bit more; then walk straight ahead for a
// while, since a dinosaur hidden behind a rock, a tree or a body lying in between shows from elsewhere;
// then look round again. The extra bit of each turn sends every walk a new way.
void PlayThroughDriver::search(const engine::Vector3& eye, float turned) {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    if (lastSeenAt_ < 0.0f) lastSeenAt_ = now;
    engine::Input::setAxis(c.lookY, 0.0f);
    if (searchWalking_) {
        // A walk ends after its time, or early when the player makes no headway (a wall, a steep slope).
        const bool stuck = now - searchProgressAt_ > kSearchStuckAfter;
        if ((eye - searchProgressFrom_).magnitude() > kSearchProgress) {
            searchProgressFrom_ = eye;
            searchProgressAt_ = now;
        }
        if (now - searchPhaseAt_ < kSearchWalk && !stuck) {
            engine::Input::setAxis(c.lookX, 0.0f);
            engine::Input::setAxis(c.moveY, 1.0f);
            return;
        }
        searchWalking_ = false;
        searchTurned_ = 0.0f;
    }
    engine::Input::setAxis(c.moveY, 0.0f);
    engine::Input::setAxis(c.lookX, kScanLook);
    searchTurned_ += turned;
    if (searchTurned_ >= kSearchTurn && now - lastSeenAt_ > kSearchAfter) {
        searchWalking_ = true;
        searchPhaseAt_ = searchProgressAt_ = now;
        searchProgressFrom_ = eye;
        engine::Input::setAxis(c.lookX, 0.0f);
    }
}

}  // namespace autoplay
