#include "foundation/HideObject.h"

#include "platform/GameObject.h"

void HideObject::Hide() {
    gameObject().setActive(false);
}
