#pragma once
// The key texts of the settings store. Every reader and writer of progress names its key through this
// table, so a key text is spelt in exactly one place. Composite keys are built by the caller: a prefix
// followed by a weapon name or a mode number, joined without a separator ("lockform1" + "3").
//
// The field name is the stored text except where noted: renaming a text here would orphan every
// player's stored value under the old text. The texts are inline so that they are initialised before any
// static of a file that includes this header.

#include <string>

class DataBaseStrings {
  public:
    DataBaseStrings() = delete;

    // ---- currencies ----------------------------------------------------------------------------------
    inline static const std::string Gold = "Gold";      // int, coin balance
    inline static const std::string Gems = "GemCount";  // text differs from the field name; int, gem balance

    // ---- settings ------------------------------------------------------------------------------------
    inline static const std::string Music = "Music";                // float 0..1, reader default 1.0
    inline static const std::string Sounds = "Sounds";              // float 0..1, reader default 1.0
    inline static const std::string SlidingSpeed = "SlidingSpeed";  // float
    inline static const std::string Senstivity = "Senstivity";  // float, slider value x 4, reader default 1.5

    // ---- mission progress ----------------------------------------------------------------------------
    inline static const std::string LevelLockForm = "LevelLockForm";  // int
    inline static const std::string SelectedLevel = "SelectedLevel";  // int, 0..19 missions, 20 free play
    inline static const std::string Mode = "Mode";                    // int, 0 forest .. 4 spider
    inline static const std::string lockform1 =
        "lockform1";  // + mode number; int, missions cleared in that mode
    inline static const std::string IsGamePlaying = "IsGamePlaying";        // int, written only
    inline static const std::string RateUs = "RateUs";                      // int, written only
    inline static const std::string IsRewardedAdLoad = "IsRewardedAdLoad";  // int, written only
    inline static const std::string IsResurgenceRewaded =
        "IsResurgenceRewaded";  // int, 1 once the revive offer was shown
    inline static const std::string videocallfunction = "videocallfunction";  // int, written only

    // ---- weapons (each + weapon name) ----------------------------------------------------------------
    inline static const std::string Weapon = "Weapon";              // int, > 0 when available in the shop
    inline static const std::string WeaponUpdate = "WeaponUpdate";  // int, upgrade points waiting
    inline static const std::string WeaponUpdateTotalValue =
        "WeaponUpdateTotalValue";                                       // int, applied upgrade points
    inline static const std::string WeaponLevel = "WeaponLevel";        // int
    inline static const std::string WeaponBarLevel = "WeaponBarLevel";  // int, written only
    inline static const std::string ISweaponPurchased =
        "ISWeaponPurchased";  // text differs from the field name; int, 1 when owned
    inline static const std::string WeaponSelected = "WeaponSelected";  // int, catalogue index (no suffix)
    inline static const std::string GrenadeCount = "GrenadeCount";      // int
    inline static const std::string TryGunForFree = "TryGunForFree";    // int

    // ---- talents -------------------------------------------------------------------------------------
    inline static const std::string TalentHP = "TalentHP";                  // float
    inline static const std::string TalentCrit = "TalentCrit";              // float
    inline static const std::string TalentClip = "TalentClip";              // float
    inline static const std::string TalentPower = "TalentPower";            // float
    inline static const std::string TalentGold = "TalentGold";              // float
    inline static const std::string TalentDodge = "TalentDodge";            // float
    inline static const std::string TalentHPPrice = "TalentHPPrice";        // int, reader default 25
    inline static const std::string TalentCritPrice = "TalentCritPrice";    // int, reader default 25
    inline static const std::string TalentClipPrice = "TalentClipPrice";    // int, reader default 25
    inline static const std::string TalentPowerPrice = "TalentPowerPrice";  // int, reader default 25
    inline static const std::string TalentGoldPrice = "TalentGoldPrice";    // int, reader default 25
    inline static const std::string TalentDodgePrice = "TalentDodgePrice";  // int, reader default 25

    // ---- idle coins, try-guns, deaths ---------------------------------------------------------------
    inline static const std::string VipPerMinValue =
        "VipPerMinValue";  // float, reader default 60, never written
    inline static const std::string VipTotalValue = "VipTotalValue";  // float
    inline static const std::string CurrentGunToShow =
        "CurrentTryGun";  // text differs from the field name; int
    inline static const std::string ContiniousDeathCount =
        "NoOfContiniousDeathCount";  // text differs from the field name; int, written only

    // ---- start-up, consent and advertising ---------------------------------------------------------
    inline static const std::string PheliBar = "PheliBar";  // int, 1 from start-up to the first loading pass
    inline static const std::string Privacy = "Privacy";    // int, 1 once consent was given
    inline static const std::string ShowAds = "ShowAds";    // int, 1 from the first interstitial request on
    inline static const std::string CanShowRate =
        "CanShowRate";  // int, 1 from the rating scene's second start

    // ---- declared, used by nothing ------------------------------------------------------------------
    inline static const std::string mainMenuLoading = "MainMenuLoading";  // text differs from the field name
    inline static const std::string WeaponDamage = "WeaponDamage";
    inline static const std::string WeaponBullets = "WeaponBullets";
    inline static const std::string ISWeaponImageoff = "ISWeaponImageoff";
    inline static const std::string gunDemage = "gunDemage";
    inline static const std::string DefenceItem = "DefenceItem";
    inline static const std::string DefenceItemValue = "DefenceItemValue";
    inline static const std::string DefenceItemMianValue = "DefenceItemMianValue";
    inline static const std::string DefenceItemCount = "DefenceItemCount";
    inline static const std::string DropPoint = "DropPoint";
    inline static const std::string DropPointAvailable = "DropPointAvailable";
    inline static const std::string isResurgence = "isResurgence";
    inline static const std::string VipLevel = "VipLevel";
    inline static const std::string DisplayTryGun = "ShouldDisplayPanel";  // text differs from the field name
};
