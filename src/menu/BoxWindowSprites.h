#pragma once
// The card faces of the reward-card window, one pair per reward kind.

#include "menu/Type2SpriteSever.h"

struct BoxWindowSprites {
    Type2SpriteSever DefenceItem;
    Type2SpriteSever Weapons;
    Type2SpriteSever Gold;
    Type2SpriteSever Diamonds;
    Type2SpriteSever Grenades;
};
