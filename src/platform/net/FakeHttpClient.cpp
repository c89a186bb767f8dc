/*
 * Plays back scripted HTTP answers without touching a network. start() picks the answer for the
 * request's URL and queues it with its limits; poll() compares the time passed in with each
 * entry's latency and timeout, and completes the requests that are due. Time comes solely from the
 * caller of poll(), so tests can step through delays and timeouts without waiting.
 */
#include "platform/net/FakeHttpClient.h"

#include <fmt/core.h>

#include <utility>

namespace engine {

FakeHttpAnswer FakeHttpAnswer::ok(std::string body, double latency) {
    FakeHttpAnswer a;
    a.body = std::move(body);
    a.latencySeconds = latency;
    return a;
}

FakeHttpAnswer FakeHttpAnswer::failure(std::string transportError, double latency) {
    FakeHttpAnswer a;
    a.transportError = std::move(transportError);
    a.status = 0;
    a.latencySeconds = latency;
    return a;
}

FakeHttpAnswer FakeHttpAnswer::httpError(long status, std::string body) {
    FakeHttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

FakeHttpAnswer FakeHttpAnswer::hanging() {
    FakeHttpAnswer a;
    a.hang = true;
    return a;
}

// Scripting a URL again replaces its answers and starts from the first, but its request count
// carries on.
void FakeHttpClient::script(std::string url, std::vector<FakeHttpAnswer> answers) {
    Script& s = scripts_[std::move(url)];
    s.answers = std::move(answers);
    s.next = 0;
}

int FakeHttpClient::requestCount(std::string_view url) const {
    const auto it = scripts_.find(url);
    return it == scripts_.end() ? 0 : it->second.count;
}

void FakeHttpClient::start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    ++total_;
    // Creates an empty entry for an unscripted URL, so those requests are counted too.
    Script& s = scripts_[request->url];
    ++s.count;
    FakeHttpAnswer answer = FakeHttpAnswer::failure("Could not resolve host: " + request->url);
    if (!s.answers.empty()) {
        // With answers A and B, the first request gets A, and the second and later ones get B:
        // next stops at 2 and the index is capped at 1.
        answer = s.answers[std::min(s.next, s.answers.size() - 1)];
        if (s.next < s.answers.size()) ++s.next;
    }
    // Runs on this request's own copy, so a repeated answer calls the function afresh for each
    // request.
    if (answer.produce) answer.body = answer.produce();
    running_.push_back(
        Running{std::move(request), std::move(answer), -1.0, options.timeoutSeconds, options.maxBodyBytes});
}

void FakeHttpClient::poll(double nowSeconds) {
    std::vector<Running> still;
    for (Running& r : running_) {
        // start() is given no time, so latency and timeout count from the first poll. An answer
        // with zero latency is therefore complete on that same poll.
        if (r.started < 0.0) r.started = nowSeconds;
        const double elapsed = nowSeconds - r.started;
        HttpRequest& q = *r.request;
        // A latency beyond the timeout ends like a hang: with 5 seconds against a timeout of 3,
        // the request fails at 3. A latency equal to the timeout is still answered.
        if (r.answer.hang || r.answer.latencySeconds > r.timeout) {
            if (elapsed < r.timeout) {
                still.push_back(std::move(r));
                continue;
            }
            q.error =
                fmt::format("Operation timed out after {} milliseconds", static_cast<long>(r.timeout * 1000));
        } else {
            if (elapsed < r.answer.latencySeconds) {
                still.push_back(std::move(r));
                continue;
            }
            // A transport error takes precedence over the status and body. A body over the limit
            // is withheld, though its status is still reported.
            if (!r.answer.transportError.empty()) {
                q.error = r.answer.transportError;
            } else if (r.answer.body.size() > r.maxBody) {
                q.status = r.answer.status;
                q.error = fmt::format("Response body exceeds {} bytes", r.maxBody);
            } else {
                q.status = r.answer.status;
                q.body = r.answer.body;
                if (q.status >= 400) q.error = fmt::format("HTTP {}", q.status);
            }
        }
        q.done = true;
    }
    // Unfinished requests keep their order; finished ones are dropped with the old list.
    running_ = std::move(still);
}

}  // namespace engine
