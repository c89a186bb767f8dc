#pragma once
// The base of the interface controls: the interactable switch, the graphic that shows the control, and
// the rules for when a control answers.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    bool interactable = true;
    // The graphic that shows the control (usually the Image on the same object).
    Ref<Graphic> targetGraphic;

    // The control's own Image, on its object (nullptr without one).
    Image* image() const;

    // Interactable, enabled on an active object, and no canvas group above forbids it.
    bool isInteractable() const;
    // Reachable by a pointer: enabled on an active object and no canvas group above blocks pointers.
    bool acceptsPointer() const;
};

}  // namespace engine
