#pragma once
// Marks a gem; the gem's HealthPickup (with isgem) does the counting.

#include "platform/scene/Component.h"

class GemPickup : public engine::Component {};
