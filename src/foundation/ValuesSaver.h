#pragma once
// Values the menu computes for the coming mission and the mission reads when it starts. They live in
// memory for the whole run, outside every scene, and are never saved: a mission started without passing
// through the menu plays with no bonus.

#include <string>

namespace engine {
class Sprite;
}

class ValuesSaver {
  public:
    ValuesSaver() = delete;

    // Damage bonus of the selected weapon: its stored level + its catalogue damage + the power talent.
    static int DamageValue;
    // Health bonus from the health talent.
    static int HealthValue;
    // Clip bonus from the clip talent.
    static int ClipValue;
    // Idle coins per second, grown into the stored idle total by the gameplay manager.
    static float coinPerSec;

    // A reward record that nothing fills or reads.
    class Gift {
      public:
        Gift() = delete;
        static int levelNo;
        static const engine::Sprite* giftSprite;
        static std::string giftName;
        static int giftCount;
        static std::string giftType;
        static bool containValue;
    };

    // Back to the values of an application start.
    static void resetToStartValues();
};
