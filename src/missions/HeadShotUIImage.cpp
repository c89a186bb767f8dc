/*
 * Plays one shrink of the badge and then deactivates its object until it is wanted again.
 */
#include "missions/HeadShotUIImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

void HeadShotUIImage::Awake() {
    rectTransform = getComponent<engine::RectTransform>();
    myTempScale = transform().localScale();
}

void HeadShotUIImage::StartMove() {
    // An earlier run left the scale at minScale, so it is restored first.
    transform().setLocalScale(myTempScale);
    engine::Tween::scale(transform(), engine::Vector3(minScale, minScale, minScale), scaleDuration)
        .onComplete(*this, [this] { offObjDurringTime(); });
}

void HeadShotUIImage::offObjDurringTime() {
    gameObject().setActive(false);
}
