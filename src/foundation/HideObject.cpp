/*
 * Deactivates the component's own object when Hide is called.
 */
#include "foundation/HideObject.h"

#include "platform/scene/GameObject.h"

void HideObject::Hide() {
    gameObject().setActive(false);
}
