/*
 * Ties an asset unload and a garbage collection to the component's destruction.
 */
#include "foundation/GCCollector.h"

#include "platform/scene/ObjectTemplate.h"

void GCCollector::OnDestroy() {
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}
