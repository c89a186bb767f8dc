/*
 * Gives Instance to the first copy that wakes.
 */
#include "services/AppTracking.h"

engine::Ref<AppTracking> AppTracking::Instance;

void AppTracking::Awake() {
    if (!Instance) Instance = this;
}
