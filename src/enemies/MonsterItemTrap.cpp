/*
 * Switches the listed objects off at start and on again whenever the ActivateObject message
 * arrives, skipping empty references.
 */
#include "enemies/MonsterItemTrap.h"

void MonsterItemTrap::Awake() {
    answerMessage("ActivateObject", [this](const engine::MessageArg&) { ActivateObject(); });
}

void MonsterItemTrap::Start() {
    for (auto& npc : npcsToTrigger) {
        if (npc) npc->setActive(false);
    }
}

void MonsterItemTrap::ActivateObject() {
    for (auto& npc : npcsToTrigger) {
        if (npc) npc->setActive(true);
    }
}
