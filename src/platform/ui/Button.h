#pragma once
// A push button. Content binds its calls like an editor binds them:
//
//   button.onClick.add(owner, [&owner] { owner.Setting_Press("Pause"); });
//
// Pointer down and up are separate lists (held controls such as an on-screen fire button).

#include "platform/core/CallList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    CallList<> onClick;
    CallList<> onPointerDown;
    CallList<> onPointerUp;

    // A click as the pointer gives it: the click calls run when the button is interactable. True when
    // they ran.
    bool click();
    // Pointer down and up: their calls run when the button takes pointers (interactable or not).
    bool pointerDown();
    bool pointerUp();
    bool pressed() const { return pressed_; }

  protected:
    void engineDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace engine
