#pragma once
// Native dialogs: the rating prompt, 3 s after the scene starts from its second start on, and the native
// no-internet message while the device is offline. Dialog results reach it while it is enabled.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/NativeDialogs.h"

class PopupView : public engine::Component {
  public:
    static constexpr float kRatingDelay = 3.0f;

    // The first PopupView that woke.
    static engine::Ref<PopupView> Instance;
    // True while the no-internet message may be shown; true at each application start.
    static bool internet;
    // The last no-internet message could not be shown; `internet` comes back with the network.
    static bool messageFailed;
    // Back to an application start (registerServicesResets).
    static void resetToStartValues();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Shows the rating prompt; a failure to show it is swallowed.
    void ShowNativeRating();
    // The delayed first-start check: the prompt from the second start of the scene on.
    void ShowRNow();

  private:
    void onDialogResult(engine::DialogKind kind, engine::DialogResult result);
    engine::SdkEvent<engine::DialogKind, engine::DialogResult>::Id subscription_ = 0;
};
