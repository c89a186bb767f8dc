/*
 * Sets the canvas groups it finds to full alpha and interactive, whatever state they had before.
 */
#include "missions/StartingCutsceneManager.h"

#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"

void StartingCutsceneManager::OnDisable() {
    for (engine::CanvasGroup* group : engine::Engine::get().findObjectsOfType<engine::CanvasGroup>()) {
        group->setAlpha(1.0f);
        group->interactable = true;
    }
}
