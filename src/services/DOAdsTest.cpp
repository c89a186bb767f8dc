/*
 * Turns presses on the test panel into requests to the advertising facade. The handlers that show
 * a banner, interstitial, native or app-open advertisement first read a remote switch, then fetch
 * the facade, and finally log an event; the others go to the facade with no switch. Services are
 * looked up on each press, so nothing is held between presses.
 */
#include "services/DOAdsTest.h"

#include "platform/core/Log.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"
#include "services/MediationAdsManager.h"

AddsCalling* DOAdsTest::facade(const char* handler) const {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) engine::Log::error("DOAdsTest: no AddsCalling; {0} skipped", handler);
    return ads;
}

bool DOAdsTest::switchOn(const char* key) const {
    FbAnalytics* analytics = FbAnalytics::Instance.get();
    if (!analytics) {
        engine::Log::error("DOAdsTest: no FbAnalytics to read {0}", key);
        return false;
    }
    // A key without a record reads as off, so only a switch that is present and on lets a request
    // through.
    return analytics->GetBool(key, false);
}

void DOAdsTest::sendEvent(const char* name) const {
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(name);
}

void DOAdsTest::ShowBanner() {
    if (switchOn("Banner_Ad_Active")) {
        if (AddsCalling* ads = facade("ShowBanner")) ads->ShowBanner();
    }
    // Sent even when the switch is off or the facade is missing, so the event counts presses, not
    // banners shown.
    sendEvent("Banner_Ad_Showing..=");
}

void DOAdsTest::HideBanner() {
    if (AddsCalling* ads = facade("HideBanner")) {
        // Reaches past the facade to the manager it holds; without a manager the press does
        // nothing.
        if (MediationAdsManager* m = ads->_MediationAdsManager.get()) m->HideBanner();
    }
}

void DOAdsTest::ShowInterstitial() {
    if (switchOn("Play_btn_ad_Active")) {
        if (AddsCalling* ads = facade("ShowInterstitial")) ads->ShowAds();
    }
    sendEvent("Interstitial_Ad_Showing..=");
}

void DOAdsTest::ShowRewarded() {
    if (AddsCalling* ads = facade("ShowRewarded")) ads->ShowRewardedAds();
}

void DOAdsTest::ReteUs() {
    if (AddsCalling* ads = facade("ReteUs")) ads->ShowRating();
}

void DOAdsTest::NativeRating() {
    if (AddsCalling* ads = facade("NativeRating")) ads->ShowNativeRating();
}

void DOAdsTest::MoreGames() {
    if (AddsCalling* ads = facade("MoreGames")) ads->MoreGames();
}

void DOAdsTest::ShowNative() {
    if (switchOn("BigBanner_Ad_Active")) {
        if (AddsCalling* ads = facade("ShowNative")) ads->ShowNativeAd();
    }
    sendEvent("Medium_Rect_Ad_Showing..=");
}

void DOAdsTest::HideNative() {
    if (AddsCalling* ads = facade("HideNative")) {
        if (MediationAdsManager* m = ads->_MediationAdsManager.get()) m->HideNativeBanner();
    }
}

void DOAdsTest::ShowAppOpen() {
    if (switchOn("AppOpen_Ad_Active")) {
        if (AddsCalling* ads = facade("ShowAppOpen")) ads->ShowAppOpenAd();
    }
    sendEvent("AppOpen_Ad_Showing..=");
}
