#include "services/InternetCheck.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/sdk/DeviceServices.h"

engine::Ref<InternetCheck> InternetCheck::Instance;

void InternetCheck::Awake() {
    // The watch kept from an earlier scene counts, so a scene's own copy goes when one is already alive.
    // A copy that went in this frame counts too: two watches in one scene both go.
    if (engine::findObjectsOfType<InternetCheck>(true, engine::MarkedForDestruction::Include).size() > 1) {
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
    engine::dontDestroyOnLoad(gameObject());
}

void InternetCheck::Update() {
    if (!isToCheckInternetConnection) return;
    // A dialog that went with its scene no longer counts as shown, so the new scene gets one.
    if (isDialogShown && !netCheckDialog) isDialogShown = false;

    const auto reach = engine::DeviceServices::get().reachability();
    if (reach == engine::NetworkReachability::NotReachable) {
        if (isDialogShown) return;
        if (!noInternetDialog) {
            engine::Log::error("InternetCheck: noInternetDialog is not set on {0}; the watch stops", name());
            setEnabled(false);
            return;
        }
        netCheckDialog = engine::Engine::get().instantiate(*noInternetDialog);
        isDialogShown = true;
        engine::Log::info("InternetCheck: no network; the no-internet dialog is shown and the game waits");
        if (!frozen_) {
            scaleBeforeFreeze_ = engine::Time::timeScale();
            frozen_ = true;
        }
        engine::Time::setTimeScale(0.0f);
        return;
    }
    if (isDialogShown || frozen_) {
        if (engine::GameObject* dialog = netCheckDialog.get()) engine::destroy(*dialog);
        netCheckDialog = nullptr;
        isDialogShown = false;
        engine::Log::info("InternetCheck: network back ({0}); the game goes on",
                          std::string(engine::reachabilityName(reach)));
        if (frozen_) {
            engine::Time::setTimeScale(scaleBeforeFreeze_);
            frozen_ = false;
        }
    }
}
