/*
 * Keeps the list of tracked targets and refreshes them every UpdateInterval seconds. Awake settles
 * the camera, the object that distances are measured from and the canvas that panels are placed
 * under; UpdateIndicators then walks Targets for as long as the component is enabled. The list and
 * the three tracking switches are static, so targets reach them without going through a viewer
 * instance.
 */
#include "missions/IndicatorViewer.h"

#include <algorithm>

#include "missions/IndicatorTarget.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Ui.h"

namespace {
constexpr int kInterfaceLayer = 16;
}

bool IndicatorViewer::isTracking = true;
bool IndicatorViewer::trackOnScreen = true;
bool IndicatorViewer::trackOffScreen = true;
std::vector<engine::Ref<IndicatorTarget>> IndicatorViewer::Targets;

void IndicatorViewer::Awake() {
    if (!ViewerCamera) ViewerCamera = engine::Camera::main();
    if (!ViewerObject && ViewerCamera) ViewerObject = &ViewerCamera->gameObject();
    if (!indicatorCanvas) {
        engine::GameObject& canvasObject = engine::Ui::createObject("Indicator_Canvas");
        canvasObject.setLayer(kInterfaceLayer);
        auto& canvas = canvasObject.addComponent<engine::Canvas>();
        canvas.setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        canvas.sortingOrder = CanvasSortingOrder;
        auto& scaler = canvasObject.addComponent<engine::CanvasScaler>();
        scaler.scaleFactor = 1.0f;
        scaler.referencePixelsPerUnit = 10.0f;
        canvasObject.addComponent<engine::GraphicRaycaster>();
        indicatorCanvas = &canvasObject;
    }
}

void IndicatorViewer::OnEnable() {
    // Started under a name so that OnDisable can stop it by the same name.
    startRoutine("UpdateIndicators", UpdateIndicators());
}

void IndicatorViewer::OnDisable() {
    stopRoutine("UpdateIndicators");
}

engine::Routine IndicatorViewer::UpdateIndicators() {
    while (true) {
        if (isTracking) {
            std::erase_if(Targets, [](const engine::Ref<IndicatorTarget>& t) { return !t; });
            // A refresh may add or remove targets (a panel's set-up); walk a copy.
            const std::vector<engine::Ref<IndicatorTarget>> targets = Targets;
            for (const auto& t : targets)
                if (t) t->UpdateIndicator();
        }
        // The loop keeps waiting while isTracking is off, so switching it on again takes effect
        // within about one interval.
        co_await engine::WaitForSeconds(UpdateInterval);
    }
}

void IndicatorViewer::TrackTarget(engine::GameObject& target) {
    auto* it = target.getComponent<IndicatorTarget>();
    if (!it) it = &target.addComponent<IndicatorTarget>();
    if (Contains(*it)) {
        engine::Log::info("Target is already being tracked.");
    } else {
        Targets.emplace_back(it);
    }
    // A target that was untracked earlier is disabled; enabling it shows its panel again, and the
    // Contains test in OnEnable avoids a second entry.
    it->setEnabled(true);
}

void IndicatorViewer::UntrackTarget(engine::GameObject& target) {
    auto* it = target.getComponent<IndicatorTarget>();
    if (!it) return;
    it->setEnabled(false);
    // OnDisable removes it too, but won't run for a component that was already disabled.
    Remove(*it);
}

// Searches the list and not the object's components, so an untracked target gives null though it
// still has its IndicatorTarget.
IndicatorTarget* IndicatorViewer::GetIndicatorTarget(const engine::GameObject& target) {
    for (const auto& t : Targets)
        if (t && &t->gameObject() == &target) return t.get();
    return nullptr;
}

bool IndicatorViewer::Contains(const IndicatorTarget& target) {
    return std::any_of(Targets.begin(), Targets.end(), [&](const auto& t) { return t.get() == &target; });
}

void IndicatorViewer::Remove(const IndicatorTarget& target) {
    std::erase_if(Targets, [&](const auto& t) { return !t || t.get() == &target; });
}

void IndicatorViewer::SetTracking(bool onScreen, bool offScreen) {
    // Both switches are read at the next UpdateIndicator; ForceOnScreen and ForceOffScreen on a
    // target override them.
    trackOnScreen = onScreen;
    trackOffScreen = offScreen;
}
