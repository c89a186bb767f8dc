/*
 * Passes a press on to the shared facade, or logs an error when none is live.
 */
#include "services/CallInter.h"

#include "platform/core/Log.h"
#include "services/AddsCalling.h"

void CallInter::ShowInter() {
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        ads->ShowAds();
    } else {
        engine::Log::error("CallInter: no AddsCalling; the interstitial request is skipped");
    }
}
