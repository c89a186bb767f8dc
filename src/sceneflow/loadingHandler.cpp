/*
 * Runs the pass between two scenes: OnEnable frees the cursor and starts wfs, which does the work
 * and ends by loading the target. The stored PheliBar value, set by the splash sequence, selects
 * the kind of advertisement. The target and the ShowAd flag are shared through
 * currentSceneChangeDetails.
 */
#include "sceneflow/loadingHandler.h"

#include "foundation/DataBaseStrings.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"

bool loadingHandler::ShowOpenAdOnce = true;

void loadingHandler::resetToStartValues() {
    ShowOpenAdOnce = true;
}

void loadingHandler::OnEnable() {
    engine::Input::setCursorLockMode(engine::CursorLockMode::None);
    engine::Input::setCursorVisible(true);
    startRoutine("wfs", wfs());
}

void loadingHandler::Accept() {
    engine::SettingsStore& store = engine::Engine::get().store();
    store.setInt(DataBaseStrings::Privacy, 1);
    store.save();
    startRoutine("wfs", wfs());
}

engine::Routine loadingHandler::wfs() {
    engine::Log::info("Loading Handler Scene Name: {0}", currentSceneChangeDetails::sceneName);

    // Both services are created at start-up and live for the run; when either is missing (a scene
    // started on its own) no advertisement is asked for and the pass goes on.
    engine::SettingsStore& store = engine::Engine::get().store();
    FbAnalytics* analytics = FbAnalytics::Instance.get();
    AddsCalling* ads = AddsCalling::Instance.get();
    if (store.getInt(DataBaseStrings::PheliBar, 0) == 1) {
        // Cleared and saved before the request, so the next pass takes the interstitial branch
        // even if no app-open advertisement was shown.
        store.setInt(DataBaseStrings::PheliBar, 0);
        store.save();
        if (analytics && ads && analytics->GetBool("AppOpen_Ad_Active", false)) ads->ShowAppOpenAd();
    } else {
        if (analytics && ads && analytics->GetBool("loading_pnl_Interstitial", false)) ads->ShowAds();
    }
    if (currentSceneChangeDetails::ShowAd) currentSceneChangeDetails::ShowAd = false;

    co_await engine::WaitForSecondsRealtime(kPassWait);

    // The service is looked up again because the pointer taken before the wait may no longer be
    // valid after five seconds.
    if (AddsCalling* facade = AddsCalling::Instance.get()) facade->HideNativeBanner();
    // The name is read after the wait, so a target changed in the meantime is the one loaded,
    // although the log line at the top shows the earlier name.
    engine::SceneManager::loadScene(currentSceneChangeDetails::sceneName);
    engine::Log::info("After Next scaene Load");
}
