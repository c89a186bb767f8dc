#pragma once
// Marks a point the enemy brain travels to (free play).

#include "platform/scene/Component.h"

class StartPosition : public engine::Component {};
