#pragma once
// One day of the daily rewards: its display text, its coins and its picture.

#include <string>

#include "platform/render/Sprite.h"

namespace Mirelo {

struct Reward {
    std::string unit;  // the display text of the reward
    int reward = 0;    // coins
    engine::Sprite* sprite = nullptr;
};

}  // namespace Mirelo
