/*
 * Stores what each attribution call was given, adds a short text entry to the shared call log, and
 * writes a log line. Settings such as the start arguments keep the latest value, while impressions
 * and clicks pile up in lists. No order is enforced between the calls: start works without an
 * earlier preInit.
 */
#include "platform/sdk/AttributionStandIn.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

AttributionSdk& AttributionSdk::get() {
    return Engine::get().module<AttributionStandIn>();
}

void AttributionStandIn::preInit(const std::string& appKey) {
    preInitKey_ = appKey;
    calls_.add("preInit", appKey);
    Log::info("[Attribution] pre-initialise with app key {0}", maskSecret(appKey));
}

void AttributionStandIn::start(const std::string& appKey, bool debugMode, bool logging, bool gdprArea) {
    // A second start replaces these arguments; the call log keeps both.
    started_ = AttributionStart{appKey, debugMode, logging, gdprArea};
    calls_.add("start", format("{0} debug={1} logging={2} gdpr={3}", appKey, debugMode, logging, gdprArea));
    Log::info("[Attribution] start with app key {0} (debug {1}, logging {2}, consent area {3})",
              maskSecret(appKey), debugMode, logging, gdprArea);
}

void AttributionStandIn::setGdprArea(bool inArea) {
    // Kept apart from the gdprArea argument of start, which does not change this mark.
    gdprMarked_ = inArea;
    calls_.add("setGdprArea", inArea ? "true" : "false");
    Log::info("[Attribution] consent area {0}", inArea);
}

void AttributionStandIn::reportImpression(ImpressionReport report) {
    calls_.add("impression", format("{0} {1} type={2}", report.networkName, report.adUnitId, report.adType));
    Log::info("[Attribution] impression: network {0}, ad unit {1}, type {2}, eCPM {3} {4}",
              report.networkName, maskSecret(report.adUnitId), report.adType, report.ecpm, report.currency);
    // The move comes last because the lines above still read the report's fields.
    impressions_.push_back(std::move(report));
}

void AttributionStandIn::reportClick(ClickReport report) {
    calls_.add("click", format("{0} {1} type={2}", report.networkName, report.adUnitId, report.adType));
    Log::info("[Attribution] click: network {0}, ad unit {1}, type {2}", report.networkName,
              maskSecret(report.adUnitId), report.adType);
    clicks_.push_back(std::move(report));
}

}  // namespace engine
