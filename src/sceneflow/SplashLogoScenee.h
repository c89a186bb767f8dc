#pragma once
// The start-up scene's sequence: shows the consent panel, then brings the run-long services to life one
// after the other (analytics, push notifications, advertising) and hands over to the loading scene
// 27 s of scaled time after it starts. Every wait is scaled, so the sequence holds while the game is
// paused at time scale 0.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SplashLogoScenee : public engine::Component {
  public:
    // ---- editor-set ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> GDPR_Panel;                 // consent panel, inactive until shown
    engine::Ref<engine::GameObject> FBAnalytics_Object;         // carries the analytics service, inactive
    engine::Ref<engine::GameObject> FBPushNotification_Object;  // inactive
    const engine::ObjectTemplate* Ads_Template = nullptr;       // the advertising object
    engine::Ref<engine::GameObject> Ads_Init_Panel;             // referenced, not used

    // ---- timeline (seconds of scaled time between the steps) ----------------------------------------
    static constexpr float kAnalyticsDelay = 1.0f;
    static constexpr float kPushDelay = 1.0f;
    static constexpr float kAdsDelay = 2.0f;
    static constexpr float kFirstHandOverWait = 5.0f;
    static constexpr float kSecondHandOverWait = 18.0f;

    // Starts the sequence once.
    void Start() override;

    // The timed start-up sequence.
    engine::Routine ChangeScene();

  private:
    void activate(const engine::Ref<engine::GameObject>& object, const char* field);
};
