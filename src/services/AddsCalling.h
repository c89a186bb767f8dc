#pragma once
// The advertising facade: every placement of the game asks here, never the mediation manager directly.
// It applies the game's rules (when an app-open advertisement may show, the pending reward handler) and
// forwards each request to the manager on the same object.

#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class MediationAdsManager;

class AddsCalling : public engine::Component {
  public:
    // The pending reward handler of the last rewarded request, bound to its owner (the component or
    // object that asked): once the owner is gone the handler is dropped instead of called. An owner kept
    // across scene loads keeps its handler.
    struct RewardHandler {
        std::function<void()> fn;
        std::weak_ptr<bool> owner;
        explicit operator bool() const { return static_cast<bool>(fn); }
    };

    // The facade every caller uses; empty once its object is gone.
    static engine::Ref<AddsCalling> Instance;
    // The handler that pays the reward of the pending rewarded request; empty at start.
    static RewardHandler Reward;
    // Back to an application start: no pending reward (registerServicesResets).
    static void resetToStartValues();

    // ---- state ------------------------------------------------------------------------------------
    // Whether an app-open advertisement may be shown now.
    bool CanShowAppOpen = true;
    // The pending delayed app-open request started by a return from the background.
    engine::RoutineHandle AppOpenRoutine;
    // The manager, taken from its Instance when the facade starts.
    engine::Ref<MediationAdsManager> _MediationAdsManager;

    // ---- lifecycle --------------------------------------------------------------------------------
    // Claims Instance unless a live facade holds it.
    void Awake() override;
    // Keeps the screen awake, keeps the object for the run, takes the manager.
    void Start() override;
    // A return from the foreground asks for an app-open advertisement 0.25 s of real time later.
    void OnApplicationPause(bool paused) override;

    // ---- placements -----------------------------------------------------------------------------
    void ShowBanner();
    void ShowNativeAd();
    void HideBanner();
    void HideNativeBanner();
    // Interstitial; the installation's first one also allows app-open advertisements from then on.
    void ShowAds();
    // Rewarded video. The handler (owned by `owner`, anything with a lifeToken()) replaces the stored
    // one, an unpaid earlier one is dropped; it runs at most once, when the reward is earned. The form
    // without a handler keeps the stored one.
    template <class Owner>
    void ShowRewardedAds(Owner& owner, std::function<void()> m_Reward) {
        RewardHandler h;
        h.fn = std::move(m_Reward);
        if (h.fn) h.owner = owner.lifeToken().watch();
        showRewarded(std::move(h));
    }
    void ShowRewardedAds();
    void ShowAppOpenAd();
    bool CanShowAppOpenAd() const;
    void AppOpenState(bool status);
    // Pays the stored reward (the manager's RewardEarned event); a handler whose owner is gone is dropped
    // with a warning.
    void ClaimReward();

    // ---- store page and rating --------------------------------------------------------------------
    void ShowRating();
    void MoreGames();
    void ShowNativeRating();
    void RateAtAppstore() {}
    void RateHere() {}

    // Time scale at least 1 for 0.5 s of real time, then back to what it was.
    engine::Routine SetTime();

  private:
    void showRewarded(RewardHandler handler);
    MediationAdsManager* manager(const char* request);
    engine::Routine DelayedAppOpen();
};
