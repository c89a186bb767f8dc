// The driver in a mission: the end panels, the fight, pickups, the search and the way out of free play.

#include <algorithm>
#include <cmath>
#include <map>

#include "autoplay/PlayThroughDriver.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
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

bool inViewport(const engine::Vector3& view) {
    return view.z > 0.0f && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f;
}

bool named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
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

// ---- what a player sees --------------------------------------------------------------------------------

std::vector<SeenTarget> PlayThroughDriver::visibleTargets(const MissionControls& controls) {
    std::vector<SeenTarget> seen;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return seen;
    const engine::Vector3 eye = camera->transform().position();

    // Every part of each creature in range. A player aims at the biggest part in sight: when a body
    // lying in between or a rock hides the chest, the head or the legs may still show.
    struct Part {
        engine::Bounds bounds;
        float volume = 0.0f;
        bool head = false;
    };
    std::map<engine::GameObject*, std::vector<Part>> bodies;
    for (engine::Collider* c :
         engine::Physics::overlapSphere(eye, controls.viewDistance, 1 << controls.targetLayer,
                                        engine::QueryTriggerInteraction::Ignore)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        const engine::Bounds b = c->bounds();
        bodies[&creatureOf(*c, controls)].push_back(
            {b, b.extents.x * b.extents.y * b.extents.z, c->gameObject().name() == controls.headPart});
    }
    for (auto& [root, parts] : bodies) {
        // A living dinosaur shows its health bar; a body lying dead does not.
        if (!controls.lifeMark.empty()) {
            const engine::Transform* mark = root->transform().find(controls.lifeMark);
            if (!mark || !mark->gameObject().activeInHierarchy()) continue;
        }
        // Close enough for a sure shot at the head, the head first: it takes the most damage.
        const bool headFirst =
            !parts.empty() && (parts.front().bounds.center - eye).magnitude() < controls.headShotRange;
        std::sort(parts.begin(), parts.end(), [headFirst](const Part& a, const Part& b) {
            if (headFirst && a.head != b.head) return a.head;
            return a.volume > b.volume;
        });
        // How big it is, as a player judges a dinosaur's size by eye.
        engine::Bounds whole = parts.empty() ? engine::Bounds{} : parts.front().bounds;
        for (const Part& part : parts) whole.encapsulate(part.bounds);
        const engine::Vector3 extent = whole.size();
        const float size = std::max({extent.x, extent.y, extent.z});
        for (const Part& part : parts) {
            const engine::Vector3 point = part.bounds.center;
            if (!inViewport(camera->worldToViewportPoint(point))) continue;
            // In sight when the first thing on the line of sight is the creature itself: the level or
            // another body hides the part.
            engine::RaycastHit hit;
            if (engine::Physics::linecast(eye, point, hit,
                                          controls.occluderMask | (1 << controls.targetLayer),
                                          engine::QueryTriggerInteraction::Ignore) &&
                (!hit.collider() || &creatureOf(*hit.collider(), controls) != root))
                continue;
            seen.push_back({root, point, (point - eye).magnitude(), size});
            break;
        }
    }
    std::sort(seen.begin(), seen.end(),
              [](const SeenTarget& a, const SeenTarget& b) { return a.distance < b.distance; });
    return seen;
}

std::vector<SeenPickup> PlayThroughDriver::visiblePickups(const MissionControls& controls, float range) {
    std::vector<SeenPickup> seen;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || controls.pickupTag.empty()) return seen;
    const engine::Vector3 eye = camera->transform().position();
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag(controls.pickupTag)) {
        if (!o || !o->activeInHierarchy()) continue;
        const std::string& name = o->name();
        PickupKind kind;
        if (named(controls.healthPickups, name)) {
            kind = PickupKind::Health;
        } else if (named(controls.grenadePickups, name)) {
            kind = PickupKind::Grenades;
        } else if (named(controls.gemPickups, name)) {
            kind = PickupKind::Gem;
        } else if (!controls.ammoPickupPrefix.empty() && name.rfind(controls.ammoPickupPrefix, 0) == 0) {
            kind = PickupKind::Ammunition;
        } else {
            continue;
        }
        const engine::Collider* shape = o->getComponent<engine::Collider>();
        const engine::Vector3 at = shape ? shape->bounds().center : o->transform().position();
        const float distance = (at - eye).magnitude();
        if (distance > range || !inViewport(camera->worldToViewportPoint(at))) continue;
        // In sight unless the level or a body stands in between.
        engine::RaycastHit hit;
        if (engine::Physics::linecast(eye, at, hit, controls.occluderMask | (1 << controls.targetLayer),
                                      engine::QueryTriggerInteraction::Ignore) &&
            hit.gameObject() != o)
            continue;
        seen.push_back({kind, at, distance});
    }
    std::sort(seen.begin(), seen.end(),
              [](const SeenPickup& a, const SeenPickup& b) { return a.distance < b.distance; });
    return seen;
}

// ---- entering and leaving a mission ---------------------------------------------------------------------

void PlayThroughDriver::startMission() {
    inMission_ = true;
    wonThisMission_ = false;
    retrying_ = false;
    goingHome_ = false;
    leavingThroughPause_ = false;
    buyPressed_ = false;
    winSeenAt_ = -1.0f;
    missionStartedAt_ = engine::Time::unscaledTime();
    lastSeenAt_ = -1.0f;
    lastSeenPoint_.reset();
    lastHealthShown_ = -1.0f;
    searchWalking_ = false;
    searchWalks_ = 0;
    searchTurned_ = 0.0f;
    headingKnown_ = false;
    pickup_.reset();
    pickupsSeen_.clear();
    pickupsGivenUp_.clear();
    collected_.clear();
    throwSince_ = -1.0f;
}

void PlayThroughDriver::leaveMission() {
    inMission_ = false;
    if (retrying_) {
        ++missionsRetried_;
        engine::Log::info("Autoplay: mission {0} of {1} lost, trying it again ({2} of {3})",
                          missionsPlayed_ + 1, plan.missions, retriesUsed_, plan.retries);
        return;
    }
    ++missionsPlayed_;
    retriesUsed_ = 0;
    if (wonThisMission_) ++missionsWon_;
    const char* outcome = wonThisMission_ ? "won" : (leavingThroughPause_ ? "left" : "lost");
    engine::Log::info("Autoplay: mission {0} of {1} over ({2})", missionsPlayed_, plan.missions, outcome);
}

// ---- the mission's panels ---------------------------------------------------------------------------

void PlayThroughDriver::playMission() {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    if (visible(c.winPanel)) {
        releaseControls();
        winPanelSeenAt_ = now;
        if (!wonThisMission_) {
            wonThisMission_ = true;
            winSeenAt_ = now;
            engine::Log::info("Autoplay: the mission is won");
        }
        for (const std::string& extra : c.winExtraButtons) {
            if (std::find(collected_.begin(), collected_.end(), extra) != collected_.end()) continue;
            if (pressIfVisible(extra)) {
                collected_.push_back(extra);
                return;
            }
        }
        if (now - winSeenAt_ >= kWinPanelDwell && !goingHome_) goingHome_ = pressIfVisible(c.winHomeButton);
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
        // One request for the video at a time: it takes a moment to load and play.
        releaseControls();
        if (now - lastReviveAt_ >= kRevivePatience && pressIfVisible(c.reviveButton)) lastReviveAt_ = now;
        return;
    }
    if (visible(c.failPanel)) {
        releaseControls();
        if (retrying_ || goingHome_) return;
        if (retriesUsed_ < plan.retries && pressIfVisible(c.failRestartButton)) {
            ++retriesUsed_;
            retrying_ = true;
            return;
        }
        goingHome_ = pressIfVisible(c.failHomeButton);
        return;
    }
    if (leaveThroughPause()) return;
    // The offer to buy ammunition shows for a moment when the weapon runs dry: take it once, and fight on.
    if (visible(c.buyAmmoPanel)) {
        if (!buyPressed_ && pressIfVisible(c.buyAmmoButton)) buyPressed_ = true;
    } else {
        buyPressed_ = false;
    }
    fight();
}

// The player leaves a mission through the pause panel's Home when there is nothing more to do in it:
// free play (no last wave, no win) after a while or once nothing has shown for long; a won mission whose
// win panel went again (a revive that came through after the win hides it); a mission where nothing has
// shown for very long.
bool PlayThroughDriver::leaveThroughPause() {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    const float idle = now - (lastSeenAt_ >= 0.0f ? lastSeenAt_ : missionStartedAt_);
    const char* why = nullptr;
    if (plan.mission.freePlay && (now - missionStartedAt_ >= plan.freePlaySeconds || idle >= kFreePlayIdle))
        why = "leaving free play";
    else if (wonThisMission_ && now - winPanelSeenAt_ >= kWinPanelGone)
        why = "the win panel went; leaving the won mission";
    else if (idle >= kGiveUpAfter)
        why = "nothing has shown for long; giving the mission up";
    if (!why && !leavingThroughPause_) return false;
    releaseControls();
    if (visible(c.pausePanel)) {
        if (!leavingThroughPause_ && pressIfVisible(c.pauseHomeButton)) leavingThroughPause_ = true;
        return true;
    }
    if (!leavingThroughPause_ && why && pressIfVisible(c.pauseButton))
        engine::Log::info("Autoplay: {0}", why);
    return true;
}

// ---- the fight --------------------------------------------------------------------------------------

std::pair<float, float> PlayThroughDriver::steerTowards(const engine::Camera& camera,
                                                        const engine::Vector3& point) {
    // The look axes are a rate: steer by the remaining error.
    const MissionControls& c = plan.play;
    const engine::Vector3 to = point - camera.transform().position();
    const engine::Vector3 forward = camera.transform().forward();
    const float yawError = wrapDegrees(headingOf(to) - headingOf(forward));
    const float pitchError = pitchOf(to) - pitchOf(forward);
    engine::Input::setAxis(c.lookX, clampLook(yawError * kLookGain, kMaxLook));
    engine::Input::setAxis(c.lookY, clampLook(pitchError * kLookGain, kMaxLook));
    return {yawError, pitchError};
}

void PlayThroughDriver::fight() {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;

    // Keep the weapon fed first.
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
    const float grenades = shownNumber(c.grenadeText, 0);
    bool throwing = throwGrenade(grenades);

    // How far the view turned since the last frame (the search counts its look round by it).
    const float heading = headingOf(camera->transform().forward());
    const float turned = headingKnown_ ? std::abs(wrapDegrees(heading - lastHeading_)) : 0.0f;
    lastHeading_ = heading;
    headingKnown_ = true;

    const std::vector<SeenTarget> targets = visibleTargets(c);
    const float nearest = targets.empty() ? 1e9f : targets.front().distance;
    if (!targets.empty()) {
        lastSeenAt_ = now;
        lastSeenPoint_ = targets.front().aimPoint;
    }
    engine::Input::setAxis(c.moveX, 0.0f);
    if (fetchPickup(*camera, health, reserve, grenades, nearest)) return;
    if (targets.empty()) {
        search(*camera, turned);
        return;
    }
    searchWalking_ = false;
    searchTurned_ = 0.0f;
    searchWalks_ = 0;
    const SeenTarget& target = targets.front();
    if (target.root && target.root->name() != lastTargetName_) {
        lastTargetName_ = target.root->name();
        engine::Log::info("Autoplay: aiming at {0}, {1:F1} m away", lastTargetName_, target.distance);
    }
    const auto [yawError, pitchError] = steerTowards(*camera, target.aimPoint);

    // The weapon does not fire here (held low on a ladder or a ledge): the clip shown stays the same
    // however often the trigger is pulled. Step away from the spot for a moment.
    if (clip != lastClipShown_) {
        lastClipShown_ = clip;
        pullsSinceClipChanged_ = 0;
    }
    if (clip > 0.0f && health > 0.0f && pullsSinceClipChanged_ >= kPullsWithoutShot) {
        pullsSinceClipChanged_ = 0;
        steppingAwayUntil_ = now + kStepAwayFor;
        engine::Log::info("Autoplay: the weapon does not fire here; stepping away");
    }
    if (now < steppingAwayUntil_) {
        engine::Input::setAxis(c.moveY, -1.0f);
        engine::Input::setAxis(c.moveX, strafeSide_);
    } else {
        keepAway(target.distance - target.size);
    }

    // A pack close by, or one dinosaur close by while hurt (then not one inside the blast, which would
    // hurt the thrower as much): a grenade, while there are any.
    int close = 0;
    for (const SeenTarget& t : targets) close += t.distance < kGrenadeRange ? 1 : 0;
    const bool hurt = health >= 0.0f && health < kGrenadeHurtBelow;
    const bool single = close == 1 && hurt && nearest - targets.front().size >= kGrenadeMinRange;
    if (!throwing && (close >= 2 || single) && grenades > 0.0f && now - lastGrenadeAt_ >= kGrenadeInterval) {
        engine::Log::info("Autoplay: grenade at {0} close by", close);
        holdGrenade(true);
        throwSince_ = lastGrenadeAt_ = now;
        grenadesAtThrow_ = grenades;
        throwing = true;
    }

    // The trigger is pulled again and again while the reticle is on the target, as a thumb taps the fire
    // button: a semi-automatic weapon fires once per pull. It rests during a throw: the grenade does not
    // come out while the weapon fires.
    const bool onTarget = std::abs(yawError) < kAimTolerance && std::abs(pitchError) < kAimTolerance;
    if (!throwing && onTarget && now - lastTriggerAt_ >= kTriggerInterval) {
        engine::Input::tapButton(c.fire);
        lastTriggerAt_ = now;
        ++pullsSinceClipChanged_;
    }
}

// The grenade control stays down until the HUD's grenade count drops (the grenade is in hand and goes
// when the control is let go), or for kThrowPatience at most.
bool PlayThroughDriver::throwGrenade(float grenades) {
    if (throwSince_ < 0.0f) return false;
    const bool thrown = grenades >= 0.0f && grenades < grenadesAtThrow_;
    if (!thrown && engine::Time::unscaledTime() - throwSince_ < kThrowPatience) return true;
    if (thrown)
        engine::Log::info("Autoplay: grenade thrown, {0} left", grenades);
    else
        engine::Log::info("Autoplay: the grenade did not come out; letting go");
    holdGrenade(false);
    throwSince_ = -1.0f;
    return false;
}

// The finger on the HUD's grenade button, as a timeline's "hold" event puts it there.
void PlayThroughDriver::holdGrenade(bool down) {
    const std::string& button = plan.play.grenadeButton;
    if (button.empty()) return;
    if (down)
        engine::Ui::pointerDown(button);
    else
        engine::Ui::pointerUp(button);
}

// Far away: walk up to it while aiming. Close by: step back, and to the side now and then, so that a
// bite comes less often while the shots go on.
void PlayThroughDriver::keepAway(float gap) {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    if (gap > kApproachBeyond) {
        engine::Input::setAxis(c.moveY, 1.0f);
    } else if (gap < kKeepAway) {
        if (now - strafeSince_ >= kStrafeSwitch) {
            strafeSide_ = -strafeSide_;
            strafeSince_ = now;
        }
        engine::Input::setAxis(c.moveY, -1.0f);
        engine::Input::setAxis(c.moveX, strafeSide_);
    } else {
        engine::Input::setAxis(c.moveY, 0.0f);
    }
}

// A pickup worth the walk: a health pack when hurt, grenades when out of them, ammunition when short,
// a gem any time; only while no dinosaur is close. The driver walks up to it looking at it, which is
// how the game hands a pickup over.
bool PlayThroughDriver::fetchPickup(const engine::Camera& camera, float health, float reserve, float grenades,
                                    float nearestThreat) {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    if (now - pickupsSeenAt_ >= kPickupScanInterval) {
        pickupsSeen_ = visiblePickups(c, kPickupRange);
        pickupsSeenAt_ = now;
    }
    auto givenUp = [this](const SeenPickup& p) {
        return std::any_of(pickupsGivenUp_.begin(), pickupsGivenUp_.end(),
                           [&p](const engine::Vector3& at) { return (at - p.position).magnitude() < 0.5f; });
    };
    auto wanted = [&](PickupKind kind) {
        switch (kind) {
            case PickupKind::Health:
                return health >= 0.0f && health < kHealBelow;
            case PickupKind::Grenades:
                return grenades == 0.0f;
            case PickupKind::Ammunition:
                return reserve >= 0.0f && reserve < kShortOfAmmo;
            case PickupKind::Gem:
                return nearestThreat > kPickupSafeDistance * 2.0f;
        }
        return false;
    };
    if (nearestThreat < kPickupSafeDistance) {
        pickup_.reset();
        return false;
    }
    if (pickup_) {
        // Still there? It went when the game handed it over; it stays when the player cannot take it
        // (full health, full ammunition), and is then given up after a while.
        const bool stillThere = std::any_of(
            pickupsSeen_.begin(), pickupsSeen_.end(),
            [this](const SeenPickup& p) { return (p.position - pickup_->position).magnitude() < 0.5f; });
        const bool near = (pickup_->position - camera.transform().position()).magnitude() < 3.0f;
        if ((!stillThere && near) || !wanted(pickup_->kind)) {
            pickup_.reset();
        } else if (now - pickupSince_ > kPickupPatience) {
            engine::Log::info("Autoplay: giving up a pickup that does not come");
            pickupsGivenUp_.push_back(pickup_->position);
            pickup_.reset();
        }
    }
    if (!pickup_) {
        for (const SeenPickup& p : pickupsSeen_) {
            if (!wanted(p.kind) || givenUp(p)) continue;
            pickup_ = p;
            pickupSince_ = now;
            static constexpr const char* kNames[] = {"health", "grenades", "ammunition", "a gem"};
            engine::Log::info("Autoplay: going for {0}, {1:F1} m away", kNames[static_cast<int>(p.kind)],
                              p.distance);
            break;
        }
    }
    if (!pickup_) return false;
    const auto [yawError, pitchError] = steerTowards(camera, pickup_->position);
    (void)pitchError;
    engine::Input::setAxis(c.moveY, std::abs(yawError) < 30.0f ? 1.0f : 0.0f);
    return true;
}

// Nothing in view: look round on the spot, a full turn and a bit more; then walk on for a while, since a
// dinosaur hidden behind a rock, a tree or a body lying in between shows from elsewhere; then look round
// again. A walk heads for where the last dinosaur was seen (the next ones tend to come from there), and
// from there straight ahead: the extra bit of each turn sends every such walk a new way.
void PlayThroughDriver::search(const engine::Camera& camera, float turned) {
    const MissionControls& c = plan.play;
    const float now = engine::Time::unscaledTime();
    const engine::Vector3 eye = camera.transform().position();
    if (lastSeenAt_ < 0.0f) lastSeenAt_ = now;
    if (searchWalking_) {
        // A walk ends after its time, or early when the player makes no headway (a wall, a steep slope).
        const bool stuck = now - searchProgressAt_ > kSearchStuckAfter;
        if ((eye - searchProgressFrom_).magnitude() > kSearchProgress) {
            searchProgressFrom_ = eye;
            searchProgressAt_ = now;
        }
        // Each walk without a sighting goes on a little longer, so that the search reaches farther out.
        const float walkFor =
            std::min(kSearchWalk * (1.0f + 0.5f * static_cast<float>(searchWalks_)), kSearchWalkLongest);
        if (now - searchPhaseAt_ < walkFor && !stuck) {
            engine::Vector3 towards = lastSeenPoint_ ? *lastSeenPoint_ - eye : engine::Vector3::zero();
            towards.y = 0.0f;
            if (lastSeenPoint_ && towards.magnitude() < kSearchNear) lastSeenPoint_.reset();  // there now
            if (lastSeenPoint_) {
                steerTowards(camera, {lastSeenPoint_->x, eye.y, lastSeenPoint_->z});
            } else {
                engine::Input::setAxis(c.lookX, 0.0f);
                engine::Input::setAxis(c.lookY, 0.0f);
            }
            engine::Input::setAxis(c.moveY, 1.0f);
            return;
        }
        searchWalking_ = false;
        searchTurned_ = 0.0f;
        ++searchWalks_;
    }
    engine::Input::setAxis(c.moveY, 0.0f);
    engine::Input::setAxis(c.lookX, kScanLook);
    engine::Input::setAxis(c.lookY, 0.0f);
    searchTurned_ += turned;
    if (searchTurned_ >= kSearchTurn && now - lastSeenAt_ > kSearchAfter) {
        searchWalking_ = true;
        searchPhaseAt_ = searchProgressAt_ = now;
        searchProgressFrom_ = eye;
        engine::Input::setAxis(c.lookX, 0.0f);
    }
}

}  // namespace autoplay
