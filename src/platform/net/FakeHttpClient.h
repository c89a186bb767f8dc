#pragma once
// A scripted HTTP client for tests and offline runs. Per URL, a queue of answers: each request takes the
// next one, and the last one repeats. An answer is a body, a transport error, an HTTP error status, a
// latency, or a hang (no answer: the request fails when it times out). Unscripted URLs fail with a
// transport error. Every request is counted.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Http.h"

namespace engine {

struct FakeHttpAnswer {
    std::string body;
    std::string transportError;  // non-empty: the request fails with this text
    long status = 200;           // 400 or more: the request fails with "HTTP <status>"
    double latencySeconds = 0.0;
    bool hang = false;
    // When set, the body is made by this function as the request starts (an answer that depends on
    // the time it is asked).
    std::function<std::string()> produce;

    static FakeHttpAnswer ok(std::string body, double latency = 0.0);
    static FakeHttpAnswer failure(std::string transportError, double latency = 0.0);
    static FakeHttpAnswer httpError(long status, std::string body = {});
    static FakeHttpAnswer hanging();
};

class FakeHttpClient : public HttpClient {
  public:
    void script(std::string url, std::vector<FakeHttpAnswer> answers);
    int requestCount() const { return total_; }
    int requestCount(std::string_view url) const;

    void start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) override;
    void poll(double nowSeconds) override;
    std::size_t pending() const override { return running_.size(); }

  private:
    struct Running {
        std::shared_ptr<HttpRequest> request;
        FakeHttpAnswer answer;
        double started = -1.0;  // set at the first poll
        double timeout;
        std::size_t maxBody;
    };
    struct Script {
        std::vector<FakeHttpAnswer> answers;
        std::size_t next = 0;
        int count = 0;
    };
    std::map<std::string, Script, std::less<>> scripts_;
    std::vector<Running> running_;
    int total_ = 0;
};

}  // namespace engine
