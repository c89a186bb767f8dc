/*
 * Runs one popup from its text to its hiding: StartText starts a move and a scale tween side by
 * side, and the end of the move frees the item for its pool.
 */
#include "missions/UIDamageText.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

void UIDamageText::Awake() {
    if (!text) text = getComponentInChildren<engine::Text>(true);
}

void UIDamageText::StartText(const std::string& value) {
    textValue = value;
    if (text) text->setText(value);
    engine::Transform& t = transform();
    const engine::Vector3 from = t.localPosition();
    // Offsets are relative: from (0, 0) the defaults end at (120, 120).
    xEndPos = from.x + xMaxPos;
    yEndPos = from.y + yMaxPos;
    engine::Tween::moveLocal(t, engine::Vector3(xEndPos, yEndPos, 0.0f), movementDuration)
        .onComplete(*this, [this] { offObjDurringTime(); });
    engine::Tween::scale(t, engine::Vector3(textLastScalse, textLastScalse, 0.0f), scaleDuration);
}

void UIDamageText::offObjDurringTime() {
    gameObject().setActive(false);
}
