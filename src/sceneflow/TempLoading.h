#pragma once
// A marker component of the loading scene.

#include "platform/scene/Component.h"

class TempLoading : public engine::Component {};
