/*
 * Compares the DataBaseStrings key constants with literal texts written out by hand. A table pairs
 * the address of a field with the characters it must hold, and the single test walks that table
 * and compares the two. Since these texts are the names under which values are stored, a changed
 * character makes a lookup miss what was saved earlier. The spelling is therefore compared exactly
 * as it stands, including forms such as "Senstivity" and "gunDemage".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/DataBaseStrings.h"

namespace {

// Every stored text, spelt out independently of the table: a typo there would silently orphan players'
// progress under the old key.
const std::vector<std::pair<const std::string*, const char*>>& expectedTexts() {
    using D = DataBaseStrings;
    // The table is built on the first call and then kept, so the returned reference stays valid. A
    // row holds a pointer to the field, not a copy of its text, so the comparison reads the
    // constant itself. A key is covered only if it has a row here.
    static const std::vector<std::pair<const std::string*, const char*>> table = {
        // the six texts that differ from their field names
        {&D::Gems, "GemCount"},
        {&D::ISweaponPurchased, "ISWeaponPurchased"},
        {&D::CurrentGunToShow, "CurrentTryGun"},
        {&D::ContiniousDeathCount, "NoOfContiniousDeathCount"},
        {&D::mainMenuLoading, "MainMenuLoading"},
        {&D::DisplayTryGun, "ShouldDisplayPanel"},
        // the rest, equal to their field names
        {&D::Gold, "Gold"},
        {&D::Music, "Music"},
        {&D::Sounds, "Sounds"},
        {&D::SlidingSpeed, "SlidingSpeed"},
        {&D::Senstivity, "Senstivity"},
        {&D::LevelLockForm, "LevelLockForm"},
        {&D::SelectedLevel, "SelectedLevel"},
        {&D::Mode, "Mode"},
        {&D::lockform1, "lockform1"},
        {&D::IsGamePlaying, "IsGamePlaying"},
        {&D::RateUs, "RateUs"},
        {&D::IsRewardedAdLoad, "IsRewardedAdLoad"},
        {&D::IsResurgenceRewaded, "IsResurgenceRewaded"},
        {&D::videocallfunction, "videocallfunction"},
        {&D::Weapon, "Weapon"},
        {&D::WeaponUpdate, "WeaponUpdate"},
        {&D::WeaponUpdateTotalValue, "WeaponUpdateTotalValue"},
        {&D::WeaponLevel, "WeaponLevel"},
        {&D::WeaponBarLevel, "WeaponBarLevel"},
        {&D::WeaponSelected, "WeaponSelected"},
        {&D::GrenadeCount, "GrenadeCount"},
        {&D::TryGunForFree, "TryGunForFree"},
        {&D::TalentHP, "TalentHP"},
        {&D::TalentCrit, "TalentCrit"},
        {&D::TalentClip, "TalentClip"},
        {&D::TalentPower, "TalentPower"},
        {&D::TalentGold, "TalentGold"},
        {&D::TalentDodge, "TalentDodge"},
        {&D::TalentHPPrice, "TalentHPPrice"},
        {&D::TalentCritPrice, "TalentCritPrice"},
        {&D::TalentClipPrice, "TalentClipPrice"},
        {&D::TalentPowerPrice, "TalentPowerPrice"},
        {&D::TalentGoldPrice, "TalentGoldPrice"},
        {&D::TalentDodgePrice, "TalentDodgePrice"},
        {&D::VipPerMinValue, "VipPerMinValue"},
        {&D::VipTotalValue, "VipTotalValue"},
        {&D::PheliBar, "PheliBar"},
        {&D::Privacy, "Privacy"},
        {&D::ShowAds, "ShowAds"},
        {&D::CanShowRate, "CanShowRate"},
        {&D::WeaponDamage, "WeaponDamage"},
        {&D::WeaponBullets, "WeaponBullets"},
        {&D::ISWeaponImageoff, "ISWeaponImageoff"},
        {&D::gunDemage, "gunDemage"},
        {&D::DefenceItem, "DefenceItem"},
        {&D::DefenceItemValue, "DefenceItemValue"},
        {&D::DefenceItemMianValue, "DefenceItemMianValue"},
        {&D::DefenceItemCount, "DefenceItemCount"},
        {&D::DropPoint, "DropPoint"},
        {&D::DropPointAvailable, "DropPointAvailable"},
        {&D::isResurgence, "isResurgence"},
        {&D::VipLevel, "VipLevel"},
    };
    return table;
}

}  // namespace

TEST(DataBaseStringsTest, EveryKeyHasItsStoredText) {
    // The left side is a std::string, so this compares characters and not addresses. EXPECT_EQ
    // lets the loop go on after a mismatch, so one run reports each wrong key.
    for (const auto& [field, text] : expectedTexts()) EXPECT_EQ(*field, text);
}
