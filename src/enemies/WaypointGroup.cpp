/*
 * Builds the route list from the node's children and looks waypoints up in it.
 */
#include "enemies/WaypointGroup.h"

void WaypointGroup::collect() {
    myTransform = &transform();
    // Cleared first so that a repeated collect does not list children twice.
    wayPoints.clear();
    for (engine::Transform* child : myTransform->children()) wayPoints.emplace_back(&child->gameObject());
}

void WaypointGroup::Start() {
    collect();
}

int WaypointGroup::indexOf(const engine::GameObject* waypoint) const {
    for (std::size_t i = 0; i < wayPoints.size(); ++i) {
        // A null waypoint must not match an entry whose get() is null.
        if (waypoint && wayPoints[i].get() == waypoint) return static_cast<int>(i);
    }
    return -1;
}
