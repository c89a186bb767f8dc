/*
 * Records dialog requests and produces their answers. The three show methods build a request with
 * its buttons in a fixed order and hand it to request, which applies the policy of that kind:
 * throw, schedule a press, or leave it waiting. Scheduled presses and those made through press
 * both end in deliver, which turns the button index into a result and dispatches it. Requests are
 * referred to by id between these steps, because the list can move its elements as it grows.
 */
#include "platform/sdk/DialogsStandIn.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceServices.h"

namespace engine {

namespace {
const char* kindName(DialogKind k) {
    switch (k) {
        case DialogKind::RatingPrompt:
            return "rating prompt";
        case DialogKind::Message:
            return "message";
        case DialogKind::YesNo:
            return "yes/no dialog";
    }
    return "dialog";
}
}  // namespace

NativeDialogs& NativeDialogs::get() {
    return Engine::get().module<DialogsStandIn>();
}

std::uint64_t DialogsStandIn::showRatingPrompt(std::string title, std::string message, std::string rateLabel,
                                               std::string laterLabel, std::string declineLabel,
                                               std::string link) {
    DialogRequest r;
    r.kind = DialogKind::RatingPrompt;
    r.title = std::move(title);
    r.message = std::move(message);
    // resultOf relies on this order: 0 is rate, 1 is later, 2 is decline.
    r.buttons = {std::move(rateLabel), std::move(laterLabel), std::move(declineLabel)};
    r.link = std::move(link);
    return request(std::move(r));
}

std::uint64_t DialogsStandIn::showMessage(std::string title, std::string message, std::string okLabel) {
    DialogRequest r;
    r.kind = DialogKind::Message;
    r.title = std::move(title);
    r.message = std::move(message);
    r.buttons = {std::move(okLabel)};
    return request(std::move(r));
}

std::uint64_t DialogsStandIn::showDialog(std::string title, std::string message, std::string yesLabel,
                                         std::string noLabel) {
    DialogRequest r;
    r.kind = DialogKind::YesNo;
    r.title = std::move(title);
    r.message = std::move(message);
    r.buttons = {std::move(yesLabel), std::move(noLabel)};
    return request(std::move(r));
}

std::uint64_t DialogsStandIn::request(DialogRequest r) {
    const DialogPolicy& p = policy(r.kind);
    // A failing request throws before it gets an id or a place in the list, so requests and count
    // do not show it.
    if (p.mode == DialogPolicy::Mode::Fail) {
        Log::info("[Dialogs] {0} \"{1}\" could not be shown", kindName(r.kind), r.title);
        throw DialogShowError(std::string("the ") + kindName(r.kind) + " could not be shown");
    }
    // Ids start at 1, which leaves 0 free to mean "the latest unanswered" in press.
    r.id = ++nextId_;
    r.time = sdkNow();
    Log::info("[Dialogs] show {0} \"{1}\"", kindName(r.kind), r.title);
    const std::uint64_t id = r.id;
    requests_.push_back(std::move(r));
    if (p.mode == DialogPolicy::Mode::Press) {
        // Copied now, so a policy changed during the delay does not alter the press already
        // scheduled.
        const int button = p.button;
        Engine::get().module<SdkDispatcher>().after(p.delay, [this, id, button] { deliver(id, button); });
    }
    return id;
}

bool DialogsStandIn::press(int button, std::uint64_t id) {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (it->answered) continue;
        if (id != 0 && it->id != id) continue;
        const std::uint64_t target = it->id;
        // True means the press was queued, not delivered. Two presses of one request before the
        // queue runs both return true, and deliver drops the second.
        Engine::get().post([this, target, button] { deliver(target, button); });
        return true;
    }
    return false;
}

// Does not check the index against the buttons: for a rating prompt 1 gives Remind, while 2, 5 or
// -1 give Declined. A message gives Ok for any button.
DialogResult DialogsStandIn::resultOf(DialogKind kind, int button) {
    switch (kind) {
        case DialogKind::RatingPrompt:
            return button == 0   ? DialogResult::Rated
                   : button == 1 ? DialogResult::Remind
                                 : DialogResult::Declined;
        case DialogKind::Message:
            return DialogResult::Ok;
        case DialogKind::YesNo:
            return button == 0 ? DialogResult::Yes : DialogResult::No;
    }
    return DialogResult::Ok;
}

void DialogsStandIn::deliver(std::uint64_t id, int button) {
    DialogRequest* r = nullptr;
    for (auto& q : requests_) {
        if (q.id == id) r = &q;
    }
    // The first answer wins; a scheduled press that comes after a manual one ends here.
    if (!r || r->answered) return;
    // Set before the dispatch, so a handler that calls press cannot pick this request again.
    r->answered = true;
    const DialogKind kind = r->kind;
    const DialogResult result = resultOf(kind, button);
    // An index outside the buttons gives an empty label, which is used only for the log line.
    const std::string label =
        button >= 0 && button < static_cast<int>(r->buttons.size()) ? r->buttons[button] : "";
    Log::info("[Dialogs] {0} answered: button {1} \"{2}\"", kindName(kind), button, label);
    if (result == DialogResult::Rated && !r->link.empty()) {
        DeviceServices::get().openUrl(r->link);
    }
    // Handlers may show another dialog, which can reallocate requests_ and leave r dangling, so
    // only the copied kind and result are used from here on.
    results_.dispatch(kind, result);
}

// The pointer refers into requests_ and can become invalid when the next dialog is shown.
const DialogRequest* DialogsStandIn::lastRequest(DialogKind kind) const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (it->kind == kind) return &*it;
    }
    return nullptr;
}

int DialogsStandIn::count(DialogKind kind) const {
    int n = 0;
    for (const auto& r : requests_) n += r.kind == kind ? 1 : 0;
    return n;
}

}  // namespace engine
