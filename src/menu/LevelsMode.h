#pragma once
// A level screen's row of mission buttons, index 0 = the first mission. Each button has four children:
// 0 locked mark, 1 open mark, 2 current-mission mark, 3 unlock-by-video control.

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

struct LevelsMode {
    std::vector<engine::Ref<engine::GameObject>> LevelsButtons;
};
