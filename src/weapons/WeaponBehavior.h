#pragma once
// One weapon of the arsenal: a component on a child of the weapon holder, with that weapon's animator. It
// holds the weapon's whole configuration and running state; the player state, the view model, the shells
// and the enemies read its fields.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class WeaponBehavior : public engine::Component {
  public:
    // ---- identity and ownership ----------------------------------------------------------------------
    std::string weaponName;
    int weaponNumber = 0;
    bool haveWeapon = false;
    bool unarmed = false;
    bool cycleSelect = true;
    bool droppable = true;
    bool addsToTotalWeaps = true;
    bool isWeaponSniper = false;

    // ---- damage and ammunition -----------------------------------------------------------------------
    float damage = 10.0f;
    float initialDamage = 10.0f;
    int bulletsPerClip = 30;
    int bulletsToReload = 30;
    int bulletsLeft = 0;
    int ammo = 150;
    int maxAmmo = 999;
    float reloadTime = 1.75f;
    float fireRate = 0.097f;

    // ---- aiming and blocking -------------------------------------------------------------------------
    bool canZoom = true;
    bool zoomIsBlock = false;
    float blockDefenseAmt = 0.0f;
    float blockCoverage = 0.0f;
    bool onlyBlockMelee = false;
    bool hitCancelsBlock = false;
    engine::AudioClip* blockSound = nullptr;
    bool showAimingCrosshair = true;
    float zoomSensitivity = 0.5f;
    bool fpZoomForTp = false;

    // ---- melee ---------------------------------------------------------------------------------------
    float meleeSwingDelay = 0.0f;
    bool meleeActive = false;

    // ---- shells --------------------------------------------------------------------------------------
    int shellRBPoolIndex = 0;
    float shellRotateUp = 0.0f;
    float shellRotateSide = 0.0f;
    int shellDuration = 5;

    // ---- running state -------------------------------------------------------------------------------
    float shootStartTime = -16.0f;
    bool shooting = false;
    float reloadLastStartTime = 0.0f;
    float reloadLastTime = 1.2f;
    float readyTimeAmt = 0.0f;
    float releaseTimer = 0.0f;
    float shakeMagnitude = 0.05f;

    // ---- entry points used by the player side --------------------------------------------------------
    // Ends a grenade or bow pull without releasing it (the walker lowers the weapon).
    void CancelWeaponPull(bool neutralAnim = false);
    // Starts a reload when the weapon can reload; true when it started one.
    bool CheckForReload();
};
