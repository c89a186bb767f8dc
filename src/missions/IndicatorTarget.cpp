/*
 * Builds and drives the marker and arrow that point out one dinosaur. Start instantiates the panel
 * under the viewer's canvas and adds this target to IndicatorViewer::Targets; the viewer then
 * calls UpdateIndicator at its own interval, which projects the dinosaur, picks the marker or the
 * arrow and places the panel. ToggleOnScreen and ToggleOffScreen set isOnScreenEnabled and
 * isOffScreenEnabled and start the part's transition. Those flags let UpdateIndicator toggle a
 * part on a change alone, and the distance text and target camera read them as well.
 */
#include "missions/IndicatorTarget.h"

#include <algorithm>
#include <cmath>

#include "enemies/AI.h"
#include "foundation/DataBaseStrings.h"
#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTargetCamera.h"
#include "missions/IndicatorViewer.h"
#include "missions/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr int kFreePlayLevel = 20;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
const engine::Vector3 kArrowSlide{0.0f, 50.0f, 0.0f};

using Transitions = IndicatorViewer::Transitions;

// Runs the show (or hide) transition of one part. The marker and the arrow differ only in where a slide
// starts and in the turns, which leave the arrow as it is.
void transition(IndicatorPanel& panel, Transitions kind, engine::GameObject& part, bool show, bool marker,
                const engine::Vector3& rest, float duration) {
    engine::Transform& t = part.transform();
    // A marker resting at (0, 30) slides in from (0, 60). One resting at zero has equal ends, so
    // its slide shows no motion and a hide switches it off at once.
    const engine::Vector3 away = marker ? rest * 2.0f : kArrowSlide;
    switch (kind) {
        case Transitions::None:
            if (!show) part.setActive(false);
            break;
        case Transitions::Slide:
            if (show) {
                panel.SlideTransition(t, away, rest, duration, false);
            } else {
                panel.SlideTransition(t, rest, away, duration, true);
            }
            break;
        case Transitions::Fade:
            panel.FadeTransition(t, show ? 1.0f : 0.0f, duration, !show);
            break;
        case Transitions::Rotate:
        case Transitions::RotateReverse: {
            if (!marker) break;  // the arrow's turn is its direction: it stays shown
            // Rotate comes in from +90 to 0 and leaves from 0 to -90, so both halves turn the same
            // way; RotateReverse mirrors the two.
            const float side = kind == Transitions::Rotate ? 1.0f : -1.0f;
            if (show) {
                panel.RotateTransition(t, engine::Quaternion::euler(0.0f, 0.0f, 90.0f * side),
                                       engine::Quaternion::identity(), duration, false);
            } else {
                panel.RotateTransition(t, engine::Quaternion::identity(),
                                       engine::Quaternion::euler(0.0f, 0.0f, -90.0f * side), duration, true);
            }
            break;
        }
        case Transitions::Scale:
            if (show) {
                panel.ScaleTransition(t, engine::Vector3::zero(), engine::Vector3::one(), duration, false);
            } else {
                panel.ScaleTransition(t, {1.0f, 1.0f, 0.0f}, engine::Vector3::zero(), duration, true);
            }
            break;
    }
}

}  // namespace

void IndicatorTarget::Awake() {
    viewer = engine::findObjectOfType<IndicatorViewer>();
    if (!viewer)
        engine::Log::error("IndicatorTarget on {0}: no IndicatorViewer in the scene", gameObject().name());
    ai = getComponentInParent<AI>();
    lc = getComponentInParent<LevelControl>();
}

void IndicatorTarget::Start() {
    if (!viewer) return;
    const engine::ObjectTemplate* panelTemplate =
        CustomIndicatorPanel ? CustomIndicatorPanel : viewer->DefaultIndicatorPanel;
    engine::GameObject* canvas = viewer->IndicatorCanvas();
    engine::GameObject* panelObject =
        panelTemplate
            ? engine::instantiate(*panelTemplate, engine::Vector3::zero(), engine::Quaternion::identity(),
                                  canvas ? &canvas->transform() : nullptr)
            : nullptr;
    IndicatorPanel* panel = panelObject ? panelObject->getComponent<IndicatorPanel>() : nullptr;
    if (!panel) {
        engine::Log::error(
            "IndicatorTarget on {0}: the default indicator panel must be an interface panel object",
            gameObject().name());
        // The copy is already in the scene and would stay there with nothing driving it.
        if (panelObject) engine::destroy(*panelObject);
        return;
    }
    panelObject->setName(gameObject().name() + " indicator");
    IPanel = panel;
    if (panel->OnScreen) {
        engine::Transform& marker = panel->OnScreen->transform();
        marker.setLocalPosition(marker.localPosition() + engine::Vector3(onScreenOffset));
    }
    // TrackTarget may have listed this target before Start ran; a second entry would refresh it
    // twice per pass.
    if (!IndicatorViewer::Contains(*this)) IndicatorViewer::Targets.emplace_back(this);

    // The first showing is unconditional: a dinosaur that starts in view calls out at once.
    engine::Camera* cam = viewer->ViewerCamera.get();
    const bool onScreen =
        cam && IsOnScreen(cam->worldToScreenPoint(transform().position()), float(engine::Screen::width()),
                          float(engine::Screen::height()), viewer->TargetEdgeDistance, cam->nearClipPlane,
                          cam->farClipPlane);
    // Both toggles run, so the flags and both parts begin in agreement. Distance limits and the
    // tracking switches are left to the next UpdateIndicator.
    ToggleOnScreen(onScreen);
    ToggleOffScreen(!onScreen);
}

void IndicatorTarget::OnEnable() {
    // Until Start has built the panel there is nothing to show, and Start does the listing itself.
    if (!IPanel) return;
    if (!IndicatorViewer::Contains(*this)) IndicatorViewer::Targets.emplace_back(this);
    IPanel->gameObject().setActive(true);
}

void IndicatorTarget::OnDisable() {
    IndicatorViewer::Remove(*this);
    if (IPanel) IPanel->gameObject().setActive(false);
}

void IndicatorTarget::LateUpdate() {
    // The viewer stops refreshing while isTracking is off, which would leave panels frozen at
    // their last place, so each target hides its own and brings it back.
    if (IPanel && IPanel->gameObject().activeSelf() != IndicatorViewer::isTracking)
        IPanel->gameObject().setActive(IndicatorViewer::isTracking);
}

void IndicatorTarget::OnDestroy() {
    IndicatorViewer::Remove(*this);
    // The panel hangs under the canvas and not under the dinosaur, so it doesn't go away with it.
    if (IPanel) engine::destroy(IPanel->gameObject());
    if (auto* cam = getComponent<IndicatorTargetCamera>()) engine::destroy(*cam);
}

bool IndicatorTarget::IsOnScreen(const engine::Vector3& p, float W, float H, float e, float nearPlane,
                                 float farPlane) {
    // With W = 1000 and e = 0.95, x must lie strictly between 50 and 950. An e of 0.5 or less
    // leaves no band at all, so nothing would count as on screen.
    return (1.0f - e) * W < p.x && p.x < e * W && (1.0f - e) * H < p.y && p.y < e * H && nearPlane < p.z &&
           p.z < farPlane;
}

// Draws a line from the screen centre towards the target and returns where it meets a centred
// rectangle of edgeDistance times the screen. Take a 1000 by 600 screen, edgeDistance 0.9 and p at
// (1100, 600): d is (600, 300), m is 0.5 and B is (450, 270). The top edge gives (540, 270), which
// is too far right, so the side edge gives (450, 225) and the result is (950, 525). The angle is
// measured from straight up, here about -63.4 degrees.
engine::Vector3 IndicatorTarget::OffScreenPosition(const engine::Vector3& p, float W, float H,
                                                   float edgeDistance, float& angleDegrees) {
    const engine::Vector2 c{W / 2.0f, H / 2.0f};
    engine::Vector2 d{p.x - c.x, p.y - c.y};
    if (p.z < 0.0f) d = d * -1.0f;  // behind the camera the projection is mirrored
    const float a = std::atan2(d.y, d.x) - 90.0f * kDegToRad;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    const float m = cosA / -sinA;  // may be infinite straight up or down; the clamp below copes
    const engine::Vector2 B = c * edgeDistance;
    engine::Vector2 point = cosA > 0.0f ? engine::Vector2{B.y / m, B.y} : engine::Vector2{-B.y / m, -B.y};
    if (point.x > B.x) {
        point = {B.x, B.x * m};
    } else if (point.x < -B.x) {
        point = {-B.x, -B.x * m};
    }
    angleDegrees = a * kRadToDeg;
    return {c.x + point.x, c.y + point.y, p.z};
}

bool IndicatorTarget::offLimits(float distance) const {
    // The far limit needs DisableOnDistance, while the near one applies regardless. A distance
    // equal to either limit is still allowed.
    return (viewer->DisableOnDistance && distance > viewer->DisableDistance) ||
           distance < viewer->MinDisableDistance;
}

void IndicatorTarget::rescale(float distance) {
    // A factor of 10 at distance 20 gives 0.5 before the limits apply. std::clamp needs
    // MinScaleSize not above MaxScaleSize.
    const float s = std::clamp(viewer->ScalingFactor / distance, viewer->MinScaleSize, viewer->MaxScaleSize);
    IPanel->transform().setLocalScale({s, s, 0.0f});
}

void IndicatorTarget::UpdateIndicator() {
    if (!viewer || !IPanel || !viewer->ViewerCamera) return;
    engine::Camera& cam = *viewer->ViewerCamera;
    const engine::Vector3 target = transform().position();
    const engine::Vector3 p = cam.worldToScreenPoint(target);
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const engine::Vector3 from =
        viewer->ViewerObject ? viewer->ViewerObject->transform().position() : cam.transform().position();
    IndicatorPanel& panel = *IPanel;

    // Hiding acts only on a shown part, so a dinosaur that stays out of range does not call out again.
    if (IsOnScreen(p, W, H, viewer->TargetEdgeDistance, cam.nearClipPlane, cam.farClipPlane)) {
        // Hiding the arrow comes before the tracking and distance checks, so PlayAlert is reached
        // even when no marker will follow.
        if (isOffScreenEnabled) ToggleOffScreen(false);
        if (!ForceOnScreen && !IndicatorViewer::trackOnScreen) {
            if (isOnScreenEnabled) ToggleOnScreen(false);
            return;
        }
        if (!panel.OnScreen) return;
        isVisable = true;
        distanceFromViewer = engine::Vector3::distance(from, target);
        if (offLimits(distanceFromViewer)) {
            if (isOnScreenEnabled) ToggleOnScreen(false);
            return;
        }
        if (!isOnScreenEnabled) ToggleOnScreen(true);
        // An overlay canvas is laid out in pixels, so the projected point serves as the panel's
        // position directly.
        panel.transform().setPosition(p);
        if (viewer->AutoScale) rescale(distanceFromViewer);
        return;
    }

    isVisable = false;
    if (isOnScreenEnabled) ToggleOnScreen(false);
    if (!ForceOffScreen && !IndicatorViewer::trackOffScreen) {
        if (isOffScreenEnabled) ToggleOffScreen(false);
        return;
    }
    if (!panel.OffScreen) return;
    distanceFromViewer = engine::Vector3::distance(from, target);
    if (offLimits(distanceFromViewer)) {
        if (isOffScreenEnabled) ToggleOffScreen(false);
        return;
    }
    if (!isOffScreenEnabled) ToggleOffScreen(true);
    float angle = 0.0f;
    panel.transform().setPosition(OffScreenPosition(p, W, H, viewer->IndicatorEdgeDistance, angle));
    panel.OffScreen->transform().setLocalRotation(viewer->OffScreenRotates
                                                      ? engine::Quaternion::euler(0.0f, 0.0f, angle)
                                                      : engine::Quaternion::identity());
    if (viewer->AutoScale) rescale(distanceFromViewer);
}

void IndicatorTarget::ToggleOnScreen(bool show) {
    // Set before the guard and ahead of the transition, so readers see the new state at once while
    // the marker may still be animating out.
    isOnScreenEnabled = show;
    if (!IPanel || !IPanel->OnScreen || !viewer) return;
    engine::GameObject& marker = *IPanel->OnScreen;
    if (show) marker.setActive(true);
    transition(*IPanel, show ? viewer->OnScreenEnableTransition : viewer->OnScreenDisableTransition, marker,
               show, true, engine::Vector3(onScreenOffset), viewer->TransitionDuration);
}

void IndicatorTarget::ToggleOffScreen(bool show) {
    isOffScreenEnabled = show;
    if (IPanel && IPanel->OffScreen && viewer) {
        engine::GameObject& arrow = *IPanel->OffScreen;
        if (show) arrow.setActive(true);
        transition(*IPanel, show ? viewer->OffScreenEnableTransition : viewer->OffScreenDisableTransition,
                   arrow, show, false, engine::Vector3::zero(), viewer->TransitionDuration);
    }
    // Runs for each hide: the dinosaur coming into view, a distance limit, or off-screen tracking
    // being switched off. Because UpdateIndicator tests isOffScreenEnabled first, a lasting state
    // triggers it once.
    if (!show) PlayAlert();
}

void IndicatorTarget::PlayAlert() {
    if (!ai || ai->alertSnds.empty() || !lc) return;
    if (engine::SettingsStore::current().getInt(DataBaseStrings::SelectedLevel, 0) == kFreePlayLevel) return;
    // The index relies on range leaving out its upper bound: three clips must give 0, 1 or 2.
    engine::AudioClip* clip = ai->alertSnds[std::size_t(engine::Random::range(0, int(ai->alertSnds.size())))];
    lc->SoundGenerater(clip);
    ++alertsPlayed_;
}
