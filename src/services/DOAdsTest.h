#pragma once
// The advertising test panel: one handler per button.

#include "platform/scene/Component.h"

class AddsCalling;
class FbAnalytics;

class DOAdsTest : public engine::Component {
  public:
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewarded();
    void ReteUs();
    void NativeRating();
    void MoreGames();
    void ShowNative();
    void HideNative();
    void ShowAppOpen();

  private:
    AddsCalling* facade(const char* handler) const;
    // The switch's value; false (with an error line) when the analytics service is missing.
    bool switchOn(const char* key) const;
    void sendEvent(const char* name) const;
};
