/*
 * Polls the network every frame and makes one delayed rating check after the start, handing both
 * messages to the native dialogs. The two static flags work as a latch: an offline frame shows the
 * message and clears internet, after which Update stays quiet. An Ok result re-arms it, or a
 * reachable frame if the message could not be shown. Results arrive through a subscription held
 * from OnEnable to OnDisable.
 */
#include "services/PopupView.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/store/SettingsStore.h"
#include "services/AddIds.h"

using engine::DialogResult;
using engine::Log;

engine::Ref<PopupView> PopupView::Instance;
bool PopupView::internet = true;
bool PopupView::messageFailed = false;

void PopupView::resetToStartValues() {
    internet = true;
    messageFailed = false;
}

void PopupView::Awake() {
    if (!Instance) Instance = this;
}

void PopupView::OnEnable() {
    auto& dialogs = engine::NativeDialogs::get();
    subscription_ =
        dialogs.subscribe(*this, [this](engine::DialogKind k, DialogResult r) { onDialogResult(k, r); });
}

void PopupView::OnDisable() {
    // Id 0 stands for no subscription, so a repeated disable does nothing.
    if (subscription_ != 0) engine::NativeDialogs::get().unsubscribe(subscription_);
    subscription_ = 0;
}

void PopupView::Start() {
    invoke("ShowRNow", kRatingDelay, [this] { ShowRNow(); });
}

void PopupView::ShowRNow() {
    auto& store = engine::SettingsStore::current();
    // The first check finds 0, stores 1 and shows nothing; later checks find 1 and show the
    // prompt.
    if (store.getInt(DataBaseStrings::CanShowRate, 0) != 0) {
        ShowNativeRating();
    } else {
        store.setInt(DataBaseStrings::CanShowRate, 1);
    }
}

void PopupView::ShowNativeRating() {
    try {
        engine::NativeDialogs::get().showRatingPrompt(
            "Like this game?", "Please take a moment to rate it. Thanks for your support!", "Rate Now",
            "Later", "", AddIds::StorePageLink());
    } catch (const std::exception& ex) {
        Log::warning("PopupView: the rating prompt could not be shown ({0})", ex.what());
    }
}

void PopupView::Update() {
    const bool reachable = engine::DeviceServices::get().reachable();
    if (!internet) {
        // A message that could not be shown brings no "Retry": the network coming back re-arms it.
        if (messageFailed && reachable) {
            internet = true;
            messageFailed = false;
        }
        return;
    }
    if (reachable) return;
    try {
        engine::NativeDialogs::get().showMessage("No Internet!", "Please connect to internet and try again.",
                                                 "Retry");
    } catch (const std::exception& ex) {
        Log::warning("PopupView: the no-internet message could not be shown ({0})", ex.what());
        messageFailed = true;
    }
    // Cleared even when the message failed; otherwise the call would be repeated on every offline
    // frame.
    internet = false;
}

void PopupView::onDialogResult(engine::DialogKind, DialogResult result) {
    switch (result) {
        case DialogResult::Rated:
            Log::info("Rate Button pressed");
            break;
        case DialogResult::Remind:
            Log::info("Remind Button pressed");
            break;
        case DialogResult::Declined:
            Log::info("Declined Button pressed");
            break;
        case DialogResult::Yes:
            Log::info("Yes button pressed");
            break;
        case DialogResult::No:
            Log::info("No button pressed");
            break;
        case DialogResult::Ok:
            Log::info("Ok button Clicked");
            // If the device is still offline, the next Update shows the message again.
            internet = true;
            break;
    }
}
