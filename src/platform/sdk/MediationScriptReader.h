#pragma once
// Reads a mediation stand-in script (the --ads option, tests) over a MediationScript: members present in
// the file replace those of the script, the rest stay. A bad file gets one error line naming it and the
// reason, and leaves the script unchanged.
//
//   { "consent": "outside" | "gdpr" | "undetermined" | "other", "initLatency": 0.1 (negative: never),
//     "formats": { "banner" | "mrec" | "interstitial" | "rewarded" | "appOpen":
//         { "fillRate": 1.0, "formatText": "banner", <outcome fields>, "sequence": [ <outcome>, ... ] } },
//     "units": { "<ad unit id>": { "format": "interstitial", "sequence": [ <outcome>, ... ] } } }
//   outcome: "load": "fill" | "fail" | "noAnswer" | "hold", "latency", "errorCode", "errorMessage",
//            "displayFails", "showSeconds", "reward": "end" | "never" | seconds after show, "clicks"
//            (0 to 1000), "revenue", "network". Numbers must be finite; whole numbers must fit their range.

#include <filesystem>
#include <string>

#include "platform/sdk/MediationStandIn.h"

namespace engine {

class MediationScriptReader {
  public:
    static bool readFile(const std::filesystem::path& path, MediationScript& script);
    static bool readText(const std::string& text, const std::string& source, MediationScript& script);
};

}  // namespace engine
