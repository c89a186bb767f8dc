#pragma once
// The loading scene: every scene change passes through here. One pass logs the target, asks for at
// most one advertisement, waits 5 s of real time (so it also runs while the game is paused at time
// scale 0) and loads currentSceneChangeDetails::sceneName as the only scene.
//
// The first pass after start-up ("PheliBar" is 1) may show the app-open advertisement; every later pass
// may show an interstitial. Each is gated by its remote switch; without the services nothing is asked.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class loadingHandler : public engine::Component {
  public:
    // ---- editor-set ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> PrivacyPanel;  // the consent panel; this code neither shows nor hides it

    // ---- run-wide --------------------------------------------------------------------------------------
    static bool ShowOpenAdOnce;  // read by nothing

    // Real seconds a pass waits before it loads the target.
    static constexpr float kPassWait = 5.0f;

    // Unlocks and shows the cursor, then starts a pass.
    void OnEnable() override;

    // Consent button: stores "Privacy" = 1, saves and starts a second pass.
    void Accept();

    // One loading pass.
    engine::Routine wfs();

    static void resetToStartValues();
};
