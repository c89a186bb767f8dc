#include "foundation/GCCollector.h"

#include "platform/ObjectTemplate.h"

void GCCollector::OnDestroy() {
    engine::Resources::unloadUnusedAssets();
    engine::Resources::collectGarbage();
}
