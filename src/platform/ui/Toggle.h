#pragma once
// An on/off switch. Setting the state calls onValueChanged with the new state when it changes.

#include "platform/core/CallList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    CallList<bool> onValueChanged;
    // Shown while on (its renderer alpha is 1 when on, 0 when off).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // A click flips the state when interactable; true when it did.
    bool click();

  private:
    void showState();
    bool isOn_ = true;
};

}  // namespace engine
