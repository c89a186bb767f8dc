/*
 * Waits out kDelay, then passes an app-open request to the facade if the remote switch allows it.
 */
#include "services/AppOpenCall.h"

#include "platform/core/Log.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"

void AppOpenCall::Start() {
    startRoutine("CallAppOpen", CallAppOpen());
}

engine::Routine AppOpenCall::CallAppOpen() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    // Both services are looked up after the wait, so copies that wake during it still count.
    FbAnalytics* analytics = FbAnalytics::Instance.get();
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!analytics || !ads) {
        engine::Log::error("AppOpenCall: {0} missing; no app-open request",
                           !analytics ? "FbAnalytics" : "AddsCalling");
        co_return;
    }
    if (analytics->GetBool("AppOpen_Ad_Active", false)) ads->ShowAppOpenAd();
}
