/*
 * Hands each GET to the installed client and returns at once with a request the caller shares;
 * beginFrame later polls that client to complete it.
 */
#include "platform/net/Http.h"

#include <utility>

#include "platform/net/CurlHttpClient.h"
#include "platform/scene/Engine.h"

namespace engine {

Http::Http() : client_(std::make_unique<CurlHttpClient>()) {}

Http::~Http() = default;

std::shared_ptr<HttpRequest> Http::get(std::string_view url) {
    return Engine::get().module<Http>().request(url);
}

std::shared_ptr<HttpRequest> Http::request(std::string_view url) {
    auto r = std::make_shared<HttpRequest>();
    r->url = std::string(url);
    client_->start(r, options_);
    return r;
}

void Http::setClient(std::unique_ptr<HttpClient> client) {
    // A null argument brings back a curl client, so client_ can be called without a check.
    client_ = client ? std::move(client) : std::make_unique<CurlHttpClient>();
}

void Http::beginFrame() {
    if (client_->pending() == 0) return;
    const Engine* e = Engine::current();
    client_->poll(e ? e->clock().unscaledTime : 0.0);
}

}  // namespace engine
