/*
 * Turns the box that EdgeClimbTrigger disables on exit back on.
 */
#include "player/EdgeClimbTriggerActivate.h"

#include "platform/physics/Collider.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}
