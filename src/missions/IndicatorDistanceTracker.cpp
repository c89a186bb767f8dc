/*
 * Writes the distance to a target as text under whichever part of its indicator is showing. Start
 * looks up the target beside it and launches CreateText, which waits until that target has a panel
 * and then builds the text object. From then on LateUpdate moves the text to the marker or the
 * arrow and rewrites it from the target's last measured distance.
 */
#include "missions/IndicatorDistanceTracker.h"

#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTarget.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {
constexpr int kInterfaceLayer = 16;
}

void IndicatorDistanceTracker::Start() {
    ITarget = getComponent<IndicatorTarget>();
    startRoutine(CreateText());
}

engine::Routine IndicatorDistanceTracker::CreateText() {
    while (ITarget && !ITarget->indicatorPanel()) co_await engine::NextFrame{};
    if (!ITarget) co_return;
    IPanel = ITarget->indicatorPanel();
    engine::GameObject& go = engine::Ui::createObject("DistanceTrackerIndicator", &IPanel->transform());
    go.setLayer(kInterfaceLayer);
    auto& text = go.addComponent<engine::Text>();
    text.font = CustomFont.empty() ? "Arial.ttf" : CustomFont;
    text.fontSize = FontSize;
    text.setColor(textColor);
    text.alignment = engine::TextAnchor::MiddleCenter;
    distanceIndicator = &go;
    distanceText = &text;
    // OnDisable has nothing to hide if it ran before this object existed, so the new text takes
    // over the component's present state.
    go.setActive(isActiveAndEnabled());
}

void IndicatorDistanceTracker::OnEnable() {
    if (distanceIndicator) distanceIndicator->setActive(true);
}

void IndicatorDistanceTracker::OnDisable() {
    if (distanceIndicator) distanceIndicator->setActive(false);
}

void IndicatorDistanceTracker::OnDestroy() {
    if (distanceIndicator) engine::destroy(*distanceIndicator);
}

// With Tenths and the suffix "m", 12.34 becomes "12.3m"; the enum's value is itself the number of
// decimals.
std::string IndicatorDistanceTracker::DistanceText(float distance) const {
    return engine::formatFixed(distance, int(DecimalPoint)) + distanceSuffix;
}

void IndicatorDistanceTracker::LateUpdate() {
    if (!IPanel || !ITarget || !distanceIndicator || !distanceText) return;
    if (!ShowOnScreen && !ShowOffScreen) return;
    isOnScreen = ITarget->IsVisable();
    engine::GameObject* part = isOnScreen ? IPanel->OnScreen.get() : IPanel->OffScreen.get();
    // The text follows the target's own flags, so it vanishes as soon as a hide begins and not
    // when its transition ends.
    const bool shown = part && (isOnScreen ? ShowOnScreen && ITarget->isOnScreenEnabled
                                           : ShowOffScreen && ITarget->isOffScreenEnabled);
    distanceIndicator->setActive(shown);
    if (!shown) return;
    engine::Transform& t = distanceIndicator->transform();
    if (t.parent() != &part->transform()) t.setParent(&part->transform(), false);
    t.setLocalPosition(engine::Vector3(isOnScreen ? OnScreenPosOffset : OffScreenPosOffset));
    distanceText->setText(DistanceText(ITarget->DistanceFromViewer()));
    t.setLocalScale(engine::Vector3::one());
    // The world rotation is reset, not the local one, which keeps the text upright while its
    // parent arrow is turned.
    t.setRotation(engine::Quaternion::identity());
}
