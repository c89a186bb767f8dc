#pragma once
// On the weapon's pivot object: free aiming inside a dead zone, sway-leading mode, and the jump and land
// triggers of the pivot's animator.

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FPSRigidBodyWalker;

class WeaponPivot : public engine::Component {
  public:
    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<engine::Animator> PivotAnimatorComponent;  // own animator

    // ---- settings ------------------------------------------------------------------------------------
    bool noDeadzoneAiming = false;
    bool deadzoneLooking = false;
    bool deadzoneZooming = false;
    bool swayLeadingMode = false;

    // ---- triggers (the walker calls them) ------------------------------------------------------------
    void PlayJumpAnim();
    void PlayLandAnim();

    void Start() override;
};
