/*
 * Connects the DailyRewards component to the window's widgets. Awake finds the component, OnEnable
 * subscribes to its claim and initialisation events, and Start builds the cards and binds the
 * buttons. UpdateUI reads the reward state into the cards, while CheckTimeDifference writes the
 * countdown and calls UpdateUI when it runs out. They share readyToClaim: while it is true the
 * countdown leaves the text alone. The routine that ticks the time starts from OnInitialize, and
 * only when that reports no error.
 */
#include "menu/DailyRewardsInterface.h"

#include "menu/RefChecks.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DateTime.h"

namespace Mirelo {

namespace {
constexpr const char* kOwner = "DailyRewardsInterface";

// Binds a button's click to a call of this window.
void bind(const engine::Ref<engine::Button>& button, DailyRewardsInterface& owner, std::function<void()> fn,
          const char* label) {
    // An empty reference is passed over without a log line, so a scene can leave out the optional
    // debug buttons.
    if (engine::Button* b = button.get()) b->onClick.add(owner, std::move(fn), label);
}
}  // namespace

void DailyRewardsInterface::Awake() {
    dailyRewards = getComponent<DailyRewards>();
}

void DailyRewardsInterface::OnEnable() {
    DailyRewards* rewards = dailyRewards.get();
    if (rewards == nullptr) return;
    // AddListener does not look for duplicates. The removal in OnDisable is what keeps a window
    // that is enabled a second time from handling each event twice.
    rewards->onClaimPrize.AddListener(*this, [this](int day) { OnClaimPrize(day); });
    rewards->onInitialize.AddListener(
        *this, [this](bool error, std::string message) { OnInitialize(error, message); });
}

void DailyRewardsInterface::OnDisable() {
    if (DailyRewards* rewards = dailyRewards.get()) {
        // Removal goes by owner, so one call per event is enough, however many listeners this
        // window added.
        rewards->onClaimPrize.RemoveListener(*this);
        rewards->onInitialize.RemoveListener(*this);
    }
}

void DailyRewardsInterface::Start() {
    // Without the reward system no button is bound, because the handlers below use dailyRewards
    // without checking it. The cards come before the UpdateUI call at the end, which walks the
    // list they are put in.
    if (refchecks::required(dailyRewards, kOwner, "dailyRewards") == nullptr) return;
    InitializeDailyRewardsUI();
    if (engine::GameObject* debug = panelDebug.get()) debug->setActive(isDebug);
    refchecks::setShown(buttonClose, false, kOwner, "buttonClose");

    bind(
        buttonClaim, *this, [this] { claimPressed(false); }, "ClaimPrize");
    bind(
        buttonClaimRW, *this, [this] { claimPressed(true); }, "ClaimPrizeDouble");
    bind(
        buttonCloseReward, *this,
        [this] {
            refchecks::setShown(panelReward, false, kOwner, "panelReward");
            showCanvas(dailyRewards && dailyRewards->keepOpen);
        },
        "CloseReward");
    bind(
        buttonClose, *this, [this] { showCanvas(false); }, "CloseWindow");
    bind(
        buttonCloseWindow, *this, [this] { showCanvas(false); }, "CloseWindow");
    bind(
        buttonAdvanceDay, *this,
        [this] {
            // The shifts add up: two presses here and one on the hour button add 2 days and 1
            // hour, until Reset clears them.
            dailyRewards->debugTime += engine::TimeSpan::fromDays(1);
            UpdateUI();
        },
        "AdvanceDay");
    bind(
        buttonAdvanceHour, *this,
        [this] {
            dailyRewards->debugTime += engine::TimeSpan::fromHours(1);
            UpdateUI();
        },
        "AdvanceHour");
    bind(
        buttonReset, *this,
        [this] {
            dailyRewards->Reset();
            dailyRewards->debugTime = {};
            dailyRewards->lastRewardTime = engine::DateTime::minValue();
            // The cards are not redrawn here. Clearing the flag lets the next CheckTimeDifference
            // look at the time again, and that calls UpdateUI once the span is zero or less.
            readyToClaim = false;
        },
        "Reset");
    bind(
        buttonReloadScene, *this, [] { engine::SceneManager::reloadActiveScene(); }, "ReloadScene");

    UpdateUI();
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (dailyRewardTemplate == nullptr) {
        engine::Log::error("{0}: dailyRewardTemplate is missing", kOwner);
        return;
    }
    engine::GridLayoutGroup* group = refchecks::required(dailyRewardsGroup, kOwner, "dailyRewardsGroup");
    const int days = static_cast<int>(dailyRewards->rewards.size());
    // Days count from 1, so seven rewards give cards 1 to 7 and day 0 matches no card. Cards are
    // appended, so a second call would add a second set.
    for (int n = 1; n <= days; ++n) {
        engine::GameObject* copy = engine::Engine::get().instantiate(*dailyRewardTemplate);
        auto* card = copy ? copy->getComponent<DailyRewardUI>() : nullptr;
        if (card == nullptr) {
            engine::Log::error("{0}: the card template has no DailyRewardUI", kOwner);
            // The unusable copy is removed so that it does not stay in the scene. The loop ends as
            // well, since further copies would come from the same template.
            if (copy) engine::destroy(*copy);
            return;
        }
        if (group) copy->transform().setParent(&group->transform(), false);
        copy->transform().setLocalScale(engine::Vector3(1.0f, 1.0f, 0.0f));
        card->day = n;
        card->reward = dailyRewards->GetReward(n);
        card->Initialize();
        dailyRewardsUI.emplace_back(card);
    }
}

void DailyRewardsInterface::UpdateUI() {
    DailyRewards* rewards = dailyRewards.get();
    if (rewards == nullptr) return;
    rewards->CheckRewards();
    bool isRewardAvailable = false;
    for (const auto& ref : dailyRewardsUI) {
        DailyRewardUI* card = ref.get();
        if (card == nullptr) continue;
        // The available day is tested first, so it wins even if it is not above lastReward. With
        // lastReward 2 and availableReward 3, cards 1 and 2 are claimed, 3 is available and 4
        // onwards are still to come. With availableReward 0 the button is hidden.
        if (card->day == rewards->availableReward) {
            card->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
            isRewardAvailable = true;
        } else if (card->day <= rewards->lastReward) {
            card->state = DailyRewardUI::DailyRewardState::CLAIMED;
        } else {
            card->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        card->Refresh();
    }
    refchecks::setShown(buttonClaim, isRewardAvailable, kOwner, "buttonClaim");
    refchecks::setShown(buttonClose, !isRewardAvailable, kOwner, "buttonClose");
    if (isRewardAvailable) {
        if (engine::Text* t = refchecks::required(textTimeDue, kOwner, "textTimeDue")) {
            t->setText("You can claim your reward!");
        }
    }
    readyToClaim = isRewardAvailable;
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    if (error) return;
    UpdateUI();
    // UpdateUI has to come first: it runs CheckRewards, and availableReward is read here after
    // that.
    showCanvas(dailyRewards->keepOpen || dailyRewards->availableReward > 0);
    CheckTimeDifference();
    startRoutine("TickTime", TickTime());
}

engine::Routine DailyRewardsInterface::TickTime() {
    while (true) {
        // The time moves on before the countdown is worked out, so the text shows this frame's
        // time.
        if (DailyRewards* rewards = dailyRewards.get()) rewards->TickTime();
        CheckTimeDifference();
        co_await engine::NextFrame();
    }
}

void DailyRewardsInterface::CheckTimeDifference() {
    if (readyToClaim) return;
    DailyRewards* rewards = dailyRewards.get();
    if (rewards == nullptr) return;
    const engine::TimeSpan span = rewards->GetTimeDifference();
    if (span.totalSeconds() <= 0.0) {
        // UpdateUI overwrites this flag with what it finds. If no day is available after all, it
        // is false again and the next frame repeats the check.
        readyToClaim = true;
        UpdateUI();
        return;
    }
    if (engine::Text* t = refchecks::required(textTimeDue, kOwner, "textTimeDue")) {
        t->setText(
            engine::format("Come back in {0} for your next reward", DailyRewards::GetFormattedTime(span)));
    }
}

void DailyRewardsInterface::claimPressed(bool doubled) {
    // Returning here also keeps AfterClaim from starting, so a refused press does not lead on to
    // the wheel.
    if (!dailyRewards->isInitialized) {
        dailyRewards->ClaimPrize();  // refused with its log line; the window stays as it is
        return;
    }
    if (doubled) {
        dailyRewards->ClaimPrizeDouble();
    } else {
        dailyRewards->ClaimPrize();
    }
    readyToClaim = false;
    UpdateUI();
    startRoutine("AfterClaim", AfterClaim());
}

engine::Routine DailyRewardsInterface::AfterClaim() {
    co_await engine::WaitForSeconds(kAfterClaimSeconds);
    // The wheel panel opens before this window's own object goes inactive, which is the last step.
    refchecks::setShown(LuckyWheelPanel, true, kOwner, "LuckyWheelPanel");
    gameObject().setActive(false);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    const Reward r = dailyRewards->GetReward(day);
    if (engine::Image* i = refchecks::required(imageReward, kOwner, "imageReward")) i->setSprite(r.sprite);
    if (engine::Text* t = refchecks::required(textReward, kOwner, "textReward")) {
        // An amount below 1 is left out: 50 of unit "Coins" reads "You got 50 Coins!", while 0
        // reads "You got Coins!".
        t->setText(r.reward >= 1 ? engine::format("You got {0} {1}!", r.reward, r.unit)
                                 : engine::format("You got {0}!", r.unit));
    }
}

void DailyRewardsInterface::showCanvas(bool shown) {
    refchecks::setShown(canvas, shown, kOwner, "canvas");
}

}  // namespace Mirelo
