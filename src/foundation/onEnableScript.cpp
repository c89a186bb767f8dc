#include "foundation/onEnableScript.h"

#include "platform/core/Log.h"

void onEnableScript::OnEnable() {
    if (engine::GameObject* image = coinsImage.get()) {
        image->setActive(false);
    } else if (!reportedMissing_) {
        reportedMissing_ = true;
        engine::Log::error("onEnableScript: coinsImage is not set on {0}", name());
    }
}

// The image may already be gone when the whole scene is torn down; then there is nothing to show.
void onEnableScript::OnDisable() {
    if (engine::GameObject* image = coinsImage.get(); image && !image->isDestroyed()) image->setActive(true);
}
