#include "platform/sdk/MediationSdk.h"

namespace engine {

std::string_view adFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app-open";
    }
    return "?";
}

std::string_view consentGeographyName(ConsentGeography g) {
    switch (g) {
        case ConsentGeography::Unknown:
            return "Unknown";
        case ConsentGeography::Gdpr:
            return "Gdpr";
        case ConsentGeography::Other:
            return "Other";
        case ConsentGeography::Unrecognised:
            return "Unrecognised";
    }
    return "?";
}

}  // namespace engine
