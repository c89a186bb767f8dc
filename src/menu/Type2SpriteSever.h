#pragma once
// The closed and the open face of one kind of reward card.

#include "platform/render/Sprite.h"

struct Type2SpriteSever {
    engine::Sprite* spriteClose = nullptr;
    engine::Sprite* spriteOpen = nullptr;
};
