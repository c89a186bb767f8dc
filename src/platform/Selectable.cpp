/*
 * Answers whether a control can be used or hit: with interactable off it still accepts the pointer
 * while active and its canvas groups allow raycasts.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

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
