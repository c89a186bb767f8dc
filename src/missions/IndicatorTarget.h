#pragma once
// The indicator of one dinosaur: its panel under the viewer's canvas, a marker that follows it while it
// is on screen and an arrow at the screen's edge pointing at it while it is off screen. The arrow going
// away (the dinosaur comes into view) plays one of the dinosaur's alert calls.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine
class AI;
class IndicatorPanel;
class IndicatorViewer;
class LevelControl;

class IndicatorTarget : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    const engine::ObjectTemplate* CustomIndicatorPanel = nullptr;  // the viewer's default when empty
    engine::Vector2 onScreenOffset;
    bool ForceOnScreen = false;   // show the marker even while on-screen tracking is off
    bool ForceOffScreen = false;  // show the arrow even while off-screen tracking is off

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<IndicatorViewer> viewer;
    engine::Ref<AI> ai;
    engine::Ref<LevelControl> lc;
    engine::Ref<IndicatorPanel> IPanel;

    // ---- state ---------------------------------------------------------------------------------------
    bool isVisable = false;
    bool isOnScreenEnabled = false;
    bool isOffScreenEnabled = false;
    float distanceFromViewer = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- read-only -----------------------------------------------------------------------------------
    IndicatorPanel* indicatorPanel() const { return IPanel.get(); }
    bool IsVisable() const { return isVisable; }
    float DistanceFromViewer() const { return distanceFromViewer; }
    int AlertsPlayed() const { return alertsPlayed_; }

    // ---- operations ---------------------------------------------------------------------------------
    // One refresh: projects the target and shows, places and scales the marker or the arrow.
    void UpdateIndicator();
    void ToggleOnScreen(bool show);
    void ToggleOffScreen(bool show);

    // ---- screen geometry (W, H the screen's size in pixels) -------------------------------------------
    // Inside the band (1 - e)..e of the screen on both axes and between the near and far planes.
    static bool IsOnScreen(const engine::Vector3& p, float W, float H, float e, float nearPlane,
                           float farPlane);
    // Where the arrow of a target projected at p sits (pixels, depth p.z), and its turn about the screen
    // normal in degrees.
    static engine::Vector3 OffScreenPosition(const engine::Vector3& p, float W, float H, float edgeDistance,
                                             float& angleDegrees);

  private:
    bool offLimits(float distance) const;
    void rescale(float distance);
    void PlayAlert();

    int alertsPlayed_ = 0;
};
