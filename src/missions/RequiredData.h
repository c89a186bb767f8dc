#pragma once
// The marker type of two editor links of LevelManager; it carries no behaviour.

#include "platform/scene/Component.h"

class RequiredData : public engine::Component {};
