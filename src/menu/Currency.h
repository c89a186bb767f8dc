#pragma once
// A currency reward range of the reward cards.

#include <string>

#include "platform/render/Sprite.h"

struct Currency {
    std::string Name;
    engine::Sprite* CurrencySprite = nullptr;
    int probability = 0;
    int minRange = 0;
    int maxRange = 0;
};
