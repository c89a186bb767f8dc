#pragma once
// A defence item that a reward card can show.

#include <string>

#include "platform/render/Sprite.h"

struct DefenceItemsStorage {
    std::string Name;
    engine::Sprite* Level1Sprite = nullptr;
    engine::Sprite* Level2Sprite = nullptr;
    engine::Sprite* Level3Sprite = nullptr;
    engine::Sprite* MiniSprite = nullptr;
    int probability = 0;
    int minValue = 0;
    int maxValue = 0;
    float percentageValue = 0.0f;
};
