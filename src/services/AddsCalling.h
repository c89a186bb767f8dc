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
    // The pending reward handler of the last rewarded request. It is bound to an owner (the component or
    // object that asked) or, when none is given, to the scene that was active when it was stored; once
    // that is gone the handler is dropped instead of called.
    struct RewardHandler {
        std::function<void()> fn;
        std::weak_ptr<bool> owner;
        bool owned = false;
        int sceneHandle = 0;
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
    // Rewarded video. A given handler replaces the stored one (an unpaid earlier one is dropped); an empty
    // one keeps it. The handler runs at most once, when the reward is earned. This form binds the handler
    // to the active scene; the other binds it to an owner (anything with a lifeToken()).
    void ShowRewardedAds(std::function<void()> m_Reward = {});
    template <class Owner>
    void ShowRewardedAds(Owner& owner, std::function<void()> m_Reward) {
        RewardHandler h;
        h.fn = std::move(m_Reward);
        h.owner = owner.lifeToken().watch();
        h.owned = true;
        showRewarded(std::move(h));
    }
    void ShowAppOpenAd();
    bool CanShowAppOpenAd() const;
    void AppOpenState(bool status);
    // Called by the manager when a rewarded advertisement reports its reward.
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
