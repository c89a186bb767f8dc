#include "enemies/WaypointGroup.h"

void WaypointGroup::Start() {}
