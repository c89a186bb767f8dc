/*
 * Defines two run-wide integers and sets both back to zero together.
 */
#include "foundation/StaticManager.h"

int StaticManager::backfromGamePlay = 0;
int StaticManager::AdAfterLevel = 0;

void StaticManager::resetToStartValues() {
    backfromGamePlay = 0;
    AdAfterLevel = 0;
}
