#include "platform/sdk/MediationSdk.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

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

MediationSdk::MediationSdk() {
    // Format texts as the revenue reports expect them; the medium rectangle reports "native banner".
    script(AdFormat::Banner).formatText = "banner";
    script(AdFormat::MRec).formatText = "native banner";
    script(AdFormat::Interstitial).formatText = "interstitial";
    script(AdFormat::Rewarded).formatText = "rewarded";
    script(AdFormat::AppOpen).formatText = "app open";
}

void MediationSdk::record(AdFormat f, std::string_view what, const std::string& id) {
    calls_.add(std::string(what), std::string(adFormatName(f)) + " " + id);
    Log::info("[Mediation] {0} {1} {2}", std::string(what), std::string(adFormatName(f)), maskSecret(id));
}

void MediationSdk::later(double seconds, std::function<void()> fn) {
    Engine::get().module<SdkDispatcher>().after(seconds, std::move(fn));
}

// ---- start-up -------------------------------------------------------------------------------------

void MediationSdk::setSdkKey(const std::string& key) {
    sdkKey_ = key;
    calls_.add("setSdkKey", key);
    Log::info("[Mediation] SDK key set ({0})", maskSecret(key));
}

void MediationSdk::initialize() {
    calls_.add("initialize");
    Log::info("[Mediation] initialise");
    if (initialized_ || initializing_) return;
    if (initLatency_ < 0.0) {
        initializing_ = true;  // never answers
        return;
    }
    initializing_ = true;
    later(initLatency_, [this] {
        initializing_ = false;
        initialized_ = true;
        Log::info("[Mediation] SDK initialised");
        sdkInitialized_.dispatch();
    });
}

ConsentGeography MediationSdk::consentGeography() const {
    return consent_;
}

void MediationSdk::showMediationDebugger() {
    calls_.add("showMediationDebugger");
    Log::info("[Mediation] mediation debugger opened");
}

// ---- outcomes --------------------------------------------------------------------------------------

AdOutcome MediationSdk::nextOutcome(AdFormat f, const std::string& id) {
    auto unitIt = unitScripts_.find({f, id});
    if (unitIt != unitScripts_.end() && !unitIt->second.empty()) {
        AdOutcome o = unitIt->second.front();
        unitIt->second.pop_front();
        return o;
    }
    AdFormatScript& s = script(f);
    if (!s.sequence.empty()) {
        AdOutcome o = s.sequence.front();
        s.sequence.pop_front();
        return o;
    }
    AdOutcome o = s.defaults;
    // An even spread: request n fills when floor((n + 1) * rate) passes floor(n * rate).
    const int n = defaultRequests_[static_cast<int>(f)]++;
    const double rate = std::clamp(s.fillRate, 0.0, 1.0);
    if (o.load == AdOutcome::Load::Fill && std::floor((n + 1) * rate) <= std::floor(n * rate)) {
        o.load = AdOutcome::Load::Fail;
        o.errorCode = 204;
        o.errorMessage = "No Fill";
    }
    return o;
}

void MediationSdk::startLoad(AdFormat f, const std::string& id) {
    Unit& u = units_[{f, id}];
    u.loading = true;
    u.ready = false;
    u.held = false;
    ++u.loads;
    const std::uint64_t generation = ++u.generation;
    u.outcome = nextOutcome(f, id);
    u.loadStarted = sdkNow();
    switch (u.outcome.load) {
        case AdOutcome::Load::NoAnswer:
            return;
        case AdOutcome::Load::Hold:
            u.held = true;
            return;
        case AdOutcome::Load::Fill:
        case AdOutcome::Load::Fail: {
            const bool fill = u.outcome.load == AdOutcome::Load::Fill;
            later(u.outcome.latency,
                  [this, f, id, generation, fill] { completeLoad(f, id, generation, fill); });
            return;
        }
    }
}

bool MediationSdk::releaseHeld(AdFormat f, const std::string& id, bool fill) {
    auto it = units_.find({f, id});
    if (it == units_.end() || !it->second.held) return false;
    it->second.held = false;
    const std::uint64_t generation = it->second.generation;
    later(0.0, [this, f, id, generation, fill] { completeLoad(f, id, generation, fill); });
    return true;
}

void MediationSdk::completeLoad(AdFormat f, const std::string& id, std::uint64_t generation, bool fill) {
    auto it = units_.find({f, id});
    // A view destroyed or re-created meanwhile, or a newer load, makes this answer stale.
    if (it == units_.end() || it->second.generation != generation) return;
    Unit& u = it->second;
    u.loading = false;
    const long long latency = static_cast<long long>(std::llround((sdkNow() - u.loadStarted) * 1000.0));
    if (!fill) {
        AdErrorInfo error{u.outcome.errorCode, u.outcome.errorMessage, latency};
        Log::info("[Mediation] {0} {1} failed to load (code {2})", std::string(adFormatName(f)),
                  maskSecret(id), error.code);
        events(f).loadFailed.dispatch(id, error);
        return;
    }
    u.ready = true;
    u.info = AdInfo{u.outcome.network, id, script(f).formatText, u.outcome.revenue, latency};
    Log::info("[Mediation] {0} {1} loaded ({2} ms)", std::string(adFormatName(f)), maskSecret(id), latency);
    const AdInfo info = u.info;
    const AdOutcome outcome = u.outcome;
    events(f).loaded.dispatch(id, info);
    if (f == AdFormat::Banner || f == AdFormat::MRec) {
        // A view pays for its impression and takes its clicks once it has loaded.
        if (outcome.revenue > 0.0) events(f).revenuePaid.dispatch(id, info);
        for (int i = 0; i < outcome.clicks; ++i) events(f).clicked.dispatch(id, info);
    }
}

// ---- views -------------------------------------------------------------------------------------------

void MediationSdk::createView(AdFormat f, const std::string& id, AdViewPosition position) {
    record(f, "create", id);
    Unit& u = units_[{f, id}];
    ++u.generation;  // an existing view of this id is replaced, its pending answer dropped
    u.created = true;
    u.visible = false;
    u.position = position;
    u.width = 0;
    startLoad(f, id);
}

void MediationSdk::destroyView(AdFormat f, const std::string& id) {
    record(f, "destroy", id);
    units_.erase({f, id});
}

void MediationSdk::createBanner(const std::string& id, AdViewPosition position) {
    createView(AdFormat::Banner, id, position);
}
void MediationSdk::setBannerWidth(const std::string& id, int width) {
    calls_.add("setWidth", "banner " + id + " " + std::to_string(width));
    if (auto it = units_.find({AdFormat::Banner, id}); it != units_.end()) it->second.width = width;
}
void MediationSdk::showBanner(const std::string& id) {
    record(AdFormat::Banner, "show", id);
    if (auto it = units_.find({AdFormat::Banner, id}); it != units_.end() && it->second.created) {
        it->second.visible = true;
        ++it->second.shows;
    }
}
void MediationSdk::hideBanner(const std::string& id) {
    record(AdFormat::Banner, "hide", id);
    if (auto it = units_.find({AdFormat::Banner, id}); it != units_.end()) it->second.visible = false;
}
void MediationSdk::destroyBanner(const std::string& id) {
    destroyView(AdFormat::Banner, id);
}

void MediationSdk::createMRec(const std::string& id, AdViewPosition position) {
    createView(AdFormat::MRec, id, position);
}
void MediationSdk::setMRecWidth(const std::string& id, int width) {
    calls_.add("setWidth", "MREC " + id + " " + std::to_string(width));
    if (auto it = units_.find({AdFormat::MRec, id}); it != units_.end()) it->second.width = width;
}
void MediationSdk::showMRec(const std::string& id) {
    record(AdFormat::MRec, "show", id);
    if (auto it = units_.find({AdFormat::MRec, id}); it != units_.end() && it->second.created) {
        it->second.visible = true;
        ++it->second.shows;
    }
}
void MediationSdk::hideMRec(const std::string& id) {
    record(AdFormat::MRec, "hide", id);
    if (auto it = units_.find({AdFormat::MRec, id}); it != units_.end()) it->second.visible = false;
}
void MediationSdk::destroyMRec(const std::string& id) {
    destroyView(AdFormat::MRec, id);
}

// ---- full-screen formats -------------------------------------------------------------------------------

void MediationSdk::load(AdFormat f, const std::string& id) {
    record(f, "load", id);
    auto it = units_.find({f, id});
    // A load while one is in flight, or while an ad waits to be shown, changes nothing.
    if (it != units_.end() && (it->second.loading || it->second.ready)) return;
    startLoad(f, id);
}

bool MediationSdk::ready(AdFormat f, const std::string& id) const {
    auto it = units_.find({f, id});
    return it != units_.end() && it->second.ready;
}

void MediationSdk::show(AdFormat f, const std::string& id) {
    record(f, "show", id);
    auto it = units_.find({f, id});
    if (it == units_.end() || !it->second.ready) {
        AdInfo info{"", id, script(f).formatText, 0.0, 0};
        later(0.0, [this, f, id, info] {
            events(f).displayFailed.dispatch(id, AdErrorInfo{-23, "Ad not ready", 0}, info);
        });
        return;
    }
    Unit& u = it->second;
    u.ready = false;
    ++u.shows;
    const AdInfo info = u.info;
    const AdOutcome o = u.outcome;
    if (o.displayFails) {
        later(0.0, [this, f, id, info] {
            events(f).displayFailed.dispatch(id, AdErrorInfo{-4205, "Ad display failed", 0}, info);
        });
        return;
    }
    later(0.0, [this, f, id, info, o] {
        events(f).displayed.dispatch(id, info);
        if (o.revenue > 0.0) events(f).revenuePaid.dispatch(id, info);
        for (int i = 0; i < o.clicks; ++i) events(f).clicked.dispatch(id, info);
    });
    if (f == AdFormat::Rewarded && o.rewardEarned) {
        const double at = o.rewardAfter < 0.0 ? o.showSeconds : o.rewardAfter;
        later(at, [this, id, info] {
            Log::info("[Mediation] rewarded {0} reward earned", maskSecret(id));
            events(AdFormat::Rewarded).rewardEarned.dispatch(id, AdReward{}, info);
        });
    }
    later(o.showSeconds, [this, f, id, info] {
        Log::info("[Mediation] {0} {1} closed", std::string(adFormatName(f)), maskSecret(id));
        events(f).hidden.dispatch(id, info);
    });
}

const MediationSdk::Unit* MediationSdk::unit(AdFormat f, const std::string& id) const {
    auto it = units_.find({f, id});
    return it == units_.end() ? nullptr : &it->second;
}

// ---- script files ------------------------------------------------------------------------------------

namespace {

std::optional<AdFormat> formatFromKey(const std::string& key) {
    if (key == "banner") return AdFormat::Banner;
    if (key == "mrec" || key == "mediumRectangle" || key == "medium_rectangle") return AdFormat::MRec;
    if (key == "interstitial") return AdFormat::Interstitial;
    if (key == "rewarded") return AdFormat::Rewarded;
    if (key == "appOpen" || key == "app_open" || key == "appopen") return AdFormat::AppOpen;
    return std::nullopt;
}

// Fills the fields present in j; false (with `error` set) on a value of the wrong kind.
bool readOutcome(const nlohmann::json& j, AdOutcome& o, std::string& error) {
    if (!j.is_object()) {
        error = "an outcome is not an object";
        return false;
    }
    try {
        if (j.contains("load")) {
            const std::string load = j.at("load").get<std::string>();
            if (load == "fill")
                o.load = AdOutcome::Load::Fill;
            else if (load == "fail" || load == "noFill")
                o.load = AdOutcome::Load::Fail;
            else if (load == "noAnswer" || load == "never")
                o.load = AdOutcome::Load::NoAnswer;
            else if (load == "hold")
                o.load = AdOutcome::Load::Hold;
            else {
                error = "unknown load \"" + load + "\"";
                return false;
            }
        }
        if (j.contains("latency")) o.latency = j.at("latency").get<double>();
        if (j.contains("errorCode")) o.errorCode = j.at("errorCode").get<int>();
        if (j.contains("errorMessage")) o.errorMessage = j.at("errorMessage").get<std::string>();
        if (j.contains("displayFails")) o.displayFails = j.at("displayFails").get<bool>();
        if (j.contains("showSeconds")) o.showSeconds = j.at("showSeconds").get<double>();
        if (j.contains("reward")) {
            const auto& r = j.at("reward");
            if (r.is_number()) {
                o.rewardEarned = true;
                o.rewardAfter = r.get<double>();
            } else {
                const std::string text = r.get<std::string>();
                if (text == "end") {
                    o.rewardEarned = true;
                    o.rewardAfter = -1.0;
                } else if (text == "now") {
                    o.rewardEarned = true;
                    o.rewardAfter = 0.0;
                } else if (text == "never") {
                    o.rewardEarned = false;
                } else {
                    error = "unknown reward \"" + text + "\"";
                    return false;
                }
            }
        }
        if (j.contains("clicks")) o.clicks = j.at("clicks").get<int>();
        if (j.contains("revenue")) o.revenue = j.at("revenue").get<double>();
        if (j.contains("network")) o.network = j.at("network").get<std::string>();
    } catch (const nlohmann::json::exception& ex) {
        error = ex.what();
        return false;
    }
    return true;
}

bool readSequence(const nlohmann::json& j, const AdOutcome& base, std::deque<AdOutcome>& out,
                  std::string& error) {
    if (!j.is_array()) {
        error = "\"sequence\" is not a list";
        return false;
    }
    for (const auto& item : j) {
        AdOutcome o = base;
        if (!readOutcome(item, o, error)) return false;
        out.push_back(o);
    }
    return true;
}

}  // namespace

bool MediationSdk::loadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("[Mediation] cannot read the ads script {0}; every format fills by default", path);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return loadScriptJson(buffer.str(), path);
}

bool MediationSdk::loadScriptJson(const std::string& text, const std::string& source) {
    auto fail = [&](const std::string& why) {
        Log::error("[Mediation] ads script {0} rejected: {1}; every format fills by default", source, why);
        return false;
    };
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");

    // Parse everything into copies first, so a bad file changes nothing.
    ConsentGeography consent = consent_;
    double initLatency = initLatency_;
    AdFormatScript scripts[5];
    for (int i = 0; i < 5; ++i) scripts[i] = scripts_[i];
    std::map<Key, std::deque<AdOutcome>> units = unitScripts_;
    std::string error;
    try {
        if (j.contains("consent")) {
            const std::string c = j.at("consent").get<std::string>();
            if (c == "outside" || c == "other")
                consent = ConsentGeography::Other;
            else if (c == "gdpr" || c == "inside")
                consent = ConsentGeography::Gdpr;
            else if (c == "undetermined" || c == "unknown")
                consent = ConsentGeography::Unknown;
            else if (c == "unrecognised")
                consent = ConsentGeography::Unrecognised;
            else
                return fail("unknown consent \"" + c + "\"");
        }
        if (j.contains("initLatency")) initLatency = j.at("initLatency").get<double>();
        if (j.contains("formats")) {
            const auto& formats = j.at("formats");
            if (!formats.is_object()) return fail("\"formats\" is not an object");
            for (auto it = formats.begin(); it != formats.end(); ++it) {
                auto f = formatFromKey(it.key());
                if (!f) return fail("unknown format \"" + it.key() + "\"");
                AdFormatScript& s = scripts[static_cast<int>(*f)];
                if (!readOutcome(*it, s.defaults, error)) return fail(it.key() + ": " + error);
                if (it->contains("fillRate")) s.fillRate = it->at("fillRate").get<double>();
                if (it->contains("formatText")) s.formatText = it->at("formatText").get<std::string>();
                if (it->contains("sequence") &&
                    !readSequence(it->at("sequence"), s.defaults, s.sequence, error)) {
                    return fail(it.key() + ": " + error);
                }
            }
        }
        if (j.contains("units")) {
            const auto& list = j.at("units");
            if (!list.is_object()) return fail("\"units\" is not an object");
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (!it->is_object() || !it->contains("format")) return fail("unit needs a \"format\"");
                auto f = formatFromKey(it->at("format").get<std::string>());
                if (!f) return fail("unit of an unknown format");
                if (!it->contains("sequence")) continue;
                auto& seq = units[{*f, it.key()}];
                if (!readSequence(it->at("sequence"), scripts[static_cast<int>(*f)].defaults, seq, error)) {
                    return fail("unit " + maskSecret(it.key()) + ": " + error);
                }
            }
        }
    } catch (const nlohmann::json::exception& ex) {
        return fail(ex.what());
    }
    consent_ = consent;
    initLatency_ = initLatency;
    for (int i = 0; i < 5; ++i) scripts_[i] = std::move(scripts[i]);
    unitScripts_ = std::move(units);
    Log::info("[Mediation] ads script {0} loaded", source);
    return true;
}

}  // namespace engine
