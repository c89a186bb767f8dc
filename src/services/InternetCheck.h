#pragma once
// The connectivity watch: while switched on and the device is offline, it covers the screen with the
// no-internet dialog and freezes the game (time scale 0); when the network returns it removes the dialog
// and gives back the time scale it found. One watch lives for the whole run.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

class InternetCheck : public engine::Component {
  public:
    static engine::Ref<InternetCheck> Instance;

    // ---- editor-set -------------------------------------------------------------------------------
    bool isToCheckInternetConnection = false;
    const engine::ObjectTemplate* noInternetDialog = nullptr;

    // ---- state --------------------------------------------------------------------------------------
    // The dialog copy on screen; it belongs to the scene that was active when it was shown.
    engine::Ref<engine::GameObject> netCheckDialog;
    bool isDialogShown = false;

    // When another watch already exists this one's object goes; otherwise it claims Instance and stays.
    void Awake() override;
    void Update() override;

  private:
    bool frozen_ = false;  // we set the time scale to 0 and have not given it back
    float scaleBeforeFreeze_ = 1.0f;
};
