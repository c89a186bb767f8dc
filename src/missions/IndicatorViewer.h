#pragma once
// The scene's indicator viewer (on or beside the player's camera): the canvas that holds every
// indicator panel, the list of tracked targets and the refresh loop that moves their markers and arrows.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
struct ObjectTemplate;
}  // namespace engine
class IndicatorTarget;

class IndicatorViewer : public engine::Component {
  public:
    enum class Transitions { None = 0, Slide = 1, Fade = 2, Rotate = 3, RotateReverse = 4, Scale = 5 };

    // ---- editor values ------------------------------------------------------------------------------
    const engine::ObjectTemplate* DefaultIndicatorPanel = nullptr;
    engine::Ref<engine::Camera> ViewerCamera;      // the main camera when empty
    engine::Ref<engine::GameObject> ViewerObject;  // distances are measured from here; the camera's object
    int CanvasSortingOrder = -100;
    float UpdateInterval = 0.015f;
    float IndicatorEdgeDistance = 0.9f;  // fraction of the half screen at which arrows sit
    float TargetEdgeDistance = 0.95f;    // fraction of the screen inside which a target is on screen
    bool DisableOnDistance = true;
    float DisableDistance = 100.0f;
    float MinDisableDistance = 10.0f;
    bool OffScreenRotates = true;
    bool AutoScale = true;
    float ScalingFactor = 10.0f;
    float MinScaleSize = 0.2f;
    float MaxScaleSize = 100.0f;
    float TransitionDuration = 0.25f;
    Transitions OnScreenEnableTransition = Transitions::Scale;
    Transitions OnScreenDisableTransition = Transitions::Scale;
    Transitions OffScreenEnableTransition = Transitions::Scale;
    Transitions OffScreenDisableTransition = Transitions::Scale;
    engine::Ref<engine::GameObject> indicatorCanvas;

    // ---- shared state (lives for the whole run) ------------------------------------------------------
    static bool isTracking;
    static bool trackOnScreen;
    static bool trackOffScreen;
    static std::vector<engine::Ref<IndicatorTarget>> Targets;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- operations ---------------------------------------------------------------------------------
    // Tracks the object's indicator, adding one when it has none.
    void TrackTarget(engine::GameObject& target);
    void UntrackTarget(engine::GameObject& target);
    // The tracked indicator of that object, or nullptr.
    static IndicatorTarget* GetIndicatorTarget(const engine::GameObject& target);
    static bool Contains(const IndicatorTarget& target);
    static void Remove(const IndicatorTarget& target);

    static void SetTracking(bool onScreen, bool offScreen);
    static void StartTracking() { isTracking = true; }
    static void StopTracking() { isTracking = false; }
    static bool IsTracking() { return isTracking; }
    static bool TrackOnScreen() { return trackOnScreen; }
    static void SetTrackOnScreen(bool value) { trackOnScreen = value; }
    static bool TrackOffScreen() { return trackOffScreen; }
    static void SetTrackOffScreen(bool value) { trackOffScreen = value; }
    engine::GameObject* IndicatorCanvas() const { return indicatorCanvas.get(); }

    // ---- timed routines ------------------------------------------------------------------------------
    // Refreshes every tracked target each UpdateInterval while tracking is on.
    engine::Routine UpdateIndicators();
};
