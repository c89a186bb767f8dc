#pragma once
// Native dialog stand-in: each request is recorded with its texts and answered by a policy per dialog
// kind (press a button after some real time, fail when shown, or wait for a test to press). "Rated"
// opens the prompt's link through the device services.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/NativeDialogs.h"

namespace engine {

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

class DialogsStandIn : public NativeDialogs, public EngineModule {
  public:
    std::uint64_t showRatingPrompt(std::string title, std::string message, std::string rateLabel,
                                   std::string laterLabel, std::string declineLabel,
                                   std::string link) override;
    std::uint64_t showMessage(std::string title, std::string message, std::string okLabel) override;
    std::uint64_t showDialog(std::string title, std::string message, std::string yesLabel,
                             std::string noLabel) override;

    // ---- scripting and inspection ---------------------------------------------------------------
    void setPolicy(DialogKind kind, DialogPolicy policy) { policies_[static_cast<int>(kind)] = policy; }
    const DialogPolicy& policy(DialogKind kind) const { return policies_[static_cast<int>(kind)]; }
    // Presses a button of a waiting request (the latest unanswered one when id is 0); the result is
    // delivered through the main-thread queue. False when there is no such request.
    bool press(int button, std::uint64_t id = 0);
    const std::vector<DialogRequest>& requests() const { return requests_; }
    const DialogRequest* lastRequest(DialogKind kind) const;
    int count(DialogKind kind) const;

  protected:
    Results& results() override { return results_; }

  private:
    std::uint64_t request(DialogRequest r);
    void deliver(std::uint64_t id, int button);
    static DialogResult resultOf(DialogKind kind, int button);

    DialogPolicy policies_[3];
    std::vector<DialogRequest> requests_;
    Results results_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
