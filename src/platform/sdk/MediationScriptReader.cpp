/*
 * Reads a JSON ads script into a MediationScript, from a file or from text. Both entry points
 * parse first and then go through readParsed, which works on a copy and replaces the caller's
 * script only when everything was accepted. Inside, the formats are read before the units, since
 * outcomes in a unit's sequence start from the defaults of its format. Errors travel as
 * SdkJsonError, gain the format or unit they arose in, and end as one log line and a false result.
 */
#include "platform/sdk/MediationScriptReader.h"

#include <limits>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkJson.h"

namespace engine {

namespace {

// Matching is exact and case-sensitive, with a few accepted spellings. An unknown key gives
// nullopt, so each caller can word its own error.
std::optional<AdFormat> formatFromKey(const std::string& key) {
    if (key == "banner") return AdFormat::Banner;
    if (key == "mrec" || key == "mediumRectangle" || key == "medium_rectangle") return AdFormat::MRec;
    if (key == "interstitial") return AdFormat::Interstitial;
    if (key == "rewarded") return AdFormat::Rewarded;
    if (key == "appOpen" || key == "app_open" || key == "appopen") return AdFormat::AppOpen;
    return std::nullopt;
}

constexpr int kMaxClicks = 1000;

// Fills the fields present in j; throws SdkJsonError on a value of the wrong kind or range.
void readOutcome(const Json& j, AdOutcome& o) {
    if (!j.is_object()) throw SdkJsonError("an outcome is not an object");
    // Without "load" the outcome keeps the value it came with, which is how a sequence item
    // inherits from its defaults.
    if (j.contains("load")) {
        std::string load;
        readMember(j, "load", load);
        if (load == "fill")
            o.load = AdOutcome::Load::Fill;
        else if (load == "fail" || load == "noFill")
            o.load = AdOutcome::Load::Fail;
        else if (load == "noAnswer" || load == "never")
            o.load = AdOutcome::Load::NoAnswer;
        else if (load == "hold")
            o.load = AdOutcome::Load::Hold;
        else
            throw SdkJsonError("unknown load \"" + load + "\"");
    }
    readMember(j, "latency", o.latency);
    // The full int range is allowed, negative codes included; the limits are there for numbers
    // that do not fit an int.
    readMember(j, "errorCode", o.errorCode, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    readMember(j, "errorMessage", o.errorMessage);
    readMember(j, "displayFails", o.displayFails);
    readMember(j, "showSeconds", o.showSeconds);
    // "reward" is either a number, stored as it stands in rewardAfter, or one of three words.
    // "now" equals the number 0 and "end" is stored as -1.
    if (j.contains("reward")) {
        if (j.at("reward").is_number()) {
            o.rewardEarned = true;
            readMember(j, "reward", o.rewardAfter);
        } else {
            std::string text;
            readMember(j, "reward", text);
            if (text == "end") {
                o.rewardEarned = true;
                o.rewardAfter = -1.0;
            } else if (text == "now") {
                o.rewardEarned = true;
                o.rewardAfter = 0.0;
            } else if (text == "never") {
                // rewardAfter keeps its earlier value here; only rewardEarned changes.
                o.rewardEarned = false;
            } else {
                throw SdkJsonError("unknown reward \"" + text + "\"");
            }
        }
    }
    readMember(j, "clicks", o.clicks, 0, kMaxClicks);
    readMember(j, "revenue", o.revenue);
    readMember(j, "network", o.network);
}

void readSequence(const Json& j, const AdOutcome& base, std::deque<AdOutcome>& out) {
    if (!j.is_array()) throw SdkJsonError("\"sequence\" is not a list");
    for (const auto& item : j) {
        // Each item starts from the base, not from the item before it. With a base latency of 2,
        // the items {"load":"fail"} and {"latency":5} give a failure with latency 2, then the base
        // load with latency 5.
        AdOutcome o = base;
        readOutcome(item, o);
        // Appends, so entries already in the queue stay ahead of the new ones.
        out.push_back(o);
    }
}

ConsentGeography consentFromText(const std::string& c) {
    if (c == "outside" || c == "other") return ConsentGeography::Other;
    if (c == "gdpr" || c == "inside") return ConsentGeography::Gdpr;
    if (c == "undetermined" || c == "unknown") return ConsentGeography::Unknown;
    if (c == "unrecognised") return ConsentGeography::Unrecognised;
    throw SdkJsonError("unknown consent \"" + c + "\"");
}

// Reads j over `script`; throws SdkJsonError with the reason.
void readScript(const Json& j, MediationScript& script) {
    if (!j.is_object()) throw SdkJsonError("not a JSON object");
    if (j.contains("consent")) {
        std::string c;
        readMember(j, "consent", c);
        script.consent = consentFromText(c);
    }
    readMember(j, "initLatency", script.initLatency);
    if (const Json* formats = objectMember(j, "formats")) {
        for (auto it = formats->begin(); it != formats->end(); ++it) {
            auto f = formatFromKey(it.key());
            if (!f) throw SdkJsonError("unknown format \"" + it.key() + "\"");
            // The enum value is the index into formats, so the order of AdFormat and the size of
            // that array must stay in step.
            AdFormatScript& s = script.formats[static_cast<int>(*f)];
            try {
                // The defaults must be complete before the sequence below copies them. Their order
                // in the JSON text does not matter.
                readOutcome(*it, s.defaults);
                readMember(*it, "fillRate", s.fillRate);
                readMember(*it, "formatText", s.formatText);
                if (it->contains("sequence")) readSequence(it->at("sequence"), s.defaults, s.sequence);
            } catch (const SdkJsonError& e) {
                // Puts the format in front of the reason, as in: banner: unknown load "x".
                throw SdkJsonError(it.key() + ": " + e.what());
            }
        }
    }
    if (const Json* units = objectMember(j, "units")) {
        for (auto it = units->begin(); it != units->end(); ++it) {
            // The format is required even without a sequence, because it selects the defaults and
            // is part of the key in script.units.
            if (!it->is_object() || !it->contains("format")) throw SdkJsonError("unit needs a \"format\"");
            std::string formatKey;
            readMember(*it, "format", formatKey);
            auto f = formatFromKey(formatKey);
            if (!f) throw SdkJsonError("unit of an unknown format");
            // Such a unit has only its format checked and adds no entry to script.units.
            if (!it->contains("sequence")) continue;
            try {
                // Reads the defaults as they stand after the formats block, including any set by
                // this same script.
                readSequence(it->at("sequence"), script.formats[static_cast<int>(*f)].defaults,
                             script.units[{*f, it.key()}]);
            } catch (const SdkJsonError& e) {
                throw SdkJsonError("unit " + maskSecret(it.key()) + ": " + e.what());
            }
        }
    }
}

// Returns false in every case, so callers can log and fail in one return statement.
bool rejected(const std::string& source, const std::string& why) {
    Log::error("[Mediation] ads script {0} rejected: {1}; every format fills by default", source, why);
    return false;
}

bool readParsed(const Json& j, const std::string& source, MediationScript& script) {
    // Starts from the current script, so fields the JSON leaves out keep their values. If a later
    // format is faulty after an earlier one was read, the copy is dropped and the caller's script
    // is unchanged.
    MediationScript next = script;
    try {
        readScript(j, next);
    } catch (const SdkJsonError& e) {
        return rejected(source, e.what());
    }
    script = std::move(next);
    Log::info("[Mediation] ads script {0} loaded", source);
    return true;
}

}  // namespace

bool MediationScriptReader::readFile(const std::filesystem::path& path, MediationScript& script) {
    std::string error;
    const std::optional<Json> j = readJsonFile(path, &error);
    if (!j) return rejected(path.string(), error);
    return readParsed(*j, path.string(), script);
}

// source only names the text in log lines; nothing is opened from it.
bool MediationScriptReader::readText(const std::string& text, const std::string& source,
                                     MediationScript& script) {
    std::string error;
    const std::optional<Json> j = parseJson(text, &error);
    if (!j) return rejected(source, error);
    return readParsed(*j, source, script);
}

}  // namespace engine
