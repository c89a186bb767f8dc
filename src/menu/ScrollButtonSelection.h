#pragma once
// A marker on the shop's scroll buttons; it has no behaviour.

#include "platform/scene/Component.h"

class ScrollButtonSelection : public engine::Component {};
