#include "platform/sdk/MediationStandIn.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/MediationScriptReader.h"

namespace engine {

MediationScript::MediationScript() {
    // Format texts as the revenue reports expect them; the medium rectangle reports "native banner".
    formats[static_cast<int>(AdFormat::Banner)].formatText = "banner";
    formats[static_cast<int>(AdFormat::MRec)].formatText = "native banner";
    formats[static_cast<int>(AdFormat::Interstitial)].formatText = "interstitial";
    formats[static_cast<int>(AdFormat::Rewarded)].formatText = "rewarded";
    formats[static_cast<int>(AdFormat::AppOpen)].formatText = "app open";
}

MediationSdk& MediationSdk::get() {
    return Engine::get().module<MediationStandIn>();
}

void MediationStandIn::record(AdFormat f, std::string_view what, const std::string& id) {
    calls_.add(std::string(what), std::string(adFormatName(f)) + " " + id);
    Log::info("[Mediation] {0} {1} {2}", std::string(what), std::string(adFormatName(f)), maskSecret(id));
}

void MediationStandIn::later(double seconds, std::function<void()> fn) {
    Engine::get().module<SdkDispatcher>().after(seconds, std::move(fn));
}

// ---- start-up -------------------------------------------------------------------------------------

void MediationStandIn::setSdkKey(const std::string& key) {
    sdkKey_ = key;
    calls_.add("setSdkKey", key);
    Log::info("[Mediation] SDK key set ({0})", maskSecret(key));
}

void MediationStandIn::initialize() {
    calls_.add("initialize");
    Log::info("[Mediation] initialise");
    if (initialized_ || initializing_) return;
    if (script_.initLatency < 0.0) {
        initializing_ = true;  // never answers
        return;
    }
    initializing_ = true;
    later(script_.initLatency, [this] {
        initializing_ = false;
        initialized_ = true;
        Log::info("[Mediation] SDK initialised");
        sdkInitialized_.dispatch();
    });
}

void MediationStandIn::showMediationDebugger() {
    calls_.add("showMediationDebugger");
    Log::info("[Mediation] mediation debugger opened");
}

// ---- outcomes --------------------------------------------------------------------------------------

AdOutcome MediationStandIn::nextOutcome(AdFormat f, const std::string& id) {
    auto unitIt = script_.units.find({f, id});
    if (unitIt != script_.units.end() && !unitIt->second.empty()) {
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

void MediationStandIn::startLoad(AdFormat f, const std::string& id) {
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

bool MediationStandIn::releaseHeld(AdFormat f, const std::string& id, bool fill) {
    auto it = units_.find({f, id});
    if (it == units_.end() || !it->second.held) return false;
    it->second.held = false;
    const std::uint64_t generation = it->second.generation;
    later(0.0, [this, f, id, generation, fill] { completeLoad(f, id, generation, fill); });
    return true;
}

void MediationStandIn::completeLoad(AdFormat f, const std::string& id, std::uint64_t generation, bool fill) {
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

void MediationStandIn::createView(AdFormat f, const std::string& id, AdViewPosition position) {
    record(f, "create", id);
    Unit& u = units_[{f, id}];
    ++u.generation;  // an existing view of this id is replaced, its pending answer dropped
    u.created = true;
    u.visible = false;
    u.position = position;
    u.width = 0;
    startLoad(f, id);
}

void MediationStandIn::destroyView(AdFormat f, const std::string& id) {
    record(f, "destroy", id);
    units_.erase({f, id});
}

void MediationStandIn::setViewWidth(AdFormat f, const std::string& id, int width) {
    calls_.add("setWidth", std::string(adFormatName(f)) + " " + id + " " + std::to_string(width));
    if (auto it = units_.find({f, id}); it != units_.end()) it->second.width = width;
}

void MediationStandIn::showView(AdFormat f, const std::string& id) {
    record(f, "show", id);
    if (auto it = units_.find({f, id}); it != units_.end() && it->second.created) {
        it->second.visible = true;
        ++it->second.shows;
    }
}

void MediationStandIn::hideView(AdFormat f, const std::string& id) {
    record(f, "hide", id);
    if (auto it = units_.find({f, id}); it != units_.end()) it->second.visible = false;
}

void MediationStandIn::createBanner(const std::string& id, AdViewPosition position) {
    createView(AdFormat::Banner, id, position);
}
void MediationStandIn::setBannerWidth(const std::string& id, int width) {
    setViewWidth(AdFormat::Banner, id, width);
}
void MediationStandIn::showBanner(const std::string& id) {
    showView(AdFormat::Banner, id);
}
void MediationStandIn::hideBanner(const std::string& id) {
    hideView(AdFormat::Banner, id);
}
void MediationStandIn::destroyBanner(const std::string& id) {
    destroyView(AdFormat::Banner, id);
}

void MediationStandIn::createMRec(const std::string& id, AdViewPosition position) {
    createView(AdFormat::MRec, id, position);
}
void MediationStandIn::setMRecWidth(const std::string& id, int width) {
    setViewWidth(AdFormat::MRec, id, width);
}
void MediationStandIn::showMRec(const std::string& id) {
    showView(AdFormat::MRec, id);
}
void MediationStandIn::hideMRec(const std::string& id) {
    hideView(AdFormat::MRec, id);
}
void MediationStandIn::destroyMRec(const std::string& id) {
    destroyView(AdFormat::MRec, id);
}

// ---- full-screen formats -------------------------------------------------------------------------------

void MediationStandIn::load(AdFormat f, const std::string& id) {
    record(f, "load", id);
    auto it = units_.find({f, id});
    // A load while one is in flight, or while an ad waits to be shown, changes nothing.
    if (it != units_.end() && (it->second.loading || it->second.ready)) return;
    startLoad(f, id);
}

bool MediationStandIn::ready(AdFormat f, const std::string& id) const {
    auto it = units_.find({f, id});
    return it != units_.end() && it->second.ready;
}

void MediationStandIn::show(AdFormat f, const std::string& id) {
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

const MediationStandIn::Unit* MediationStandIn::unit(AdFormat f, const std::string& id) const {
    auto it = units_.find({f, id});
    return it == units_.end() ? nullptr : &it->second;
}

// ---- script files ------------------------------------------------------------------------------------

bool MediationStandIn::loadScriptFile(const std::string& path) {
    MediationScript next = script_;
    if (!MediationScriptReader::readFile(path, next)) return false;
    script_ = std::move(next);
    return true;
}

bool MediationStandIn::loadScriptJson(const std::string& text, const std::string& source) {
    MediationScript next = script_;
    if (!MediationScriptReader::readText(text, source, next)) return false;
    script_ = std::move(next);
    return true;
}

}  // namespace engine
