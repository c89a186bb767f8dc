/*
 * Holds run-wide mission bonuses and a gift record as statics, all starting at zero, empty or
 * false.
 */
#include "foundation/ValuesSaver.h"

int ValuesSaver::DamageValue = 0;
int ValuesSaver::HealthValue = 0;
int ValuesSaver::ClipValue = 0;
float ValuesSaver::coinPerSec = 0.0f;

int ValuesSaver::Gift::levelNo = 0;
const engine::Sprite* ValuesSaver::Gift::giftSprite = nullptr;
std::string ValuesSaver::Gift::giftName;
int ValuesSaver::Gift::giftCount = 0;
std::string ValuesSaver::Gift::giftType;
bool ValuesSaver::Gift::containValue = false;

// These values must match the initialisers above. The sprite pointer is only dropped; the sprite
// itself is not deleted.
void ValuesSaver::resetToStartValues() {
    DamageValue = 0;
    HealthValue = 0;
    ClipValue = 0;
    coinPerSec = 0.0f;
    Gift::levelNo = 0;
    Gift::giftSprite = nullptr;
    Gift::giftName.clear();
    Gift::giftCount = 0;
    Gift::giftType.clear();
    Gift::containValue = false;
}
