#pragma once
// HTTP GET for the game, polled once per frame on the main thread. A request reads as not done until the
// frame in which its answer (or its failure) arrived; then `error` is empty on success and names the
// failure otherwise (a transport error, an HTTP status of 400 or more, a body over the cap, a time-out).
//
//   auto request = engine::Http::get(url);
//   co_await engine::WaitUntil([&] { return request->done; });
//
// The client behind the module is libcurl's multi interface (CurlHttpClient), or a scripted fake
// (FakeHttpClient) that tests and the headless game's --time-service install.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/EngineModule.h"

namespace engine {

struct HttpRequest {
    std::string url;
    bool done = false;
    std::string error;  // empty on success
    long status = 0;    // the HTTP status, 0 when none arrived
    std::string body;
};

struct HttpOptions {
    double timeoutSeconds = 10.0;          // the whole request, connection included
    std::size_t maxBodyBytes = 64 * 1024;  // a longer answer fails
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts a GET; the request completes in a later poll.
    virtual void start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) = 0;
    // Advances the running requests; `nowSeconds` is the engine's unscaled time.
    virtual void poll(double nowSeconds) = 0;
    // Requests started and not yet done.
    virtual std::size_t pending() const = 0;
};

class Http : public EngineModule {
  public:
    Http();
    ~Http() override;

    // A GET of the engine's current HTTP module.
    static std::shared_ptr<HttpRequest> get(std::string_view url);
    std::shared_ptr<HttpRequest> request(std::string_view url);

    // Replaces the client (requests of the old one are dropped unfinished).
    void setClient(std::unique_ptr<HttpClient> client);
    HttpClient& client() { return *client_; }
    HttpOptions& options() { return options_; }

    void beginFrame() override;
    int moduleOrder() const override { return -80; }

  private:
    std::unique_ptr<HttpClient> client_;
    HttpOptions options_;
};

}  // namespace engine
