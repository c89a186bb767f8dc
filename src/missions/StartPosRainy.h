#pragma once
// Marks the point at the foot of the sniper nest that the enemy brain travels to (sniper free play).

#include "platform/scene/Component.h"

class StartPosRainy : public engine::Component {};
