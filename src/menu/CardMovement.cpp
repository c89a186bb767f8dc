/*
 * Moves a card in world space toward its target, frame by frame, and brings it back to its first
 * local position whenever it is enabled or reset.
 */
#include "menu/CardMovement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void CardMovement::OnEnable() {
    // Read only once, because a later enable can find the card where its last flight ended.
    if (!rememberedPosition_) {
        oldPos = transform().localPosition();
        rememberedPosition_ = true;
    }
    RefreshPos();
}

void CardMovement::Update() {
    if (!startMovement) return;
    // moveTowards does not overshoot: at 100 units per second a 0.02 s frame moves at most 2
    // units.
    const engine::Vector3 next = engine::Vector3::moveTowards(transform().position(), targetLocation,
                                                              moveMentSpeed * engine::Time::deltaTime());
    transform().setPosition(next);
    if (engine::Vector3::distance(next, targetLocation) < kArrivedDistance) {
        startMovement = false;
        transform().setLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        gameObject().setActive(false);
    }
}

void CardMovement::ResetPosition() {
    transform().setLocalPosition(oldPos);
    transform().setLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    startMovement = false;
    gameObject().setActive(false);
}

void CardMovement::RefreshPos() {
    transform().setLocalPosition(oldPos);
}
