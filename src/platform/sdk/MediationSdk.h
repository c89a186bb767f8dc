#pragma once
// Advertising mediation stand-in: banner, medium rectangle, interstitial, rewarded and app-open formats;
// initialisation; consent geography. Every ad unit answers from a script of outcomes (fill, failure with a
// code, no answer, held until released, display failure, clicks, revenue, reward now / at the end / later
// / never). Answers arrive through the main-thread queue after their latency of real time.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
std::string_view adFormatName(AdFormat f);

// Where the user stands for consent: not yet known, inside the consent-required area, outside it, or a
// value the game does not know.
enum class ConsentGeography { Unknown, Gdpr, Other, Unrecognised };
std::string_view consentGeographyName(ConsentGeography g);

enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format;
    double revenue = 0.0;
    long long latencyMillis = 0;
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
    long long latencyMillis = 0;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// The events of one format. Handlers get the ad unit id first.
struct AdEvents {
    SdkEvent<const std::string&, const AdInfo&> loaded;
    SdkEvent<const std::string&, const AdErrorInfo&> loadFailed;
    SdkEvent<const std::string&, const AdInfo&> clicked;
    SdkEvent<const std::string&, const AdInfo&> revenuePaid;
    SdkEvent<const std::string&, const AdInfo&> expanded;
    SdkEvent<const std::string&, const AdInfo&> collapsed;
    SdkEvent<const std::string&, const AdInfo&> displayed;
    SdkEvent<const std::string&, const AdInfo&> hidden;
    SdkEvent<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
    SdkEvent<const std::string&, const AdReward&, const AdInfo&> rewardEarned;
};

// What one load request of an ad unit does, and what showing the ad it loaded does.
struct AdOutcome {
    enum class Load { Fill, Fail, NoAnswer, Hold };
    Load load = Load::Fill;
    double latency = 0.5;  // seconds of real time until the load answer
    int errorCode = 204;   // for Fail
    std::string errorMessage = "No Fill";
    bool displayFails = false;  // showing it reports a display failure instead
    double showSeconds = 1.0;   // until the ad is hidden (closed)
    bool rewardEarned = true;   // rewarded: false means the user closes early
    double rewardAfter = -1.0;  // rewarded: seconds after show; negative: at the end, just before hidden
    int clicks = 0;             // clicks reported once shown (banner and MREC: once loaded)
    double revenue = 0.0005;    // revenue per impression; 0 reports none
    std::string network = "StandInNetwork";
};

struct AdFormatScript {
    AdOutcome defaults;
    double fillRate = 1.0;           // share of default requests that fill, spread evenly
    std::deque<AdOutcome> sequence;  // used first, one per request
    std::string formatText;          // the format text of the ad information
};

class MediationSdk : public EngineModule {
  public:
    MediationSdk();

    // ---- start-up ---------------------------------------------------------------------------------
    void setSdkKey(const std::string& key);
    void initialize();
    bool initialized() const { return initialized_; }
    SdkEvent<>& sdkInitialized() { return sdkInitialized_; }
    ConsentGeography consentGeography() const;
    void showMediationDebugger();

    // ---- banner and medium rectangle ------------------------------------------------------------
    void createBanner(const std::string& id, AdViewPosition position);
    void setBannerWidth(const std::string& id, int width);
    void showBanner(const std::string& id);
    void hideBanner(const std::string& id);
    void destroyBanner(const std::string& id);
    void createMRec(const std::string& id, AdViewPosition position);
    void setMRecWidth(const std::string& id, int width);
    void showMRec(const std::string& id);
    void hideMRec(const std::string& id);
    void destroyMRec(const std::string& id);

    // ---- full-screen formats ----------------------------------------------------------------------
    void loadInterstitial(const std::string& id) { load(AdFormat::Interstitial, id); }
    bool isInterstitialReady(const std::string& id) const { return ready(AdFormat::Interstitial, id); }
    void showInterstitial(const std::string& id) { show(AdFormat::Interstitial, id); }
    void loadRewarded(const std::string& id) { load(AdFormat::Rewarded, id); }
    bool isRewardedReady(const std::string& id) const { return ready(AdFormat::Rewarded, id); }
    void showRewarded(const std::string& id) { show(AdFormat::Rewarded, id); }
    void loadAppOpen(const std::string& id) { load(AdFormat::AppOpen, id); }
    bool isAppOpenReady(const std::string& id) const { return ready(AdFormat::AppOpen, id); }
    void showAppOpen(const std::string& id) { show(AdFormat::AppOpen, id); }

    AdEvents& events(AdFormat f) { return events_[static_cast<int>(f)]; }

    // ---- scripting --------------------------------------------------------------------------------
    void setConsentGeography(ConsentGeography g) { consent_ = g; }
    // Seconds of real time from initialize() to the initialised event; negative: never.
    void setInitLatency(double seconds) { initLatency_ = seconds; }
    AdFormatScript& script(AdFormat f) { return scripts_[static_cast<int>(f)]; }
    // Outcomes for one ad unit, used before its format's script.
    std::deque<AdOutcome>& scriptUnit(AdFormat f, const std::string& id) { return unitScripts_[{f, id}]; }
    // Answers a load held by an outcome with Load::Hold: fill, or fail with the outcome's error.
    bool releaseHeld(AdFormat f, const std::string& id, bool fill = true);
    // Reads a stand-in script; false, with an error line and the script unchanged, on a bad file:
    //   { "consent": "outside" | "gdpr" | "undetermined" | "other", "initLatency": 0.1 (negative: never),
    //     "formats": { "banner" | "mrec" | "interstitial" | "rewarded" | "appOpen":
    //         { "fillRate": 1.0, "formatText": "banner", <outcome fields>, "sequence": [ <outcome>, ... ] }
    //         },
    //     "units": { "<ad unit id>": { "format": "interstitial", "sequence": [ <outcome>, ... ] } } }
    //   outcome: "load": "fill" | "fail" | "noAnswer" | "hold", "latency", "errorCode", "errorMessage",
    //            "displayFails", "showSeconds", "reward": "end" | "never" | seconds after show, "clicks",
    //            "revenue", "network".
    bool loadScriptFile(const std::string& path);
    bool loadScriptJson(const std::string& text, const std::string& source);

    // ---- inspection -------------------------------------------------------------------------------
    struct Unit {
        bool created = false;  // banner / MREC view exists
        bool visible = false;
        AdViewPosition position = AdViewPosition::TopRight;
        int width = 0;
        bool loading = false;
        bool ready = false;  // loaded and not yet shown
        bool held = false;
        int loads = 0;
        int shows = 0;
        std::uint64_t generation = 0;
        AdOutcome outcome;  // of the last load
        AdInfo info;        // of the last fill
        double loadStarted = 0.0;
    };
    const Unit* unit(AdFormat f, const std::string& id) const;
    const SdkCallLog& calls() const { return calls_; }
    const std::string& sdkKey() const { return sdkKey_; }

  private:
    using Key = std::pair<AdFormat, std::string>;
    void load(AdFormat f, const std::string& id);
    bool ready(AdFormat f, const std::string& id) const;
    void show(AdFormat f, const std::string& id);
    void createView(AdFormat f, const std::string& id, AdViewPosition position);
    void destroyView(AdFormat f, const std::string& id);
    void startLoad(AdFormat f, const std::string& id);
    void completeLoad(AdFormat f, const std::string& id, std::uint64_t generation, bool fill);
    AdOutcome nextOutcome(AdFormat f, const std::string& id);
    void record(AdFormat f, std::string_view what, const std::string& id);
    void later(double seconds, std::function<void()> fn);

    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    double initLatency_ = 0.0;
    ConsentGeography consent_ = ConsentGeography::Other;
    SdkEvent<> sdkInitialized_;
    AdEvents events_[5];
    AdFormatScript scripts_[5];
    int defaultRequests_[5] = {0, 0, 0, 0, 0};
    std::map<Key, std::deque<AdOutcome>> unitScripts_;
    std::map<Key, Unit> units_;
    SdkCallLog calls_;
};

}  // namespace engine
