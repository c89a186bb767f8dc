/*
 * Copies the SDK settings into static values that other code reads without holding a
 * configuration, spreading each format's id list over three numbered slots. Apply assigns every
 * field, so a second call leaves nothing of the earlier settings behind, and Clear relies on this
 * by applying a default configuration. A new field must therefore be assigned in Apply too.
 */
#include "services/AddIds.h"

#include "platform/sdk/SdkConfig.h"
#include "platform/sdk/SdkCore.h"

namespace {
std::string at(const std::vector<std::string>& ids, std::size_t i) {
    // A short list is allowed: with two ids, index 2 yields an empty string, which
    // AdUnitRotation::configured leaves out. Entries past the third are not read.
    return i < ids.size() ? ids[i] : std::string();
}
}  // namespace

void AddIds::Apply(const engine::SdkConfig& c) {
    AdNetworkAppId = c.adNetworkAppId;
    InterstitialAdUnitId = at(c.interstitialAdUnitIds, 0);
    InterstitialAdUnitId2 = at(c.interstitialAdUnitIds, 1);
    InterstitialAdUnitId3 = at(c.interstitialAdUnitIds, 2);
    RewardedAdUnitId = at(c.rewardedAdUnitIds, 0);
    RewardedAdUnitId2 = at(c.rewardedAdUnitIds, 1);
    RewardedAdUnitId3 = at(c.rewardedAdUnitIds, 2);
    BannerAdUnitId = at(c.bannerAdUnitIds, 0);
    BannerAdUnitId2 = at(c.bannerAdUnitIds, 1);
    BannerAdUnitId3 = at(c.bannerAdUnitIds, 2);
    MediumRectangleAdUnitId = c.mediumRectangleAdUnitId;
    AppOpenAdUnitId = c.appOpenAdUnitId;
    MediationSdkKey = c.mediationSdkKey;
    AttributionAppKey = c.attributionAppKey;
    AppName = c.appName;
    Package = c.package;
    Version = c.version;
    Bundle = c.bundle;
    KeyPass.clear();
    KeyPath.clear();
    MediationVendorName = c.mediationVendorName;
    MediationPlatformName = c.mediationPlatformName;
    StorePagePrefix = c.storePagePrefix;
    MakerStorePage = c.makerStorePage;
    TimeServiceUrl = c.timeServiceUrl;

    // The stand-ins mask these wherever they would otherwise write them.
    for (const std::string* secret :
         {&MediationSdkKey, &AttributionAppKey, &AdNetworkAppId, &InterstitialAdUnitId,
          &InterstitialAdUnitId2, &InterstitialAdUnitId3, &RewardedAdUnitId, &RewardedAdUnitId2,
          &RewardedAdUnitId3, &BannerAdUnitId, &BannerAdUnitId2, &BannerAdUnitId3, &MediumRectangleAdUnitId,
          &AppOpenAdUnitId}) {
        // Runs after the assignments, so the newly applied values are the ones registered; a new
        // key or ad unit id has to be added to this list as well.
        engine::addSecret(*secret);
    }
}

void AddIds::Clear() {
    Apply(engine::SdkConfig{});
}

std::string AddIds::StorePageLink() {
    // Nothing is put between the two parts, so the prefix must already end with any separator the
    // link needs.
    return StorePagePrefix + Package;
}
