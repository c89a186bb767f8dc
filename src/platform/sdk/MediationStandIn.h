#pragma once
// Advertising mediation stand-in. Every ad unit answers from a script of outcomes (fill, failure with a
// code, no answer, held until released, display failure, clicks, revenue, reward now / at the end / later
// / never). Answers arrive through the main-thread queue after their latency of real time. Tests set the
// script in code; options read it from a file (MediationScriptReader.h). Every call is recorded.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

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

// Everything the stand-in answers from.
struct MediationScript {
    MediationScript();
    ConsentGeography consent = ConsentGeography::Other;
    double initLatency = 0.0;  // seconds of real time from initialize() to the initialised event; < 0: never
    AdFormatScript formats[5];
    // Outcomes for one ad unit, used before its format's script.
    std::map<std::pair<AdFormat, std::string>, std::deque<AdOutcome>> units;
};

class MediationStandIn : public MediationSdk, public EngineModule {
  public:
    // ---- the SDK ----------------------------------------------------------------------------------
    void setSdkKey(const std::string& key) override;
    void initialize() override;
    bool initialized() const override { return initialized_; }
    SdkEvent<>& sdkInitialized() override { return sdkInitialized_; }
    ConsentGeography consentGeography() const override { return script_.consent; }
    void showMediationDebugger() override;

    void createBanner(const std::string& id, AdViewPosition position) override;
    void setBannerWidth(const std::string& id, int width) override;
    void showBanner(const std::string& id) override;
    void hideBanner(const std::string& id) override;
    void destroyBanner(const std::string& id) override;
    void createMRec(const std::string& id, AdViewPosition position) override;
    void setMRecWidth(const std::string& id, int width) override;
    void showMRec(const std::string& id) override;
    void hideMRec(const std::string& id) override;
    void destroyMRec(const std::string& id) override;

    void loadInterstitial(const std::string& id) override { load(AdFormat::Interstitial, id); }
    bool isInterstitialReady(const std::string& id) const override {
        return ready(AdFormat::Interstitial, id);
    }
    void showInterstitial(const std::string& id) override { show(AdFormat::Interstitial, id); }
    void loadRewarded(const std::string& id) override { load(AdFormat::Rewarded, id); }
    bool isRewardedReady(const std::string& id) const override { return ready(AdFormat::Rewarded, id); }
    void showRewarded(const std::string& id) override { show(AdFormat::Rewarded, id); }
    void loadAppOpen(const std::string& id) override { load(AdFormat::AppOpen, id); }
    bool isAppOpenReady(const std::string& id) const override { return ready(AdFormat::AppOpen, id); }
    void showAppOpen(const std::string& id) override { show(AdFormat::AppOpen, id); }

    AdEvents& events(AdFormat f) override { return events_[static_cast<int>(f)]; }

    // ---- scripting --------------------------------------------------------------------------------
    void setConsentGeography(ConsentGeography g) { script_.consent = g; }
    void setInitLatency(double seconds) { script_.initLatency = seconds; }
    AdFormatScript& script(AdFormat f) { return script_.formats[static_cast<int>(f)]; }
    std::deque<AdOutcome>& scriptUnit(AdFormat f, const std::string& id) { return script_.units[{f, id}]; }
    // Answers a load held by an outcome with Load::Hold: fill, or fail with the outcome's error.
    bool releaseHeld(AdFormat f, const std::string& id, bool fill = true);
    // Reads a script file over the current script (MediationScriptReader.h for the format); false, with an
    // error line and the script unchanged, on a bad file.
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
    void setViewWidth(AdFormat f, const std::string& id, int width);
    void showView(AdFormat f, const std::string& id);
    void hideView(AdFormat f, const std::string& id);
    void startLoad(AdFormat f, const std::string& id);
    void completeLoad(AdFormat f, const std::string& id, std::uint64_t generation, bool fill);
    AdOutcome nextOutcome(AdFormat f, const std::string& id);
    void record(AdFormat f, std::string_view what, const std::string& id);
    void later(double seconds, std::function<void()> fn);

    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    MediationScript script_;
    SdkEvent<> sdkInitialized_;
    AdEvents events_[5];
    int defaultRequests_[5] = {0, 0, 0, 0, 0};
    std::map<Key, Unit> units_;
    SdkCallLog calls_;
};

}  // namespace engine
