/*
 * Switches the listed objects off at start and on when a collider tagged Player enters, then
 * destroys its own object.
 */
#include "enemies/MonsterTrigger.h"

#include "platform/scene/Engine.h"

void MonsterTrigger::Start() {
    for (auto& npc : npcsToTrigger) {
        if (npc) npc->setActive(false);
    }
}

void MonsterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || gameObject().isDestroyed()) return;
    for (auto& npc : npcsToTrigger) {
        if (npc) npc->setActive(true);
    }
    engine::destroy(gameObject());
}
