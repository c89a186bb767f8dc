#pragma once
// Native dialogs as the game calls them: the rating prompt, a message and a yes/no dialog, and the
// subscription to their results. Showing may fail (DialogShowError). The running implementation is the
// stand-in (DialogsStandIn.h); a build on a real device defines get() with its own implementation.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/sdk/SdkCore.h"

namespace engine {

enum class DialogKind { RatingPrompt, Message, YesNo };
enum class DialogResult { Ok, Yes, No, Rated, Remind, Declined };

class DialogShowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class NativeDialogs {
  public:
    using Handler = std::function<void(DialogKind, DialogResult)>;
    using Results = SdkEvent<DialogKind, DialogResult>;

    virtual ~NativeDialogs() = default;
    // The dialogs of the running engine.
    static NativeDialogs& get();

    // Each returns the request's id, or throws DialogShowError when the dialog cannot be shown.
    virtual std::uint64_t showRatingPrompt(std::string title, std::string message, std::string rateLabel,
                                           std::string laterLabel, std::string declineLabel,
                                           std::string link) = 0;
    virtual std::uint64_t showMessage(std::string title, std::string message, std::string okLabel) = 0;
    virtual std::uint64_t showDialog(std::string title, std::string message, std::string yesLabel,
                                     std::string noLabel) = 0;

    // Results go to the subscribers present when they are delivered; "rated" has opened the link.
    template <class Owner>
    Results::Id subscribe(Owner& owner, Handler fn) {
        return results().add(owner, std::move(fn));
    }
    void unsubscribe(Results::Id id) { results().remove(id); }
    std::size_t subscriberCount() { return results().size(); }

  protected:
    virtual Results& results() = 0;
};

}  // namespace engine
