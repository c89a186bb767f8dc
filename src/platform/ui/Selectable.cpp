/*
 * Combines a control's own state with the canvas groups above it. acceptsPointer() ignores the
 * interactable switch, so a control that is switched off can still be reached by a pointer.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace engine {

Image* Selectable::image() const {
    return getComponent<Image>();
}

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

bool Selectable::acceptsPointer() const {
    return isActiveAndEnabled() && CanvasGroup::allowsRaycasts(gameObject());
}

}  // namespace engine
