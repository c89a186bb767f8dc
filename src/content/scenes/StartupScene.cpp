// "Startup", the first scene of the build: the start-up sequence and the objects it brings to life.

#include "content/scenes/Scenes.h"
#include "content/services/ServicesContent.h"
#include "foundation/HideObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "sceneflow/SplashLogoScenee.h"

// Builds the objects of the start-up first and the sequence last, because the sequence is given
// plain pointers to them. Two of them and the consent panel begin inactive and are left for the
// sequence to switch on.
void buildStartupScene() {
    engine::Engine& e = engine::Engine::get();

    engine::GameObject& canvas = engine::Ui::createObject("Canvas");
    canvas.addComponent<engine::Canvas>();

    // The consent panel: shown by the sequence, hidden by its OK button.
    engine::GameObject& gdpr = engine::Ui::createObject("GDPR_Panel", &canvas.transform());
    gdpr.setActive(false);
    HideObject& hide = gdpr.addComponent<HideObject>();
    engine::Ui::createObject("Message", &gdpr.transform())
        .addComponent<engine::Text>()
        .setText("We use your data to show advertisements and improve the game.");
    engine::Button& ok =
        engine::Ui::createObject("OkButton", &gdpr.transform()).addComponent<engine::Button>();
    // The handler captures the HideObject by reference. That component sits on the panel that is
    // also the parent of this button, so they share one object tree.
    ok.onClick.add(
        hide, [&hide] { hide.Hide(); }, "HideObject.Hide");

    engine::GameObject& analytics = e.createObject("FBAnalytics_Object");
    // Switched off before the components are added: addAnalyticsComponents keeps the state it
    // finds, so the analytics service stays asleep until the object is activated.
    analytics.setActive(false);
    addAnalyticsComponents(analytics);

    engine::GameObject& push = e.createObject("FBPushNotification_Object");
    push.setActive(false);

    // Unlike the two objects above, this one is left active.
    engine::GameObject& adsInit = e.createObject("Ads_Init_Panel");

    engine::GameObject& splash = e.createObject("Splash");
    SplashLogoScenee& sequence = splash.addComponent<SplashLogoScenee>();
    sequence.GDPR_Panel = &gdpr;
    sequence.FBAnalytics_Object = &analytics;
    sequence.FBPushNotification_Object = &push;
    sequence.Ads_Init_Panel = &adsInit;
    // The lookup needs "Services/Ads" to be registered before this function runs; the registration
    // inside createInternetCheck comes only after this line. On a null result the error is logged
    // and the rest of the scene is still built.
    sequence.Ads_Template = engine::Resources::load(kAdsTemplatePath);
    if (!sequence.Ads_Template)
        engine::Log::error("Startup: template \"{0}\" is not registered", kAdsTemplatePath);

    createInternetCheck(true);
    createAppTracking();
}
