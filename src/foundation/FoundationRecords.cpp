/*
 * Resets three holders of run-wide state in one direct call, through each one's own
 * resetToStartValues.
 */
#include "foundation/FoundationRecords.h"

#include "foundation/StaticManager.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"

void resetFoundationRecords() {
    ValuesSaver::resetToStartValues();
    currentSceneChangeDetails::resetToStartValues();
    StaticManager::resetToStartValues();
}
