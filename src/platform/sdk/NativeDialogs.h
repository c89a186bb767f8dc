#pragma once
// Native dialog stand-in: the rating prompt, a message and a yes/no dialog. Each request is recorded with
// its texts and answered by a policy per dialog kind (press a button after some real time, fail when
// shown, or wait for a test to press). Results go to the subscribers present at delivery; "rated" opens
// the prompt's link through the device services.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

enum class DialogKind { RatingPrompt, Message, YesNo };
enum class DialogResult { Ok, Yes, No, Rated, Remind, Declined };

struct DialogRequest {
    std::uint64_t id = 0;
    double time = 0.0;
    DialogKind kind = DialogKind::Message;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // rating: rate, later, decline; message: ok; yes/no: yes, no
    std::string link;                  // rating prompt only
    bool answered = false;
};

struct DialogPolicy {
    enum class Mode { Press, Fail, Wait };
    Mode mode = Mode::Press;
    int button = 0;      // index into the request's buttons
    double delay = 1.0;  // seconds of real time before the press
};

class DialogShowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NativeDialogs : public EngineModule {
  public:
    using Handler = std::function<void(DialogKind, DialogResult)>;

    // Each throws DialogShowError when the policy of its kind is Fail.
    std::uint64_t showRatingPrompt(std::string title, std::string message, std::string rateLabel,
                                   std::string laterLabel, std::string declineLabel, std::string link);
    std::uint64_t showMessage(std::string title, std::string message, std::string okLabel);
    std::uint64_t showDialog(std::string title, std::string message, std::string yesLabel,
                             std::string noLabel);

    template <class Owner>
    SdkEvent<DialogKind, DialogResult>::Id subscribe(Owner& owner, Handler fn) {
        return results_.add(owner, std::move(fn));
    }
    void unsubscribe(SdkEvent<DialogKind, DialogResult>::Id id) { results_.remove(id); }
    std::size_t subscriberCount() const { return results_.size(); }

    // ---- scripting and inspection ---------------------------------------------------------------
    void setPolicy(DialogKind kind, DialogPolicy policy) { policies_[static_cast<int>(kind)] = policy; }
    const DialogPolicy& policy(DialogKind kind) const { return policies_[static_cast<int>(kind)]; }
    // Presses a button of a waiting request (the latest unanswered one when id is 0); the result is
    // delivered through the main-thread queue. False when there is no such request.
    bool press(int button, std::uint64_t id = 0);
    const std::vector<DialogRequest>& requests() const { return requests_; }
    const DialogRequest* lastRequest(DialogKind kind) const;
    int count(DialogKind kind) const;

  private:
    std::uint64_t request(DialogRequest r);
    void deliver(std::uint64_t id, int button);
    static DialogResult resultOf(DialogKind kind, int button);

    DialogPolicy policies_[3];
    std::vector<DialogRequest> requests_;
    SdkEvent<DialogKind, DialogResult> results_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
