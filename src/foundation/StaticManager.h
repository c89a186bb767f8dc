#pragma once
// A marker component of the menu scene whose two fields are run-wide statics.

#include "platform/scene/Component.h"

class StaticManager : public engine::Component {
  public:
    // 1 after the player left a mission by Home; the menu resets it when it starts.
    static int backfromGamePlay;
    // Reset when a mission is chosen in the menu.
    static int AdAfterLevel;

    // Back to the values of an application start.
    static void resetToStartValues();
};
